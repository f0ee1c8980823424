// Brushes: solid, pattern aligned to the brush origin, hollow, stock and system colour ones.
#include <gtest/gtest.h>

#include "tests/platform_gdi/canvas.h"

namespace {

// Paints small memory canvases with brushes and compares single pixels with colours worked out by
// formula. Tile is the one source for both sides: MakePatternBrush paints it into an 8 x 8 bitmap,
// and the first pattern test computes its expected pixels from it. The second pattern test instead
// compares a fill in one go with a fill in pieces. The later tests cover brushes without a
// pattern, and what SelectObject and SetBrushOrgEx report about the earlier state.
COLORREF Tile(int x, int y) { return RGB(x * 30, y * 30, 7 + x * y); }

// The tile canvas deletes its bitmap on return, so the brush must hold its own copy of the pixels.
// The caller owns the brush and deletes it.
HBRUSH MakePatternBrush() {
    Canvas tile(8, 8);
    // Red and green step by 30 per column and row, at most 210, so no two tile pixels match and a
    // shift by one pixel shows.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) SetPixel(tile.dc(), x, y, Tile(x, y));
    return CreatePatternBrush(tile.bitmap());
}

TEST(Brushes, PatternTilesFromTheBrushOrigin) {
    HBRUSH brush = MakePatternBrush();
    Canvas canvas(20, 20);
    // With the origin at (3, -2), pixel (0, 0) shows tile pixel (5, 2).
    SetBrushOrgEx(canvas.dc(), 3, -2, nullptr);
    RECT all{0, 0, 20, 20};
    FillRect(canvas.dc(), &all, brush);
    // The mask keeps the remainder within 0 to 7 for negative values too: (0 - 3) & 7 is 5, where
    // % 8 would give -3.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) EXPECT_EQ(canvas.At(x, y), Tile((x - 3) & 7, (y + 2) & 7));
    DeleteObject(brush);
}

// Pieces of the table painted off-screen, each with the origin (x mod 8, y mod 8) for x and y
// the negated piece position, line up with a fill of the whole table.
TEST(Brushes, PatternOriginMakesAdjacentFillsSeamless) {
    HBRUSH brush = MakePatternBrush();
    Canvas whole(40, 30), pieced(40, 30);
    RECT all{0, 0, 40, 30};
    FillRect(whole.dc(), &all, brush);
    // The six pieces cover the 40 x 30 table exactly once, so no white of the fresh canvas is left
    // to spoil the comparison.
    const RECT pieces[] = {{13, 9, 24, 16}, {24, 9, 33, 16}, {33, 9, 40, 16},
                           {0, 16, 40, 30}, {0, 0, 13, 16},  {13, 0, 40, 9}};
    for (const RECT& piece : pieces) {
        const int w = piece.right - piece.left, h = piece.bottom - piece.top;
        Canvas off(w, h);
        UnrealizeObject(brush);
        // For the piece at left 13 the origin is -13 % 8 = -5, so its first column shows tile
        // column 5, as column 13 of the whole fill does.
        SetBrushOrgEx(off.dc(), (-piece.left) % 8, (-piece.top) % 8, nullptr);
        RECT inside{0, 0, w, h};
        FillRect(off.dc(), &inside, brush);
        BitBlt(pieced.dc(), piece.left, piece.top, w, h, off.dc(), 0, 0, SRCCOPY);
    }
    EXPECT_EQ(pieced.Pixels(), whole.Pixels());
    DeleteObject(brush);
}

TEST(Brushes, StockAndSystemColourBrushesFill) {
    struct Case {
        HBRUSH brush;
        COLORREF expected;
    };
    const Case cases[] = {
        {HBRUSH(GetStockObject(WHITE_BRUSH)), RGB(255, 255, 255)},
        {HBRUSH(GetStockObject(LTGRAY_BRUSH)), RGB(192, 192, 192)},
        {HBRUSH(GetStockObject(BLACK_BRUSH)), RGB(0, 0, 0)},
        {SysColorBrushValue(COLOR_WINDOW), GetSysColor(COLOR_WINDOW)},
        {SysColorBrushValue(COLOR_BTNFACE), GetSysColor(COLOR_BTNFACE)},
        {GetSysColorBrush(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW)},
    };
    for (const Case& c : cases) {
        // None of the stock brushes has this background colour, so an unpainted pixel cannot pass
        // for a painted one.
        Canvas canvas(4, 4, RGB(1, 2, 3));
        RECT r{1, 1, 3, 3};
        EXPECT_TRUE(FillRect(canvas.dc(), &r, c.brush));
        EXPECT_EQ(canvas.At(1, 1), c.expected);
        EXPECT_EQ(canvas.At(2, 2), c.expected);
        EXPECT_EQ(canvas.At(3, 3), RGB(1, 2, 3)); // right and bottom edges are exclusive
    }
    // Stock objects survive DeleteObject.
    EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_BRUSH)));
    Canvas canvas(2, 2);
    RECT r{0, 0, 2, 2};
    EXPECT_TRUE(FillRect(canvas.dc(), &r, HBRUSH(GetStockObject(BLACK_BRUSH))));
    EXPECT_EQ(canvas.At(0, 0), RGB(0, 0, 0));
}

TEST(Brushes, HollowBrushAndPaletteRelativeColours) {
    Canvas canvas(6, 6);
    RECT r{0, 0, 6, 6};
    FillRect(canvas.dc(), &r, HBRUSH(GetStockObject(HOLLOW_BRUSH)));
    EXPECT_EQ(canvas.At(3, 3), RGB(255, 255, 255));
    // PALETTERGB sets a flag in the high byte of the colour; the pixel must read back as the plain
    // RGB value.
    HBRUSH palette = CreateSolidBrush(PALETTERGB(10, 20, 30));
    FillRect(canvas.dc(), &r, palette);
    EXPECT_EQ(canvas.At(3, 3), RGB(10, 20, 30));
    DeleteObject(palette);
    // A deleted brush draws nothing and answers failure.
    EXPECT_FALSE(FillRect(canvas.dc(), &r, palette));
    EXPECT_FALSE(DeleteObject(palette));
}

TEST(Brushes, SelectObjectAnswersThePreviousObjectOfTheKind) {
    Canvas canvas(2, 2);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HPEN pen = CreatePen(PS_SOLID, 2, RGB(0, 0, 255));
    // A fresh context holds the stock white brush and black pen. Canvas fills without selecting a
    // brush, so they are still in place here.
    EXPECT_EQ(SelectObject(canvas.dc(), red), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(canvas.dc(), pen), GetStockObject(BLACK_PEN));
    // Putting the stock objects back also frees red and pen from the context before they are
    // deleted.
    EXPECT_EQ(SelectObject(canvas.dc(), GetStockObject(BLACK_BRUSH)), HGDIOBJ(red));
    EXPECT_EQ(SelectObject(canvas.dc(), GetStockObject(BLACK_PEN)), HGDIOBJ(pen));
    // A handle that names no object gets a null answer.
    EXPECT_EQ(SelectObject(canvas.dc(), HGDIOBJ(0x7FFFF)), HGDIOBJ());
    DeleteObject(red);
    DeleteObject(pen);
    POINT previous{};
    SetBrushOrgEx(canvas.dc(), 5, 6, nullptr);
    SetBrushOrgEx(canvas.dc(), 1, 2, &previous);
    EXPECT_EQ(previous.x, 5);
    EXPECT_EQ(previous.y, 6);
}

} // namespace
