// Rigged Gaps layouts: the card of each cell, turned into the deck the deal lays out, or laid
// straight onto the table of a running game.
#pragma once

#include <array>
#include <vector>

#include "cards/card_value.h"

class GapsGame;

// Shorthands: a card by rank (Ace 1 .. King 13) and suit.
inline constexpr TSuit Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3;
constexpr TCard Card(int rank, TSuit suit) { return MakeCard(TPip(rank - 1), suit); }

struct GapsDeal {
    // cells[i - 1] is cell i, row by row; NO_CARD is filled in.
    std::array<TCard, 52> cells;

    GapsDeal() { cells.fill(NO_CARD); }
    TCard& Cell(int cell) { return cells[std::size_t(cell - 1)]; }
    TCard& Cell(int row, int column) { return Cell((row - 1) * 13 + column); }
    // Ranks from 2 up in one suit from the row's first column.
    GapsDeal& RowInSequence(int row, TSuit suit, int lastRank);
    // Gives the open cells the unused cards from the King of Spades down, so no two of them
    // follow in suit and the Deuces come last, far from the first column.
    GapsDeal& Filled();
    // The deck the deal lays out: cell 1 takes the bottom card.
    std::vector<TCard> Deck() const;
    // Puts the layout on the table of a running game as the deal leaves it: face up, the
    // Aces out.
    void LayOnto(GapsGame& game) const;
};

// Four in-place rows but for five moves, which win when played in order: the 4 of Hearts
// from cell 12 to 29, the 2 of Spades from 39 to 40, the 5 of Hearts from 52 to 30, the King
// of Clubs from 26 to 12 and the 2 of Diamonds from 13 to 14.
GapsDeal AlmostWonDeal();
// Row 1 holds the 2 to the Queen of Spades with the King of Clubs and a gap after them; the
// other gaps lie right of Kings but for the first-column gap 14. Once the 2 of Diamonds from
// cell 21 fills it, every gap lies right of a King and the game is blocked.
GapsDeal OneMoveFromBlockedDeal();
