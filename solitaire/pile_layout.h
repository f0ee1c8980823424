// The measures games lay their piles out with: the current card size plus the gaps between
// pile columns and rows, which every game starts at 4 pixels.
#pragma once

#include <cstdint>

extern std::int16_t HorizontalPileGap;
extern std::int16_t VerticalPileGap;

// From one pile column (row) to the next.
std::int16_t ColumnPitch();
std::int16_t RowPitch();
// n columns (rows) side by side, without the gap after the last.
std::int16_t SpanWidth(std::int16_t n);
std::int16_t SpanHeight(std::int16_t n);
// The fixed cell pitch of a grid of cards.
std::int16_t CellWidth();
