#include "solitaire/card_size_choice.h"

#include "solitaire/game_base.h"
#include "table/card_game_app.h"
#include "table/current_view.h"
#include "table/table_view.h"

namespace {

// The pile gaps every game starts with, and the view's margin on each side.
constexpr int PileGap = 4;
constexpr int TableMargins = 2 * 4;
// The glyphs only move the fanning offsets, which the room test does not use.
constexpr int AceGlyphWidth = 7;
constexpr int AceGlyphHeight = 15;

} // namespace

bool TableHasRoomFor(TCardSize size, std::uint16_t columns, std::uint16_t rows, int width,
                     int height) {
    const TCardMetrics card = ComputeCardMetrics(size, AceGlyphWidth, AceGlyphHeight);
    const int needWidth = columns * (card.width + PileGap) - PileGap + TableMargins;
    const int needHeight = rows * (card.height + PileGap) - PileGap + TableMargins;
    return needWidth <= width && needHeight <= height;
}

TCardSize DealtCardSize(SolGameBase& game) {
    if (!LargeCardsOn || !ViewWindowHandle()) return game.CardSize();
    const bool room = TableHasRoomFor(XLargeCards, game.ColumnCount(), game.RowCount(),
                                      ViewMaxX() + 1, ViewMaxY() + 1);
    return room ? XLargeCards : game.CardSize();
}
