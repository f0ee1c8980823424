// Bit-block copies: the copy, AND and OR mixes, clipping at every edge and within one surface.
#include <gtest/gtest.h>

#include "tests/platform_gdi/canvas.h"

namespace {

// Red changes with x and green with y, so neighbouring pixels differ and a copy that is off by one
// column or row is noticed.
COLORREF Sample(int x, int y) { return RGB(17 * x + 3, 29 * y + 5, 90 + x * y); }

void PaintSamples(const Canvas& canvas) {
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) SetPixel(canvas.dc(), x, y, Sample(x, y));
}

TEST(BitBlt, AndAndOrFollowTheirTruthTables) {
    // Column s holds sources[s] and row d holds targets[d], so one 4x4 copy tries all 16 pairs.
    // For the reds 0xF0 and 0x3C, AND gives 0x30, OR gives 0xFC and XOR gives 0xCC.
    const COLORREF sources[] = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(0xF0, 0x0F, 0x55),
                                RGB(0x12, 0x34, 0x56)};
    const COLORREF targets[] = {RGB(255, 255, 255), RGB(0, 0, 0), RGB(0x3C, 0xC3, 0xAA),
                                RGB(0x65, 0x43, 0x21)};
    struct Case {
        DWORD rop;
        COLORREF (*expected)(COLORREF d, COLORREF s);
    };
    const Case cases[] = {
        {SRCCOPY, [](COLORREF, COLORREF s) { return s; }},
        {SRCAND, [](COLORREF d, COLORREF s) { return d & s; }},
        {SRCPAINT, [](COLORREF d, COLORREF s) { return d | s; }},
        {SRCINVERT, [](COLORREF d, COLORREF s) { return d ^ s; }},
    };
    for (const Case& c : cases) {
        // New canvases for each mix, because the copy overwrites the target values it was given.
        Canvas source(4, 4), target(4, 4);
        for (int s = 0; s < 4; ++s)
            for (int d = 0; d < 4; ++d) {
                SetPixel(source.dc(), s, d, sources[s]);
                SetPixel(target.dc(), s, d, targets[d]);
            }
        BitBlt(target.dc(), 0, 0, 4, 4, source.dc(), 0, 0, c.rop);
        for (int s = 0; s < 4; ++s)
            for (int d = 0; d < 4; ++d)
                EXPECT_EQ(target.At(s, d), c.expected(targets[d], sources[s]))
                    << std::hex << c.rop << " " << s << "," << d;
    }
}

TEST(BitBlt, WhitePartsOfAnAndPieceLeaveTheDestination) {
    // The test relies on a new Canvas being white: AND with white keeps the target pixel, and AND
    // with black makes it black.
    Canvas mask(6, 5), target(6, 5);
    PaintSamples(target);
    const auto before = target.Pixels();
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            if ((x + y) % 3 == 0) SetPixel(mask.dc(), x, y, RGB(0, 0, 0));
    BitBlt(target.dc(), 0, 0, 6, 5, mask.dc(), 0, 0, SRCAND);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(target.At(x, y), (x + y) % 3 == 0 ? RGB(0, 0, 0) : before[y * 6 + x]);
}

// A 4x3 source placed anywhere on a 10x8 target, partly off any edge; the source position
// may be off its own surface too. Compared with a pixel-by-pixel model.
TEST(BitBlt, ClipsAtEveryEdgeOfBothSurfaces) {
    struct Case {
        int x, y, sourceX, sourceY;
    };
    // With {3, 2, -2, 0} the first two source columns do not exist, so only target columns 5 and 6
    // change, taking source columns 0 and 1. {-20, 0, 0, 0} and {3, 2, -9, 0} copy nothing at all.
    const Case cases[] = {{3, 2, 0, 0},  {-2, 2, 0, 0}, {8, 2, 0, 0},  {3, -2, 0, 0},
                          {3, 6, 0, 0},  {-3, -2, 0, 0}, {8, 7, 0, 0}, {3, 2, -2, 0},
                          {3, 2, 0, -1}, {3, 2, 2, 1},  {-20, 0, 0, 0}, {3, 2, -9, 0}};
    Canvas source(4, 3);
    PaintSamples(source);
    for (const Case& c : cases) {
        // The smallest red in Sample is 3, so this background cannot be mistaken for a copied
        // pixel.
        Canvas target(10, 8, RGB(1, 2, 3));
        BitBlt(target.dc(), c.x, c.y, 4, 3, source.dc(), c.sourceX, c.sourceY, SRCCOPY);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x) {
                // Maps the target pixel back to its source. It is covered only when it lies in the
                // requested rectangle and its source pixel exists; otherwise the background must
                // remain.
                const int sx = x - c.x + c.sourceX, sy = y - c.y + c.sourceY;
                const bool covered = x >= c.x && x < c.x + 4 && y >= c.y && y < c.y + 3 &&
                                     sx >= 0 && sx < 4 && sy >= 0 && sy < 3;
                EXPECT_EQ(target.At(x, y), covered ? Sample(sx, sy) : RGB(1, 2, 3))
                    << c.x << "," << c.y << "," << c.sourceX << "," << c.sourceY << " at " << x
                    << "," << y;
            }
    }
}

