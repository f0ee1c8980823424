// A bitmap's pixels read and written as device-independent rows: the row order the height's
// sign gives, the padding of rows, the colour table of 8-bit rows, and what is refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/platform_gdi/canvas.h"

namespace {

// Copies pixels between a Canvas bitmap and plain arrays of rows, then checks them one by one
// against colours given by a formula. Header describes the rows, and EightBitInfo adds the colour
// table that 8-bit rows need. The first two tests go through a whole bitmap, the third draws a
// block of rows onto a context, and the last hands over descriptions that do not fit and expects 0
// back with the bitmap untouched.
COLORREF Sample(int x, int y) { return RGB(40 * x + 7, 50 * y + 3, 11 * (x + y)); }

// The sign of the height is passed on as it is: positive means the bottom row comes first in
// memory, negative the top row.
BITMAPINFOHEADER Header(int width, int height, WORD bits) {
    BITMAPINFOHEADER header;
    header.biWidth = width;
    header.biHeight = height;
    header.biBitCount = bits;
    return header;
}

// A header with a colour table of the given entries behind it.
struct EightBitInfo {
    // The header must stay first with the colours directly behind it, because info() hands out
    // this struct as a BITMAPINFO, whose table begins right after its header.
    BITMAPINFOHEADER header;
    RGBQUAD colours[256];
    BITMAPINFO* info() { return reinterpret_cast<BITMAPINFO*>(this); }
};

TEST(DibBits, ThirtyTwoBitRowsComeInTheOrderTheHeightSays) {
    Canvas canvas(3, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 3; ++x) SetPixel(canvas.dc(), x, y, Sample(x, y));
    for (const int height : {4, -4}) {
        BITMAPINFO info{Header(3, height, 32), {}};
        // The filler has a non-zero top byte, which no expected pixel has, so a row left unwritten
        // fails the comparison.
        std::vector<std::uint32_t> rows(3 * 4, 0xDEADBEEF);
        ASSERT_EQ(GetDIBits(HDC(), canvas.bitmap(), 0, 4, rows.data(), &info, DIB_RGB_COLORS), 4);
        for (int r = 0; r < 4; ++r) {
            // At height 4 the first row in memory is y = 3, at height -4 it is y = 0.
            const int y = height < 0 ? r : 3 - r;
            for (int x = 0; x < 3; ++x) {
                const COLORREF c = Sample(x, y);
                // COLORREF keeps red in the low byte, the rows keep blue there. Sample(1, 0) is
                // RGB(47, 3, 11), 0x0B032F as a COLORREF and 0x2F030B in the rows.
                const std::uint32_t pixel = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
                EXPECT_EQ(rows[r * 3 + x], pixel) << "height " << height << " row " << r;
            }
        }
        // Written back whole, then only the middle rows: the same bitmap.
        ASSERT_EQ(SetDIBits(HDC(), canvas.bitmap(), 0, 4, rows.data(), &info, DIB_RGB_COLORS), 4);
        ASSERT_EQ(SetDIBits(HDC(), canvas.bitmap(), 1, 2, rows.data() + 3, &info, DIB_RGB_COLORS), 2);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 3; ++x) EXPECT_EQ(canvas.At(x, y), Sample(x, y));
    }
}

TEST(DibBits, EightBitRowsArePaddedAndLookedUpInTheColourTable) {
    Canvas canvas(3, 2, RGB(1, 2, 3));
    EightBitInfo eight{Header(3, -2, 8), {}};
    // Limits the table to its first three entries, although the array has room for 256.
    eight.header.biClrUsed = 3;
    // RGBQUAD lists blue, green, red, so this entry reads back as RGB(0x30, 0x20, 0x10).
    eight.colours[0] = RGBQUAD{0x10, 0x20, 0x30, 0};
    eight.colours[1] = RGBQUAD{0xFF, 0x00, 0x80, 0x77}; // the unused byte is ignored
    eight.colours[2] = RGBQUAD{0x01, 0x02, 0x03, 0};
    // Rows of 3 indices padded to 4 bytes; index 9 lies past the table's 3 entries.
    const std::uint8_t rows[] = {0, 1, 2, 0xEE, 2, 9, 1, 0xEE};
    ASSERT_EQ(SetDIBits(HDC(), canvas.bitmap(), 0, 2, rows, eight.info(), DIB_RGB_COLORS), 2);
    EXPECT_EQ(canvas.At(0, 0), RGB(0x30, 0x20, 0x10));
    EXPECT_EQ(canvas.At(1, 0), RGB(0x80, 0x00, 0xFF));
    EXPECT_EQ(canvas.At(2, 0), RGB(0x03, 0x02, 0x01));
    // The second row starts at byte 4. With a row length of 3 this pixel would take the padding
    // byte 0xEE as its index.
    EXPECT_EQ(canvas.At(0, 1), RGB(0x03, 0x02, 0x01));
    EXPECT_EQ(canvas.At(1, 1), RGB(0, 0, 0));
    EXPECT_EQ(canvas.At(2, 1), RGB(0x80, 0x00, 0xFF));
}

