// The rectangle painting calls, bitmaps as objects, and icons drawn with their coverage.
#include <gtest/gtest.h>

#include "platform/gdi/bitmaps.h"
#include "platform/user.h"
#include "tests/platform_gdi/canvas.h"

namespace {

// Red grows with x and green with y in steps of 20, so every pixel of a 12x10 canvas has its own
// colour and a shifted or missed pixel shows when pixels are compared. The steps fit a colour byte
// up to index 12 (240).
void PaintSamples(const Canvas& canvas) {
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            SetPixel(canvas.dc(), x, y, RGB(x * 20, y * 20, 100));
}

TEST(PaintCalls, FrameRectDrawsTheOnePixelBorderInside) {
    Canvas canvas(8, 8);
    RECT r{1, 2, 6, 7};
    FrameRect(canvas.dc(), &r, HBRUSH(GetStockObject(BLACK_BRUSH)));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // The right and bottom sides of a RECT are exclusive: the box covers columns 1 to 5
            // and rows 2 to 6, so the border's last column is 5 and its last row is 6.
            const bool inBox = x >= 1 && x < 6 && y >= 2 && y < 7;
            const bool border = inBox && (x == 1 || x == 5 || y == 2 || y == 6);
            EXPECT_EQ(canvas.At(x, y), border ? RGB(0, 0, 0) : RGB(255, 255, 255)) << x << "," << y;
        }
}

TEST(PaintCalls, InvertAndFocusRectanglesUndoThemselves) {
    Canvas canvas(12, 10);
    PaintSamples(canvas);
    const auto before = canvas.Pixels();
    // Runs off the canvas at the left and the bottom, so the inversion has to be clipped to
    // columns 0 to 8 and rows 3 to 9.
    RECT r{-2, 3, 9, 14};
    InvertRect(canvas.dc(), &r);
    // The sample at (0, 3) was RGB(0, 60, 100); each channel becomes 255 minus itself.
    EXPECT_EQ(canvas.At(0, 3), RGB(255, 255 - 60, 155));
    // Column 9 is the exclusive right side and keeps its colour. Pixels are stored row by row, 12
    // to a row.
    EXPECT_EQ(canvas.At(9, 3), before[3 * 12 + 9]);
    InvertRect(canvas.dc(), &r);
    EXPECT_EQ(canvas.Pixels(), before);
    RECT focus{1, 1, 10, 8};
    // The focus frame is drawn by XOR, so a second call with the same rectangle takes it off
    // again.
    DrawFocusRect(canvas.dc(), &focus);
    EXPECT_NE(canvas.Pixels(), before);
    EXPECT_EQ(canvas.At(5, 5), before[5 * 12 + 5]); // the inside is left alone
    DrawFocusRect(canvas.dc(), &focus);
    EXPECT_EQ(canvas.Pixels(), before);
}

TEST(PaintCalls, SunkenEdgeIsDarkAboveAndLightBelow) {
    Canvas canvas(10, 10, RGB(1, 1, 1));
    RECT r{0, 0, 10, 10};
    // BF_MIDDLE fills the inside with the button face, and BF_ADJUST shrinks r by the one-pixel
    // edge, which is why left ends at 1 and bottom at 9.
    DrawEdge(canvas.dc(), &r, BDR_SUNKENOUTER, BF_RECT | BF_MIDDLE | BF_ADJUST);
    EXPECT_EQ(canvas.At(0, 0), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(canvas.At(5, 0), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(canvas.At(9, 5), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(canvas.At(5, 9), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(canvas.At(5, 5), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(r.left, 1);
    EXPECT_EQ(r.bottom, 9);
}

TEST(PaintCalls, BitmapsReportTheirSize) {
    HBITMAP bitmap = CreateCompatibleBitmap(HDC(), 75, 105);
    BITMAP info;
    ASSERT_EQ(GetObject(bitmap, sizeof info, &info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, 75);
    EXPECT_EQ(info.bmHeight, 105);
    DeleteObject(bitmap);
    EXPECT_EQ(GetObject(bitmap, sizeof info, &info), 0);
    EXPECT_FALSE(CreateCompatibleBitmap(HDC(), 0, 5));
    // Ten thousand million pixels are more than a 32-bit count can hold; the call must give a null
    // handle.
    EXPECT_FALSE(CreateCompatibleBitmap(HDC(), 100000, 100000));
}

TEST(PaintCalls, OneBitBitmapsAreWhiteWhereSet) {
    // The highest bit is the leftmost pixel: 0xA0 starts 101, so row 0 is white, black, white;
    // 0x40 starts 010, so only the middle of row 1 is white.
    const std::uint8_t bits[] = {0xA0, 0x00, 0x40, 0x00}; // 3x2, rows padded to 16 bits
    HBITMAP bitmap = CreateBitmap(3, 2, 1, 1, bits);
    HDC dc = CreateCompatibleDC(HDC());
    SelectObject(dc, bitmap);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 2, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 0, 1), RGB(0, 0, 0));
    DeleteDC(dc);
    DeleteObject(bitmap);
}

TEST(PaintCalls, DeletingASelectedBitmapLeavesTheContextSafe) {
    HDC dc = CreateCompatibleDC(HDC());
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 8, 8);
    SelectObject(dc, bitmap);
    // The bitmap goes while it is still selected. From then on a fill still reports success, but
    // there is no pixel left to read, so GetPixel gives CLR_INVALID.
    DeleteObject(bitmap);
    RECT r{0, 0, 8, 8};
    EXPECT_TRUE(FillRect(dc, &r, HBRUSH(GetStockObject(BLACK_BRUSH))));
    EXPECT_EQ(GetPixel(dc, 5, 5), CLR_INVALID);
    DeleteDC(dc);
}

TEST(PaintCalls, IconsBlendTheirCoverage) {
    // A Surface pixel has blue in its low byte, while a COLORREF has red there; the same number
    // passed as a COLORREF would be red.
    platform::Surface pixels(2, 1, 0x0000FF); // blue
    HICON icon = platform::MakeIconHandle(pixels, {255, 128});
    Canvas canvas(4, 2, RGB(255, 0, 0));
    EXPECT_TRUE(DrawIcon(canvas.dc(), 1, 1, icon));
    EXPECT_EQ(canvas.At(0, 1), RGB(255, 0, 0));
    EXPECT_EQ(canvas.At(1, 1), RGB(0, 0, 255));
    // A coverage of 128 out of 255 takes 128 parts of the icon's blue and leaves 127 of the
    // canvas's red.
    EXPECT_EQ(canvas.At(2, 1), RGB(127, 0, 128));
    EXPECT_EQ(canvas.At(1, 0), RGB(255, 0, 0));
    const std::vector<std::uint8_t>* alpha = nullptr;
    ASSERT_NE(platform::IconSurface(icon, &alpha), nullptr);
    EXPECT_EQ((*alpha)[1], 128);
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_FALSE(DrawIcon(canvas.dc(), 1, 1, icon));
    EXPECT_EQ(platform::IconSurface(icon), nullptr);
}

} // namespace
