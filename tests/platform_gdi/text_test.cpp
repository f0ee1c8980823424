// Text: created fonts matched to installed faces, metrics that agree with the asked height,
// alignment, DrawText's layout and mnemonics, and text that draws whatever face is missing.
#include <gtest/gtest.h>

#include <string>

#include "tests/platform_gdi/canvas.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// Only the height, face and styles vary between tests. A positive height asks for the whole cell,
// a negative one for the characters without internal leading. The caller deletes the font.
HFONT MakeFont(int height, const char* face, int weight = FW_NORMAL, bool italic = false,
               bool underline = false, bool strikeOut = false) {
    return CreateFont(height, 0, 0, 0, weight, italic, underline, strikeOut, ANSI_CHARSET,
                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY,
                      VARIABLE_PITCH | FF_SWISS, face);
}

struct Ink {
    // The starting values lose against the first pixel found, so an empty canvas is told by count
    // 0 and right -1. Right and bottom are exclusive, which makes right - left the width.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
};
// Counts each pixel that differs from the background at all, even a faintly blended glyph edge,
// and grows the bounding box around it.
Ink InkOf(const Canvas& canvas, COLORREF background = kWhite) {
    Ink ink;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.At(x, y) != background) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x + 1);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y + 1);
                ++ink.count;
            }
    return ink;
}

TEST(Text, MetricsAgreeWithTheCreatedHeight) {
    for (const char* face : {"Arial", "Times New Roman", "Century Gothic", "No Such Face"})
        for (int height : {19, 25, 8, -12, -19, -40}) {
            // Four pixels square is enough, as only metrics are asked for and nothing is drawn.
            Canvas canvas(4, 4);
            HFONT font = MakeFont(height, face);
            Selected s(canvas.dc(), font);
            TEXTMETRIC tm;
            ASSERT_TRUE(GetTextMetrics(canvas.dc(), &tm));
            EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight) << face << " " << height;
            if (height > 0) {
                EXPECT_EQ(tm.tmHeight, height) << face;
            } else {
                // For -12 the cell less its internal leading must be exactly 12, whatever the full
                // cell height comes to.
                EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, -height) << face;
            }
            EXPECT_GT(tm.tmAveCharWidth, 0);
            EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
            SIZE size;
            ASSERT_TRUE(GetTextExtentPoint32(canvas.dc(), "Score", 5, &size));
            EXPECT_EQ(size.cy, tm.tmHeight);
            EXPECT_GT(size.cx, 2 * tm.tmAveCharWidth);
            // The font is taken out of the context before it is deleted, since a GDI object should
            // not be deleted while selected.
            SelectObject(canvas.dc(), GetStockObject(DEFAULT_GUI_FONT));
            DeleteObject(font);
        }
}

// The status bar's case: a 19-pixel Arial face centred on x with TA_CENTER.
TEST(Text, CentredTextLandsCentredWithinAPixel) {
    for (const char* text : {"0", "Score: 52", "Time 1234", "WWW"}) {
        Canvas canvas(161, 30);
        HFONT font = MakeFont(19, "Arial");
        Selected s(canvas.dc(), font);
        SetBkMode(canvas.dc(), TRANSPARENT);
        SetTextAlign(canvas.dc(), TA_CENTER | TA_TOP);
        // A length of -1 means the text runs to its terminating zero.
        ASSERT_TRUE(TextOut(canvas.dc(), 80, 5, text, -1));
        SIZE size;
        GetTextExtentPoint32(canvas.dc(), text, -1, &size);
        const Ink ink = InkOf(canvas);
        ASSERT_GT(ink.count, 0) << text;
        // Column 80 spans 80 to 81, so its middle is 80.5. A pixel of slack is left because the
        // ink need not fill the cell evenly on both sides.
        EXPECT_NEAR((ink.left + ink.right) / 2.0, 80.5, 1.0) << text;
        // The cell starts half its width left of 80 and ends size.cx further on; glyphs may
        // overhang it by one pixel at either end.
        EXPECT_GE(ink.left, 80 - size.cx / 2 - 1) << text;
        EXPECT_LE(ink.right, 80 - size.cx / 2 + size.cx + 1) << text;
        EXPECT_GE(ink.top, 5);
        EXPECT_LE(ink.bottom, 5 + 19);
        SelectObject(canvas.dc(), GetStockObject(DEFAULT_GUI_FONT));
        DeleteObject(font);
    }
}

