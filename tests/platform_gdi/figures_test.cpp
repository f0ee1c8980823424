// Figures follow the platform's pixel rules: exclusive right and bottom edges, pens centred on
// the outline, lines without their end point, inverting outlines that undo themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/platform_gdi/canvas.h"

namespace {

// Draws one figure at a time on a small canvas and compares its pixels with a rule stated in
// coordinates. Pens and brushes are selected through Selected guards, or exchanged by hand before
// deletion, so that a created object is out of the context by the time it is deleted. Most tests
// check where the pixels lie; the last one checks that a second drawing undoes the first.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);

TEST(Figures, RoundRectOutlinesAndFillsWithTheCornerSize) {
    Canvas canvas(24, 18);
    HBRUSH red = CreateSolidBrush(kRed);
    {
        // The braces end this guard's life before DeleteObject, so the brush is no longer selected
        // when it goes. The outline comes from the context's default black pen.
        Selected brush(canvas.dc(), red);
        RoundRect(canvas.dc(), 2, 2, 22, 16, 8, 6);
    }
    DeleteObject(red);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 24; ++x) {
            if (x < 2 || x >= 22 || y < 2 || y >= 16) {
                EXPECT_EQ(canvas.At(x, y), kWhite) << x << "," << y;
            }
            // The figure is symmetric about both axes of its box.
            EXPECT_EQ(canvas.At(x, y), canvas.At(23 - x, y)) << x << "," << y;
            // The box covers columns 2 to 21 and rows 2 to 15. Mirrored columns therefore add up
            // to 23 and mirrored rows to 17.
            EXPECT_EQ(canvas.At(x, y), canvas.At(x, 17 - y)) << x << "," << y;
        }
    // Straight edges run between the corner ellipses (8 wide, 6 high).
    for (int y = 5; y < 13; ++y) {
        // The corners take 3 rows each, 2 to 4 and 13 to 15, which leaves rows 5 to 12 straight.
        EXPECT_EQ(canvas.At(2, y), kBlack) << y;
        EXPECT_EQ(canvas.At(21, y), kBlack) << y;
    }
    // The corners take 4 columns each, 2 to 5 and 18 to 21, which leaves columns 6 to 17 straight.
    for (int x = 6; x < 18; ++x) {
        EXPECT_EQ(canvas.At(x, 2), kBlack) << x;
        EXPECT_EQ(canvas.At(x, 15), kBlack) << x;
    }
    for (POINT corner : {POINT{2, 2}, POINT{3, 2}, POINT{2, 3}, POINT{21, 15}})
        EXPECT_EQ(canvas.At(corner.x, corner.y), kWhite);
    for (POINT inside : {POINT{3, 8}, POINT{20, 8}, POINT{12, 3}, POINT{12, 14}, POINT{4, 4}})
        EXPECT_EQ(canvas.At(inside.x, inside.y), kRed) << inside.x << "," << inside.y;
    // Each row is one run: outline, fill, outline, with nothing white inside the figure.
    for (int y = 2; y < 16; ++y) {
        int first = 0, last = 23;
        while (canvas.At(first, y) == kWhite) ++first;
        while (canvas.At(last, y) == kWhite) --last;
        EXPECT_EQ(canvas.At(first, y), kBlack);
        for (int x = first; x <= last; ++x) EXPECT_NE(canvas.At(x, y), kWhite) << x << "," << y;
    }
}

TEST(Figures, RectangleWithAWidePenIsARingCentredOnTheOutline) {
    Canvas canvas(75, 105);
    HPEN pen = CreatePen(PS_SOLID, 6, kGreen);
    {
        Selected p(canvas.dc(), pen);
        // A hollow brush leaves the inside alone, so the table stays visible within the ring.
        Selected b(canvas.dc(), GetStockObject(HOLLOW_BRUSH));
        Rectangle(canvas.dc(), 12, 28, 62, 78);
    }
    DeleteObject(pen);
    for (int y = 0; y < 105; ++y)
        for (int x = 0; x < 75; ++x) {
            // The pen reaches 3 pixels to both sides of the outline: around the left edge 12 it
            // covers 9 to 14, around the right edge 62 it covers 59 to 64. The corners are full
            // squares.
            const bool outer = x >= 9 && x < 65 && y >= 25 && y < 81;
            const bool inner = x >= 15 && x < 59 && y >= 31 && y < 75;
            EXPECT_EQ(canvas.At(x, y), outer && !inner ? kGreen : kWhite) << x << "," << y;
        }
}