TEST(DibBits, ToADeviceABlockOfTheRowsLandsClippedWhereAsked) {
    // A 4 x 3 source of indices (row r, column c holds 4r + c), top-down and bottom-up.
    EightBitInfo eight{Header(4, -3, 8), {}};
    for (int i = 0; i < 12; ++i) eight.colours[i] = RGBQUAD{BYTE(i), BYTE(10 * i), 7, 0};
    // Table entry i has blue i, green 10i and red 7; this is the same colour in COLORREF order.
    // The largest green, 110, fits a byte.
    const auto colour = [](int index) { return RGB(7, 10 * index, index); };
    std::uint8_t topDown[12], bottomUp[12];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            topDown[r * 4 + c] = std::uint8_t(4 * r + c);
            // The same picture with its rows stored in reverse; rows of 4 indices need no padding.
            bottomUp[(2 - r) * 4 + c] = std::uint8_t(4 * r + c);
        }
    struct Case {
        const char* what;
        int x, y, width, height, sourceX, sourceY;
        bool bottomUpRows;
        UINT start, lines;
    };
    const Case cases[] = {
        {"the whole source", 1, 1, 4, 3, 0, 0, false, 0, 3},
        {"a block of it", 2, 0, 2, 2, 1, 1, false, 0, 3},
        {"hanging off the left and top", -1, -1, 4, 3, 0, 0, false, 0, 3},
        {"bottom-up, its block counted from the bottom", 0, 0, 2, 2, 1, 0, true, 0, 3},
        {"only the scan lines given", 0, 0, 4, 3, 0, 0, false, 1, 2},
    };
    for (const Case& c : cases) {
        // Table colours have red 7, so this background cannot be mistaken for a drawn pixel.
        Canvas canvas(5, 4, RGB(1, 1, 1));
        eight.header.biHeight = c.bottomUpRows ? 3 : -3;
        // Rows begin at the first scan line given: with start 1 the pointer skips 4 bytes.
        const std::uint8_t* rows = (c.bottomUpRows ? bottomUp : topDown) + c.start * 4;
        // The answer is the number of lines handed over, not of those visible: the case hanging
        // off the top still gives 3, though two of its rows land on the canvas.
        EXPECT_EQ(SetDIBitsToDevice(canvas.dc(), c.x, c.y, c.width, c.height, c.sourceX, c.sourceY,
                                    c.start, c.lines, rows, eight.info(), DIB_RGB_COLORS),
                  int(c.lines)) << c.what;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x) {
                // The source pixel under (x, y), counted from the source's top.
                const int column = x - c.x + c.sourceX;
                // For bottom-up rows sourceY counts from the bottom: with sourceY 0 and height 2
                // the block starts at row 3 - 0 - 2 = 1 from the top, so pixel (0, 0) shows index
                // 4 * 1 + 1 = 5.
                const int top = c.bottomUpRows ? 3 - c.sourceY - c.height : c.sourceY;
                const int row = y - c.y + top;
                const bool inBlock = x >= c.x && x < c.x + c.width && y >= c.y && y < c.y + c.height;
                // This counts scan lines from the top. It holds for the bottom-up case because
                // that one hands over all three lines; a bottom-up case with fewer would need its
                // own count.
                const bool given = row >= int(c.start) && row < int(c.start + c.lines);
                const COLORREF want = inBlock && given ? colour(4 * row + column) : RGB(1, 1, 1);
                EXPECT_EQ(canvas.At(x, y), want) << c.what << " at " << x << "," << y;
            }
    }
}

TEST(DibBits, WhatDoesNotDescribeTheBitmapIsRefusedAndChangesNothing) {
    Canvas canvas(2, 2, RGB(9, 9, 9));
    // Zeros would turn the bitmap black if a refused call wrote them, which the last two checks
    // would notice against RGB(9, 9, 9).
    std::vector<std::uint32_t> rows(16, 0);
    struct Case {
        const char* what;
        BITMAPINFOHEADER header;
        UINT start, lines;
    };
    BITMAPINFOHEADER compressed = Header(2, 2, 32);
    compressed.biCompression = 1;
    const Case cases[] = {
        {"another width", Header(3, 2, 32), 0, 2},
        {"another height", Header(2, 3, 32), 0, 2},
        {"rows past the end", Header(2, 2, 32), 1, 2},
        {"no rows", Header(2, 2, 32), 0, 0},
        {"a depth not offered", Header(2, 2, 24), 0, 2},
        {"compressed rows", compressed, 0, 2},
    };
    for (const Case& c : cases) {
        BITMAPINFO info{c.header, {}};
        EXPECT_EQ(SetDIBits(HDC(), canvas.bitmap(), c.start, c.lines, rows.data(), &info,
                            DIB_RGB_COLORS), 0) << c.what;
        EXPECT_EQ(GetDIBits(HDC(), canvas.bitmap(), c.start, c.lines, rows.data(), &info,
                            DIB_RGB_COLORS), 0) << c.what;
    }
    // This header fits the bitmap, so the refusals below rest on the null bitmap and the null
    // buffer alone.
    BITMAPINFO info{Header(2, 2, 32), {}};
    EXPECT_EQ(SetDIBits(HDC(), HBITMAP(), 0, 2, rows.data(), &info, DIB_RGB_COLORS), 0);
    EXPECT_EQ(GetDIBits(HDC(), canvas.bitmap(), 0, 2, nullptr, &info, DIB_RGB_COLORS), 0);
    EXPECT_EQ(canvas.At(0, 0), RGB(9, 9, 9));
    EXPECT_EQ(canvas.At(1, 1), RGB(9, 9, 9));
}

} // namespace
