/*
 * Builds full 52-card decks from partly specified deals. A test names the cards it cares about,
 * Filled() hands out the rest of the pack, and Deck() flattens places and hand into dealing order.
 * WinnableDeal() instead sets every card itself, in step with ClearedByTheHand.
 */
#include "pyramid_decks.h"

#include <algorithm>
#include <cassert>

PyramidDeal& PyramidDeal::Filled() {
    std::vector<bool> used(PACK_SIZE, false);
    const auto mark = [&used](TCard card) {
        // Same numbering as PackCard(n), four suits to a pip: the seven of Diamonds is 6 * 4 + 1 =
        // 25.
        if (card != NO_CARD) used[std::size_t(PipOf(card) * SUITS + SuitOf(card))] = true;
    };
    std::ranges::for_each(places, mark);
    std::ranges::for_each(handTopFirst, mark);
    std::vector<TCard> spare;
    for (int n = 0; n < PACK_SIZE; ++n) {
        if (!used[std::size_t(n)]) spare.push_back(PackCard(n));
    }
    // Places are served before the hand. This needs distinct cards and at most 24 already in the
    // hand, or the spares run out early. A full deal has no spares and stays unchanged.
    auto next = spare.begin();
    for (TCard& card : places) {
        if (card == NO_CARD) card = *next++;
    }
    while (next != spare.end()) handTopFirst.push_back(*next++);
    return *this;
}

std::vector<TCard> PyramidDeal::Deck() const {
    // The hand takes the deck bottom first, so the deck's top card goes to place 1 first.
    std::vector<TCard> topFirst(places.begin(), places.end());
    topFirst.insert(topFirst.end(), handTopFirst.begin(), handTopFirst.end());
    assert(topFirst.size() == PACK_SIZE);
    std::vector<TCard> deck(topFirst.rbegin(), topFirst.rend());
    for (TCard& card : deck) card = TurnedFaceDown(card);
    return deck;
}

// Each place must be uncovered when its turn comes, so 28 precedes 21, which it covers. Places 1,
// 18 and 22 to 27 are missing because they are cleared without a partner from the hand.
const std::vector<int> ClearedByTheHand = {28, 16, 17, 19, 20, 21, 11, 12, 13, 14,
                                           15, 7,  8,  9,  10, 4,  5,  6,  2,  3};

PyramidDeal WinnableDeal() {
    PyramidDeal deal;
    deal.Place(1) = Card(King, Diamonds);
    deal.Place(22) = Card(King, Clubs);
    deal.Place(23) = Card(Pip(6), Clubs);
    deal.Place(24) = Card(Pip(7), Clubs);
    deal.Place(25) = Card(Pip(5), Clubs);
    deal.Place(18) = Card(Pip(8), Clubs);
    deal.Place(26) = Card(Pip(4), Clubs);
    deal.Place(27) = Card(Pip(9), Clubs);
    deal.handTopFirst = {Card(King, Hearts), Card(Pip(3), Clubs), Card(Pip(10), Clubs),
                         Card(King, Spades)};
    // The pairs left: Ace-Queen and Deuce-Jack in every suit, the other four in the suits
    // Clubs did not use. Which side of a pair lies in the pyramid alternates.
    std::vector<std::pair<TCard, TCard>> pairs;
    for (TSuit suit = Clubs; suit <= Spades; ++suit) {
        pairs.emplace_back(Card(Pip(1), suit), Card(Queen, suit));
        pairs.emplace_back(Card(Pip(2), suit), Card(Jack, suit));
    }
    for (TSuit suit = Diamonds; suit <= Spades; ++suit) {
        for (int low = 3; low <= 6; ++low) pairs.emplace_back(Card(Pip(low), suit), Card(Pip(13 - low), suit));
    }
    // Two pairs in four suits plus four pairs in three suits: 8 + 12 = 20.
    assert(pairs.size() == ClearedByTheHand.size());
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        // For k = 0 the Ace of Clubs lies at place 28 and its Queen joins the hand; for k = 1 the
        // Jack lies at 16 and the Deuce joins the hand.
        const bool lowInPyramid = k % 2 == 0;
        deal.Place(ClearedByTheHand[k]) = lowInPyramid ? pairs[k].first : pairs[k].second;
        deal.handTopFirst.push_back(lowInPyramid ? pairs[k].second : pairs[k].first);
    }
    return deal;
}