TEST(Text, AlignmentPlacesTheCell) {
    struct Case {
        UINT align;
        int expectLeft, expectTop; // of the cell, for a reference point (50, 40)
    };
    Canvas probe(4, 4);
    HFONT font = MakeFont(-16, "Arial");
    Selected s(probe.dc(), font);
    TEXTMETRIC tm;
    GetTextMetrics(probe.dc(), &tm);
    SIZE size;
    GetTextExtentPoint32(probe.dc(), "Hg", 2, &size);
    // With TA_BOTTOM the reference row is the cell's bottom, so the top lies tmHeight above 40;
    // with TA_BASELINE it lies only tmAscent above. TA_RIGHT and TA_CENTER move the left side by
    // the whole or half the width.
    const Case cases[] = {
        {TA_LEFT | TA_TOP, 50, 40},
        {TA_RIGHT | TA_TOP, 50 - size.cx, 40},
        {TA_CENTER | TA_BOTTOM, 50 - size.cx / 2, 40 - tm.tmHeight},
        {TA_LEFT | TA_BASELINE, 50, 40 - tm.tmAscent},
    };
    for (const Case& c : cases) {
        Canvas canvas(100, 80);
        Selected f(canvas.dc(), font);
        // Text and background share one colour, so the glyphs merge into the filled cell and the
        // ink box measures the cell itself.
        SetBkColor(canvas.dc(), RGB(0, 0, 255));
        SetTextColor(canvas.dc(), RGB(0, 0, 255));
        SetTextAlign(canvas.dc(), c.align);
        TextOut(canvas.dc(), 50, 40, "Hg", 2);
        // Opaque mode fills the cell exactly with the background colour.
        const Ink ink = InkOf(canvas);
        EXPECT_EQ(ink.left, c.expectLeft) << c.align;
        EXPECT_EQ(ink.top, c.expectTop) << c.align;
        EXPECT_EQ(ink.right - ink.left, size.cx) << c.align;
        EXPECT_EQ(ink.bottom - ink.top, tm.tmHeight) << c.align;
    }
    SelectObject(probe.dc(), GetStockObject(DEFAULT_GUI_FONT));
    DeleteObject(font);
}

TEST(Text, MissingFaceStillDraws) {
    Canvas canvas(120, 30);
    HFONT font = MakeFont(-14, "This Face Is Not Installed");
    Selected s(canvas.dc(), font);
    SetBkMode(canvas.dc(), TRANSPARENT);
    TextOut(canvas.dc(), 2, 2, "Still here", -1);
    // The limit is low on purpose: the face that replaces the missing one is not fixed, only that
    // a fair amount of ink appears.
    EXPECT_GT(InkOf(canvas).count, 30);
    // The default font of a fresh context draws too.
    Canvas plain(120, 30);
    SetBkMode(plain.dc(), TRANSPARENT);
    TextOut(plain.dc(), 2, 2, "Default", -1);
    EXPECT_GT(InkOf(plain).count, 20);
    DeleteObject(font);
}

TEST(Text, StylesAddInk) {
    // Draws the same word at the same place on a fresh canvas for each style, so differences in
    // the ink come from the style alone.
    auto inkFor = [](int weight, bool italic, bool underline, bool strikeOut) {
        Canvas canvas(200, 40);
        HFONT font = MakeFont(-20, "Arial", weight, italic, underline, strikeOut);
        Selected s(canvas.dc(), font);
        SetBkMode(canvas.dc(), TRANSPARENT);
        // The word has no letters that reach below the baseline, so an underline must lower the
        // bottom of the ink.
        TextOut(canvas.dc(), 2, 2, "minimum", -1);
        const Ink ink = InkOf(canvas);
        SelectObject(canvas.dc(), GetStockObject(DEFAULT_GUI_FONT));
        DeleteObject(font);
        return ink;
    };
    const Ink plain = inkFor(FW_NORMAL, false, false, false);
    // Bold must add more than a quarter: with 400 plain pixels it needs at least 501.
    EXPECT_GT(inkFor(FW_BOLD, false, false, false).count, plain.count * 5 / 4);
    EXPECT_GT(inkFor(FW_NORMAL, false, true, false).bottom, plain.bottom);
    EXPECT_GT(inkFor(FW_NORMAL, false, false, true).count, plain.count);
    EXPECT_NE(inkFor(FW_NORMAL, true, false, false).left, -1);
}

TEST(Text, DrawTextCentresASingleLine) {
    Canvas canvas(200, 60);
    SetBkMode(canvas.dc(), TRANSPARENT);
    RECT r{20, 10, 180, 50};
    const int height = DrawText(canvas.dc(), "Centred", -1, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    TEXTMETRIC tm;
    GetTextMetrics(canvas.dc(), &tm);
    // With DT_VCENTER the result runs from the top of the rectangle to the bottom of the text, not
    // just the line's height. In 40 rows a 16-row line starts at 12 and gives 28.
    EXPECT_EQ(height, (40 - tm.tmHeight) / 2 + tm.tmHeight);
    const Ink ink = InkOf(canvas);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 100.0, 1.5);
    // The middle of rows 10 to 50 is 30. The slack is wider than across, as the letters sit
    // unevenly between the top and bottom of their cell.
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 30.0, 3.0);
}

