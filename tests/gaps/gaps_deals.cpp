/*
 * Builds fixed Gaps layouts and passes them on either as a deck or straight onto the piles of a
 * running game. RowInSequence and direct Cell assignments place the chosen cards, then Filled
 * completes the pack where cells are still open. Aces mark the gaps: Deck keeps them, while
 * LayOnto leaves their cells empty.
 */
#include "gaps_deals.h"

#include <algorithm>
#include <cassert>

#include "games/gaps/gaps.h"

GapsDeal& GapsDeal::RowInSequence(int row, TSuit suit, int lastRank) {
    for (int rank = 2; rank <= lastRank; ++rank) Cell(row, rank - 1) = Card(rank, suit);
    return *this;
}

GapsDeal& GapsDeal::Filled() {
    std::vector<bool> used(PACK_SIZE, false);
    for (TCard card : cells) {
        // This index has to match PackCard's numbering, or a card already placed would be dealt a
        // second time.
        if (card != NO_CARD) used[std::size_t(PipOf(card) * SUITS + SuitOf(card))] = true;
    }
    // As long as the placed cards are distinct, there are as many unused cards as open cells, so
    // the search never runs below 0.
    int next = PACK_SIZE - 1;
    for (TCard& card : cells) {
        if (card != NO_CARD) continue;
        while (used[std::size_t(next)]) --next;
        card = PackCard(next--);
    }
    return *this;
}

std::vector<TCard> GapsDeal::Deck() const {
    std::vector<TCard> deck(cells.begin(), cells.end());
    for (TCard& card : deck) card = TurnedFaceDown(card);
    return deck;
}

void GapsDeal::LayOnto(GapsGame& game) const {
    for (std::int16_t cell = 1; cell <= GapsCells; ++cell) {
        GapPile& pile = game.Cell(cell);
        pile.Cards->Empty();
        const TCard card = cells[std::size_t(cell - 1)];
        if (PipOf(card) != ACE_PIP) pile.Cards->PushCard(TurnedFaceUp(card));
        pile.Redraw();
    }
}

GapsDeal AlmostWonDeal() {
    GapsDeal deal;
    // Rank r lands in column r - 1, so cells 13, 26, 39 and 52 stay open here. The assignments
    // below cover them, which is why this deal needs no Filled.
    deal.RowInSequence(1, Clubs, 13).RowInSequence(2, Diamonds, 13);
    deal.RowInSequence(3, Hearts, 13).RowInSequence(4, Spades, 13);
    // Undo the five moves, last first, each card going to a gap.
    deal.Cell(13) = Card(2, Diamonds);
    deal.Cell(14) = Card(1, Diamonds);
    deal.Cell(26) = Card(13, Clubs);
    deal.Cell(12) = Card(4, Hearts);
    deal.Cell(52) = Card(5, Hearts);
    deal.Cell(30) = Card(1, Hearts);
    deal.Cell(39) = Card(2, Spades);
    deal.Cell(40) = Card(1, Spades);
    deal.Cell(29) = Card(1, Clubs);
    return deal;
}

GapsDeal OneMoveFromBlockedDeal() {
    GapsDeal deal;
    deal.RowInSequence(1, Spades, 12);
    deal.Cell(12) = Card(13, Clubs);
    deal.Cell(13) = Card(1, Clubs);
    deal.Cell(14) = Card(1, Diamonds);
    deal.Cell(20) = Card(13, Hearts);
    deal.Cell(21) = Card(2, Diamonds);
    deal.Cell(30) = Card(13, Spades);
    deal.Cell(31) = Card(1, Hearts);
    deal.Cell(45) = Card(13, Diamonds);
    deal.Cell(46) = Card(1, Spades);
    return deal.Filled();
}