TEST(Figures, EmptyPileRingIsAGreenCircleSixPixelsWide) {
    // A background other than white shows that the inside is left alone and not filled with white.
    const COLORREF table = RGB(0, 127, 0);
    Canvas canvas(75, 105, table);
    HPEN pen = CreatePen(PS_SOLID, 6, kGreen);
    {
        Selected p(canvas.dc(), pen);
        Selected b(canvas.dc(), GetStockObject(HOLLOW_BRUSH));
        Ellipse(canvas.dc(), 12, 28, 62, 78);
    }
    DeleteObject(pen);
    // Across the middle: six pixels of ring each side, the inside left alone.
    for (int x = 0; x < 75; ++x) {
        const bool ring = (x >= 9 && x < 15) || (x >= 59 && x < 65);
        EXPECT_EQ(canvas.At(x, 53), ring ? kGreen : table) << x;
    }
    for (int y = 0; y < 105; ++y) {
        const bool ring = (y >= 25 && y < 31) || (y >= 75 && y < 81);
        EXPECT_EQ(canvas.At(37, y), ring ? kGreen : table) << y;
    }
    // Everywhere: ring pixels lie between the radii 22 and 28, with no gaps in between.
    for (int y = 0; y < 105; ++y)
        for (int x = 0; x < 75; ++x) {
            // The box from (12, 28) to (62, 78) has its centre at (37, 53) and a radius of 25,
            // which the pen widens to 22 and 28. Distances are measured from pixel centres, hence
            // the 0.5.
            const double r = std::hypot(x + 0.5 - 37.0, y + 0.5 - 53.0);
            const COLORREF c = canvas.At(x, y);
            // Half a pixel of slack on both sides of each radius leaves the rounding at the rim
            // open. Pixel (37, 53) lies about 0.7 from the centre and must keep the table colour.
            if (r < 21.5 || r > 28.5) {
                EXPECT_EQ(c, table) << x << "," << y;
            }
            if (r > 22.5 && r < 27.5) {
                EXPECT_EQ(c, kGreen) << x << "," << y;
            }
        }
}

TEST(Figures, NullPenFillsOnePixelLessToTheRightAndBottom) {
    Canvas canvas(10, 10);
    // The guards are declared after the canvas, so they restore its context before it is deleted.
    Selected p(canvas.dc(), GetStockObject(NULL_PEN));
    Selected b(canvas.dc(), GetStockObject(BLACK_BRUSH));
    Rectangle(canvas.dc(), 2, 2, 7, 6);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            // The outline would take column 6 and row 5. Without a pen these stay empty, and the
            // fill covers columns 2 to 5 and rows 2 to 4.
            const bool filled = x >= 2 && x < 6 && y >= 2 && y < 5;
            EXPECT_EQ(canvas.At(x, y), filled ? kBlack : kWhite) << x << "," << y;
        }
}

TEST(Figures, LineToLeavesItsEndPoint) {
    Canvas canvas(12, 12);
    MoveToEx(canvas.dc(), 2, 3, nullptr);
    LineTo(canvas.dc(), 8, 3);
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(canvas.At(x, 3), x >= 2 && x < 8 ? kBlack : kWhite) << x;
    MoveToEx(canvas.dc(), 2, 5, nullptr);
    // The diagonal covers four pixels, (2, 5) to (5, 8).
    LineTo(canvas.dc(), 6, 9);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(canvas.At(2 + i, 5 + i), kBlack) << i;
    EXPECT_EQ(canvas.At(6, 9), kWhite);
    POINT previous;
    MoveToEx(canvas.dc(), 0, 0, &previous);
    // The current position moves to the end of the line although that pixel is not drawn.
    EXPECT_EQ(previous.x, 6);
    EXPECT_EQ(previous.y, 9);
}

// Drawing any outline twice with the inverting mix gives back the original pixels, and once
// changes something.
TEST(Figures, InvertingOutlineDrawnTwiceRestores) {
    struct Case {
        const char* name;
        int penWidth;
        std::function<void(HDC)> draw;
    };
    const Case cases[] = {
        {"rectangle", 1, [](HDC dc) { Rectangle(dc, 3, 4, 20, 15); }},
        {"round rect", 1, [](HDC dc) { RoundRect(dc, 3, 4, 20, 15, 7, 5); }},
        {"ellipse", 1, [](HDC dc) { Ellipse(dc, 2, 2, 21, 17); }},
        {"wide ellipse", 6, [](HDC dc) { Ellipse(dc, 4, 4, 19, 16); }},
        {"wide round rect", 3, [](HDC dc) { RoundRect(dc, 1, 1, 22, 18, 9, 9); }},
        {"closed lines", 1, [](HDC dc) {
             // Each line leaves out its end point and the next one starts there, so a corner is
             // not inverted a second time by the line that follows. The last line leaves out (2,
             // 2), which the first one drew.
             MoveToEx(dc, 2, 2, nullptr);
             LineTo(dc, 20, 2);
             LineTo(dc, 14, 16);
             LineTo(dc, 2, 2);
         }},
        {"wide line", 4, [](HDC dc) {
             MoveToEx(dc, 3, 3, nullptr);
             LineTo(dc, 19, 14);
         }},
    };
    for (const Case& c : cases) {
        Canvas canvas(24, 20);
        // Neighbouring pixels differ in colour, at most 230 and 228, so a pixel restored from the
        // wrong place would show.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 24; ++x) SetPixel(canvas.dc(), x, y, RGB(x * 10, y * 12, 77));
        const auto before = canvas.Pixels();
        HPEN pen = CreatePen(PS_SOLID, c.penWidth, kBlack);
        Selected p(canvas.dc(), pen);
        Selected b(canvas.dc(), GetStockObject(HOLLOW_BRUSH));
        // R2_NOT inverts what is on the canvas and ignores the pen's colour, so a second pass over
        // the same pixels gives the old values.
        SetROP2(canvas.dc(), R2_NOT);
        c.draw(canvas.dc());
        // Without this check a figure that draws nothing would pass the comparison after the
        // second drawing.
        EXPECT_NE(canvas.Pixels(), before) << c.name;
        c.draw(canvas.dc());
        EXPECT_EQ(canvas.Pixels(), before) << c.name;
        SetROP2(canvas.dc(), R2_COPYPEN);
        // The guard p is still alive here, so the pen is exchanged by hand before it is deleted.
        SelectObject(canvas.dc(), GetStockObject(BLACK_PEN));
        DeleteObject(pen);
    }
}

} // namespace