TEST(BitBlt, OverlappingCopyWithinOneSurfaceComesOutWhole) {
    struct Case {
        int x, y, sourceX, sourceY;
    };
    // The cases move right, down and back up left, so no single copying order suits them all. With
    // {3, 0, 0, 0}, column 6 needs the old column 3, which a plain left-to-right copy would
    // already have replaced by column 0.
    for (const Case c : {Case{2, 1, 0, 0}, Case{0, 0, 2, 1}, Case{3, 0, 0, 0}, Case{0, 2, 0, 0}}) {
        Canvas canvas(9, 7);
        PaintSamples(canvas);
        BitBlt(canvas.dc(), c.x, c.y, 6, 5, canvas.dc(), c.sourceX, c.sourceY, SRCCOPY);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x)
                EXPECT_EQ(canvas.At(c.x + x, c.y + y), Sample(c.sourceX + x, c.sourceY + y));
    }
}

TEST(BitBlt, RespectsTheClipAndSavedStates) {
    Canvas source(10, 10), target(10, 10, RGB(9, 9, 9));
    PaintSamples(source);
    const int saved = SaveDC(target.dc());
    // The requested bottom of 20 lies beyond the surface, so the clip box below ends at 10.
    EXPECT_EQ(IntersectClipRect(target.dc(), 2, 3, 6, 20), SIMPLEREGION);
    RECT box;
    GetClipBox(target.dc(), &box);
    EXPECT_EQ(box.left, 2);
    EXPECT_EQ(box.top, 3);
    EXPECT_EQ(box.right, 6);
    EXPECT_EQ(box.bottom, 10);
    BitBlt(target.dc(), 0, 0, 10, 10, source.dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(target.At(1, 5), CLR_INVALID); // reading outside the clip answers nothing
    // Needed before the loop: with the clip still set, At could not read the pixels outside it to
    // show that they kept the background.
    ASSERT_TRUE(RestoreDC(target.dc(), saved));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            // No lower limit for y, since the clip reaches the bottom edge of the surface.
            const bool inside = x >= 2 && x < 6 && y >= 3;
            EXPECT_EQ(target.At(x, y), inside ? Sample(x, y) : RGB(9, 9, 9)) << x << "," << y;
        }
    // The restored clip is the whole 10x10 surface, and a rectangle starting at 20 shares nothing
    // with it.
    EXPECT_EQ(IntersectClipRect(target.dc(), 20, 20, 30, 30), NULLREGION);
}

TEST(BitBlt, StretchDoublesEachPixel) {
    Canvas source(3, 2), target(6, 4);
    PaintSamples(source);
    StretchBlt(target.dc(), 0, 0, 6, 4, source.dc(), 0, 0, 3, 2, SRCCOPY);
    // Halving rounds down, so target columns 4 and 5 both show source column 2.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(target.At(x, y), Sample(x / 2, y / 2));
}

TEST(BitBlt, StaleContextsFail) {
    Canvas target(4, 4);
    HDC gone = CreateCompatibleDC(HDC());
    // The handle value is kept after deletion to show that it fails as source, as target and when
    // deleted again.
    DeleteDC(gone);
    EXPECT_FALSE(BitBlt(target.dc(), 0, 0, 4, 4, gone, 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(gone, 0, 0, 4, 4, target.dc(), 0, 0, SRCCOPY));
    EXPECT_FALSE(DeleteDC(gone));
}

} // namespace
