/*
 * Pins the numbers computed for each of the four card sizes, from outline, pips and index offsets
 * to the picture area and the piece series, so that a change in the arithmetic fails here.
 */
#include "presentation/card_metrics.h"

#include <gtest/gtest.h>

namespace {

struct MetricsCase {
    TCardSize size;
    // In every row an index offset is the glyph's extent plus the margin plus one: SmallCards
    // gives 5 + 2 + 1 = 8 across and 9 + 2 + 1 = 12 down.
    int glyphW, glyphH;
    int w, h, corner, pl, pt, margin, offsetX, offsetY;
};

TEST(CardMetrics, EverySizeMeasuresAsDrawn) {
    const MetricsCase cases[] = {
        {SmallCards, 5, 9, 37, 51, 6, 8, 6, 2, 8, 12},
        {MediumCards, 5, 11, 49, 69, 6, 9, 8, 3, 9, 15},
        {LargeCards, 7, 15, 75, 105, 9, 12, 11, 3, 11, 19},
        {XLargeCards, 7, 15, 117, 165, 14, 19, 17, 3, 11, 19},
    };
    for (const MetricsCase& c : cases) {
        SCOPED_TRACE(c.size);
        const TCardMetrics m = ComputeCardMetrics(c.size, c.glyphW, c.glyphH);
        EXPECT_EQ(m.width, c.w);
        EXPECT_EQ(m.height, c.h);
        EXPECT_EQ(m.height % 2, 1);
        EXPECT_EQ(m.cornerSize, c.corner);
        EXPECT_EQ(m.pipLeft, c.pl);
        EXPECT_EQ(m.pipTop, c.pt);
        EXPECT_EQ(m.marginX, c.margin);
        EXPECT_EQ(m.marginY, c.margin);
        EXPECT_EQ(m.indexOffsetX, c.offsetX);
        EXPECT_EQ(m.indexOffsetY, c.offsetY);
    }
}

TEST(CardMetrics, PictureAreaIsCentred) {
    const int widths[] = {19, 33, 53, 81};
    const int heights[] = {41, 55, 85, 133};
    // The size itself indexes both arrays, so they must stay in enum order with one entry per
    // size.
    for (int size = SmallCards; size <= XLargeCards; ++size) {
        const TCardMetrics m = ComputeCardMetrics(TCardSize(size), 7, 15);
        EXPECT_EQ(m.pictureWidth, widths[size]);
        EXPECT_EQ(m.pictureHeight, heights[size]);
        EXPECT_EQ(m.pictureLeft, (m.width - m.pictureWidth) / 2);
        EXPECT_EQ(m.pictureTop, (m.height - m.pictureHeight) / 2);
    }
}

TEST(CardMetrics, XLargeDrawsWithTheLargePieces) {
    EXPECT_EQ(PieceSeriesBase(SmallCards), 8500);
    EXPECT_EQ(PieceSeriesBase(MediumCards), 8100);
    EXPECT_EQ(PieceSeriesBase(LargeCards), 8300);
    // Same base as LargeCards: the largest size has no series of its own.
    EXPECT_EQ(PieceSeriesBase(XLargeCards), 8300);
}

} // namespace
