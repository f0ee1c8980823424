#include "golf_decks.h"

#include <algorithm>
#include <cassert>

std::vector<TCard> GolfDeal::Deck() const {
    // The hand takes the deck bottom first, so the deck's top card is dealt first: the deal
    // runs row by row across the columns, then the waste, then the hand remains.
    std::vector<TCard> topFirst;
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 7; ++column) topFirst.push_back(columns[column][row]);
    }
    topFirst.push_back(wasteStart);
    topFirst.insert(topFirst.end(), handTopFirst.begin(), handTopFirst.end());
    assert(topFirst.size() == 52);
    std::vector<TCard> deck(topFirst.rbegin(), topFirst.rend());
    for (TCard& card : deck) card = TCard(card & ~FACE_UP_BIT);
    return deck;
}

namespace {

// The ranks of a walk up and down between Ace and Queen, so no King is ever needed.
std::vector<TPip> BouncingRanks(int length) {
    std::vector<TPip> ranks;
    int pip = 0, step = 1;
    while (int(ranks.size()) < length) {
        ranks.push_back(TPip(pip));
        if (pip + step > KING_PIP - 1 || pip + step < 0) step = -step;
        pip += step;
    }
    return ranks;
}

} // namespace

GolfDeal WinnableDeal() {
    std::array<int, RANKS> suitsUsed{};
    std::vector<bool> used(PACK_SIZE, false);
    std::vector<TCard> chain;
    for (TPip pip : BouncingRanks(36)) {
        const TSuit suit = TSuit(suitsUsed[pip]++);
        assert(suit < SUITS);
        chain.push_back(MakeCard(pip, suit));
        used[pip * SUITS + suit] = true;
    }
    GolfDeal deal;
    deal.wasteStart = chain[0];
    // The chain continues with column 1's top card down to its first, then column 2's...
    for (int column = 0; column < 7; ++column) {
        for (int row = 0; row < 5; ++row) deal.columns[column][row] = chain[1 + column * 5 + (4 - row)];
    }
    for (int n = 0; n < PACK_SIZE; ++n) {
        if (!used[n]) deal.handTopFirst.push_back(PackCard(n));
    }
    return deal;
}

GolfDeal KingsDeal() {
    GolfDeal deal = WinnableDeal();
    // Swap the waste's first card with a King of the hand, and end the hand on another.
    auto firstKing = std::find_if(deal.handTopFirst.begin(), deal.handTopFirst.end(),
                                  [](TCard c) { return PipOf(c) == KING_PIP; });
    std::swap(*firstKing, deal.wasteStart);
    auto secondKing = std::find_if(deal.handTopFirst.begin(), deal.handTopFirst.end(),
                                   [](TCard c) { return PipOf(c) == KING_PIP; });
    std::swap(*secondKing, deal.handTopFirst.back());
    return deal;
}