TEST(Text, DrawTextWrapsWordsAndMeasures) {
    const char* text = "one two three four five six seven eight";
    Canvas canvas(100, 120);
    SetBkMode(canvas.dc(), TRANSPARENT);
    TEXTMETRIC tm;
    GetTextMetrics(canvas.dc(), &tm);
    // The width of 60 sets where lines wrap; the height starts at 0 because DT_CALCRECT fills in
    // the bottom.
    RECT measure{0, 0, 60, 0};
    const int measured = DrawText(canvas.dc(), text, -1, &measure, DT_WORDBREAK | DT_CALCRECT);
    EXPECT_EQ(InkOf(canvas).count, 0); // measuring draws nothing
    EXPECT_GT(measured, 2 * tm.tmHeight);
    // The height is a whole number of lines, and more than two of them, so the text wrapped at
    // least twice.
    EXPECT_EQ(measured % tm.tmHeight, 0);
    EXPECT_EQ(measure.bottom, measured);
    EXPECT_LE(measure.right, 60);
    RECT r{0, 0, 60, 120};
    // Drawing must break the lines just as measuring did, or callers that size a box first would
    // cut text off.
    EXPECT_EQ(DrawText(canvas.dc(), text, -1, &r, DT_WORDBREAK), measured);
    const Ink ink = InkOf(canvas);
    EXPECT_LE(ink.right, 60);
    // Ink below the start of the last measured line shows that this line was really drawn.
    EXPECT_GT(ink.bottom, measured - tm.tmHeight);
    // Explicit line breaks count too.
    RECT lines{0, 0, 100, 0};
    // The pair \r\n is one break, not two, so a, b and c make three lines. No word wrapping is
    // asked for here.
    EXPECT_EQ(DrawText(canvas.dc(), "a\nb\r\nc", -1, &lines, DT_CALCRECT), 3 * tm.tmHeight);
}

TEST(Text, AmpersandUnderlinesTheNextLetter) {
    auto draw = [](const char* text, UINT format) {
        Canvas canvas(120, 30);
        SetBkMode(canvas.dc(), TRANSPARENT);
        RECT r{2, 2, 118, 28};
        DrawText(canvas.dc(), text, -1, &r, DT_SINGLELINE | format);
        return canvas.Pixels();
    };
    // Both show the word Deal, so the pictures may differ only by the underline of the mnemonic.
    const auto marked = draw("&Deal", 0);
    const auto plain = draw("Deal", DT_NOPREFIX);
    ASSERT_NE(marked, plain);
    Canvas probe(4, 4);
    SIZE first;
    GetTextExtentPoint32(probe.dc(), "D", 1, &first);
    // The pixels lie row by row, 120 to a row, so i % 120 is the column. Each difference must fall
    // under the D, which starts at column 2 and is first.cx wide.
    for (int i = 0; i < 120 * 30; ++i)
        if (marked[i] != plain[i]) {
            EXPECT_GE(i % 120, 2);
            EXPECT_LT(i % 120, 2 + first.cx);
        }
    // A doubled ampersand draws one plain ampersand, as a single one does with DT_NOPREFIX.
    // DT_HIDEPREFIX still swallows the mark but leaves out the underline.
    EXPECT_EQ(draw("&&Deal", 0), draw("&Deal", DT_NOPREFIX));
    EXPECT_EQ(draw("&Deal", DT_HIDEPREFIX), plain);
}

TEST(Text, BrokenUtf8StillDraws) {
    Canvas canvas(80, 30);
    SetBkMode(canvas.dc(), TRANSPARENT);
    // 0xC3 opens a two-byte UTF-8 sequence that the length of 3 cuts short; the next text lacks
    // the last of its three bytes. Both calls must still succeed.
    EXPECT_TRUE(TextOut(canvas.dc(), 2, 2, "ab\xC3", 3));
    EXPECT_TRUE(TextOut(canvas.dc(), 2, 2, "\xE2\x82", -1));
    SIZE size;
    // Well-formed this time: five bytes that make three characters.
    EXPECT_TRUE(GetTextExtentPoint32(canvas.dc(), "\xC3\xA9t\xC3\xA9", -1, &size));
    EXPECT_GT(size.cx, 0);
}

} // namespace
