/*
 * Works out a card's layout from a width fixed per size; the other lengths follow by integer
 * proportion, apart from small per-size adjustments and the ace glyph that the index offsets grow
 * with.
 */
#include "presentation/card_metrics.h"

namespace {

constexpr int kWidths[] = {37, 49, 75, 117};

// Card and picture sizes are both kept odd, so their difference is even and halving it leaves
// equal space on both sides of the picture.
int Odd(int value) { return value | 1; }

} // namespace

TCardMetrics ComputeCardMetrics(TCardSize size, int aceGlyphWidth, int aceGlyphHeight) {
    // A size past XLargeCards is measured as Large.
    const int index = size <= XLargeCards ? size : LargeCards;
    const int w = kWidths[index];
    const int h = Odd(w * 883 / 629);

    // For Large, 75 * 437 / 629 is 52, made 53, so the picture starts at (75 - 53) / 2 = 11.
    int pictureWidth = Odd(w * 437 / 629);
    if (size == SmallCards) pictureWidth -= 6;
    if (size == MediumCards) pictureWidth -= 2;
    const int pictureHeight = Odd(h * 711 / 883);
    const int pictureLeft = (w - pictureWidth) / 2;
    const int pictureTop = (h - pictureHeight) / 2;

    const int margin = size == SmallCards ? 2 : 3;

    TCardMetrics m;
    m.width = static_cast<std::int16_t>(w);
    m.height = static_cast<std::int16_t>(h);
    m.cornerSize = static_cast<std::int16_t>(size == SmallCards ? w / 6 : w / 8);
    m.pictureLeft = static_cast<std::int16_t>(pictureLeft);
    m.pictureTop = static_cast<std::int16_t>(pictureTop);
    m.pictureWidth = static_cast<std::int16_t>(pictureWidth);
    m.pictureHeight = static_cast<std::int16_t>(pictureHeight);
    m.pipLeft = static_cast<std::int16_t>(pictureLeft + 1 - (size == SmallCards ? 2 : 0));
    m.pipTop = static_cast<std::int16_t>(pictureTop + 1);
    m.marginX = m.marginY = static_cast<std::int16_t>(margin);
    m.indexOffsetX = static_cast<std::int16_t>(margin + aceGlyphWidth + 1);
    m.indexOffsetY = static_cast<std::int16_t>(margin + aceGlyphHeight + 1);
    return m;
}

int PieceSeriesBase(TCardSize size) {
    switch (size) {
    case SmallCards: return 8500;
    case MediumCards: return 8100;
    default: return 8300;
    }
}
