/*
 * Derives pile distances from the card size and gaps at each call, so changes to either show in
 * the next result.
 */
#include "solitaire/pile_layout.h"

#include "presentation/card_images.h"

std::int16_t HorizontalPileGap = 4;
std::int16_t VerticalPileGap = 4;

std::int16_t ColumnPitch() { return std::int16_t(CardWidth() + HorizontalPileGap); }
std::int16_t RowPitch() { return std::int16_t(CardHeight() + VerticalPileGap); }
// With 71-pixel cards and a gap of 4, three columns span 3 * 75 - 4 = 221.
std::int16_t SpanWidth(std::int16_t n) { return std::int16_t(n * ColumnPitch() - HorizontalPileGap); }
std::int16_t SpanHeight(std::int16_t n) { return std::int16_t(n * RowPitch() - VerticalPileGap); }
std::int16_t CellWidth() { return std::int16_t(CardWidth() + 4); }
