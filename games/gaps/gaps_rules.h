// The rules of Gaps that do not need the table: the cell numbering, what may follow what in a
// row, and how far a row is already built in sequence.
#pragma once

#include <cstdint>
#include <span>

#include "cards/card_value.h"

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
    if (firstColumn) return PipOf(card) == 1;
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
