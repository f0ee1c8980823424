// Rigged Golf deals: which card each column, the waste and the hand start with, turned into
// the deck order the deal takes its cards from.
#pragma once

#include <array>
#include <vector>

#include "cards/card_value.h"

struct GolfDeal {
    // columns[c][r]: column c + 1 from the left, row r from the top (0 dealt first).
    std::array<std::array<TCard, 5>, 7> columns{};
    TCard wasteStart = NO_CARD;
    // The hand from its top card (the next one to turn) to its bottom card.
    std::vector<TCard> handTopFirst;

    // Bottom card first, face down, as StackNextDeck takes it.
    std::vector<TCard> Deck() const;
};

// A deal that plays out: every column card fits the waste in turn when the columns are
// cleared one after the other, left to right, each from its top card; the hand holds the
// Kings and the rest.
GolfDeal WinnableDeal();
// A deal whose waste starts on a King and whose hand ends on one: nothing ever fits, so
// the game is blocked as the last hand card is turned.
GolfDeal KingsDeal();
