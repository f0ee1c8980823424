// The rules of Gaps that do not need the table: the cell numbering, what may follow what in a
// row, and how far a row is already built in sequence.
#pragma once

#include <cstdint>
#include <span>

#include "cards/card_value.h"
#include "cards/rule_cases.h"

// Four rows of thirteen cells, numbered 1..52 row by row.
inline constexpr std::int16_t GapsRows = 4;
inline constexpr std::int16_t GapsColumns = 13;
inline constexpr std::int16_t GapsCells = GapsRows * GapsColumns;

constexpr std::int16_t RowOfCell(std::int16_t cell) { return std::int16_t((cell - 1) / GapsColumns + 1); }
constexpr std::int16_t ColumnOfCell(std::int16_t cell) {
    return std::int16_t((cell - 1) % GapsColumns + 1);
}
constexpr std::int16_t CellAt(std::int16_t row, std::int16_t column) {
    return std::int16_t((row - 1) * GapsColumns + column);
}
constexpr bool IsFirstColumn(std::int16_t cell) { return ColumnOfCell(cell) == 1; }

// The sequence rule, for a card in (or offered to) a cell: a row starts with a Deuce of any
// suit, and every later card is the next in suit of the card to its left. `left` is NO_CARD
// when the cell to the left is a gap, so nothing follows a gap; nothing follows a King either,
// since no card ranks above it.
constexpr bool FollowsInRow(TCard card, bool firstColumn, TCard left) {
    if (card == NO_CARD) return false;
    if (firstColumn) return PipOf(card) == DEUCE_PIP;
    return left != NO_CARD && SuitOf(card) == SuitOf(left) && PipOf(card) == PipOf(left) + 1;
}

// The in-place run of a row: how many cells from the first column on already follow in
// sequence, Deuce up. A row holds at most Deuce to King, 12 cards.
constexpr std::int16_t InPlaceRunLength(std::span<const TCard> row) {
    std::int16_t run = 0;
    while (run < std::int16_t(row.size()) &&
           FollowsInRow(row[run], run == 0, run == 0 ? NO_CARD : row[run - 1]))
        ++run;
    return run;
}

// ---- Cases ----

namespace rule_cases {

// A cell's number, row and column, which agree all three ways, and whether it lies in the
// first column.
struct CellCase {
    std::int16_t cell;
    std::int16_t row;
    std::int16_t column;
    bool firstColumn;
    bool expected = true;
};
inline constexpr CellCase CellCases[] = {
    {1, 1, 1, true},  {2, 1, 2, false},   {13, 1, 13, false}, {14, 2, 1, true},
    {27, 3, 1, true}, {39, 3, 13, false}, {40, 4, 1, true},   {52, 4, 13, false},
};
static_assert(FirstWrongCase(CellCases, [](const CellCase& c) {
                  return RowOfCell(c.cell) == c.row && ColumnOfCell(c.cell) == c.column &&
                         CellAt(c.row, c.column) == c.cell &&
                         IsFirstColumn(c.cell) == c.firstColumn;
              }) == NoWrongCase);

struct FollowsCase {
    TCard card;
    bool firstColumn;
    TCard left;
    bool expected;
};
inline constexpr FollowsCase FollowsCases[] = {
    {MakeCard(Two, Clubs), true, NO_CARD, true},
    {MakeCard(Two, Hearts), true, NO_CARD, true},
    {MakeCard(Three, Clubs), true, NO_CARD, false},
    {MakeCard(Ace, Clubs), true, NO_CARD, false},
    {NO_CARD, true, NO_CARD, false},
    {MakeCard(Six, Clubs), false, MakeCard(Five, Clubs), true},
    {MakeCard(Six, Diamonds), false, MakeCard(Five, Clubs), false},
    {MakeCard(Seven, Clubs), false, MakeCard(Five, Clubs), false},
    {MakeCard(Four, Clubs), false, MakeCard(Five, Clubs), false},
    {MakeCard(Six, Clubs), false, NO_CARD, false},
    {MakeCard(Ace, Clubs), false, MakeCard(King, Clubs), false},
    {MakeCard(Two, Clubs), false, MakeCard(Ace, Clubs), true},
    {NO_CARD, false, MakeCard(Five, Clubs), false},
};
static_assert(FirstWrongCase(FollowsCases, [](const FollowsCase& c) {
                  return FollowsInRow(c.card, c.firstColumn, c.left);
              }) == NoWrongCase);

// The cells a row leaves out hold the Ace of clubs (card 0), which never follows in a row.
struct RunCase {
    TCard row[GapsColumns];
    std::int16_t expected;
};
inline constexpr RunCase RunCases[] = {
    {{NO_CARD, MakeCard(Two, Clubs)}, 0},
    {{MakeCard(Three, Clubs), MakeCard(Four, Clubs)}, 0},
    {{MakeCard(Two, Clubs), MakeCard(Three, Clubs), MakeCard(Four, Clubs), NO_CARD,
      MakeCard(Five, Clubs)},
     3},
    {{MakeCard(Two, Hearts), MakeCard(Three, Hearts), MakeCard(Five, Hearts)}, 2},
    {{MakeCard(Two, Spades), MakeCard(Three, Spades), MakeCard(Four, Spades),
      MakeCard(Five, Spades), MakeCard(Six, Spades), MakeCard(Seven, Spades),
      MakeCard(Eight, Spades), MakeCard(Nine, Spades), MakeCard(Ten, Spades),
      MakeCard(Jack, Spades), MakeCard(Queen, Spades), MakeCard(King, Spades),
      MakeCard(Ace, Spades)},
     12},
};
static_assert(FirstWrongCase(RunCases, [](const RunCase& c) { return InPlaceRunLength(c.row); }) ==
              NoWrongCase);

} // namespace rule_cases
