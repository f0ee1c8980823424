/*
 * Turns a partly chosen layout into a full deck and starts the program on it. Cards are gathered
 * per pile and for the hand, open places are filled from the unused pack, and the result is
 * stacked before the program starts, so its first deal lays them out.
 */
#include "klondike_fixture.h"

#include <algorithm>

RiggedDeal& RiggedDeal::Pile(int pile, std::vector<TCard> bottomFirst) {
    auto& places = piles[pile - 1];
    places.assign(bottomFirst.begin(), bottomFirst.end());
    return *this;
}

// Replaces whatever the pile held: Top(3, c) leaves two open places below c.
RiggedDeal& RiggedDeal::Top(int pile, TCard card) {
    auto& places = piles[pile - 1];
    places.assign(std::size_t(pile), std::nullopt);
    places.back() = card;
    return *this;
}

RiggedDeal& RiggedDeal::HandFromTop(std::vector<TCard> cards) {
    hand = std::move(cards);
    return *this;
}

std::vector<TCard> RiggedDeal::Deck() const {
    std::vector<TCard> chosen;
    for (const auto& places : piles) {
        for (const auto& place : places) {
            if (place) chosen.push_back(*place);
        }
    }
    chosen.insert(chosen.end(), hand.begin(), hand.end());
    std::vector<TCard> rest;
    for (int n = PACK_SIZE - 1; n >= 0; --n) {
        const TCard card = PackCard(n);
        // Cards are compared whole, so a chosen card must carry the same face bit as PackCard's,
        // or it is dealt twice.
        if (std::find(chosen.begin(), chosen.end(), card) == chosen.end()) rest.push_back(card);
    }
    auto next = rest.begin();
    // The deal takes the deck's top card first: row by row, one card to each pile from the
    // row's own pile rightwards.
    std::vector<TCard> dealOrder;
    for (int row = 0; row < 7; ++row) {
        for (int pile = row; pile < 7; ++pile) {
            const auto& places = piles[pile];
            const bool chosenHere = std::size_t(row) < places.size() && places[row];
            // Open tableau places draw from the rest before the hand does. The 28 places here and
            // 24 in the hand use it up exactly if the chosen cards are distinct and no pile is
            // overfilled.
            dealOrder.push_back(chosenHere ? *places[row] : *next++);
        }
    }
    std::vector<TCard> handFromTop = hand;
    while (handFromTop.size() < 24) handFromTop.push_back(*next++);
    // Bottom first: the hand's bottom card is the deck's, the first card dealt its top.
    std::vector<TCard> deck(handFromTop.rbegin(), handFromTop.rend());
    deck.insert(deck.end(), dealOrder.rbegin(), dealOrder.rend());
    return deck;
}

RiggedDeal OrderedDeal() {
    std::array<std::vector<TCard>, 7> piles;
    for (int pile = 0; pile < 7; ++pile) piles[pile].assign(std::size_t(pile + 1), NO_CARD);
    int next = 0;
    for (int layer = 0; layer < 7; ++layer) {
        for (int pile = layer; pile < 7; ++pile) {
            // Layer 0 is the top card of each pile; pile 3, bottom first, gets pack cards 13, 8
            // and 2.
            piles[pile][std::size_t(pile - layer)] = PackCard(next++);
        }
    }
    RiggedDeal deal;
    for (int pile = 0; pile < 7; ++pile) deal.Pile(pile + 1, piles[pile]);
    std::vector<TCard> hand;
    while (next < PACK_SIZE) hand.push_back(PackCard(next++));
    return deal.HandFromTop(hand);
}

void KlondikeTest::Start(eGameId game, std::uint16_t variation, const RiggedDeal& deal) {
    StoreInteger("", GameIdSetting, game);
    StoreInteger(GameSection(game).c_str(), VariationSetting, variation);
    StackNextDeck(deal.Deck());
    StartProgram();
    ASSERT_NE(dynamic_cast<KlondikeGameBase*>(Game()), nullptr);
}

// Needs a running Klondike or Standard game, which Start asserts.
KlondikeGameBase& KlondikeTest::Layout() const {
    return *dynamic_cast<KlondikeGameBase*>(Game());
}
