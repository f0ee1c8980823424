/*
 * Small drawing helpers that keep no state between calls. The text and line functions put the
 * context's pen, text colour and background mode back, so they can be called in any order. The
 * etched and embossed looks are each made of two calls to a simpler helper, one in the highlight
 * colour and one darker. Fonts made here belong to the caller, who must delete them.
 */
#include "platform/ui/ui_draw.h"

namespace platform::ui {

HFONT CreateUiFont() { return CreatePointFont(9, "Liberation Sans"); }

HFONT CreatePointFont(int points, const std::string& face, int weight) {
    // Negative: a character height, as point sizes are specified.
    const int pixels = -(points * 96 + 36) / 72;
    return CreateFont(pixels, 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS,
                      face.c_str());
}

SIZE MeasureMenuText(HDC dc, const std::string& text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Drops the ampersand and keeps the character after it: "&Open" measures as "Open" and "A
        // && B" as "A & B". One at the very end is kept.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        plain.push_back(text[i]);
    }
    SIZE size{};
    GetTextExtentPoint32(dc, plain.c_str(), static_cast<int>(plain.size()), &size);
    // An empty text may measure 0 high; it still gets a full line.
    if (size.cy == 0) size.cy = LineHeight(dc);
    return size;
}

int LineHeight(HDC dc) {
    TEXTMETRIC tm{};
    if (!GetTextMetrics(dc, &tm) || tm.tmHeight <= 0) return 15;
    return tm.tmHeight;
}

void FillSysColour(HDC dc, const RECT& rect, int colourIndex) {
    FillRect(dc, &rect, GetSysColorBrush(colourIndex));
}

void DrawLine(HDC dc, int x0, int y0, int x1, int y1, COLORREF colour) {
    OwnedGdi<HPEN> pen(CreatePen(PS_SOLID, 1, colour));
    // Declared after the pen, so it is destroyed first: the old pen is selected again before this
    // one is deleted.
    Selected keep(dc, pen.Get());
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
}

void DrawEtchedLine(HDC dc, int left, int right, int y) {
    DrawLine(dc, left, y, right, y, GetSysColor(COLOR_BTNSHADOW));
    DrawLine(dc, left, y + 1, right, y + 1, GetSysColor(COLOR_BTNHIGHLIGHT));
}

void DrawColouredText(HDC dc, const std::string& text, RECT rect, UINT format, COLORREF colour) {
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(dc, colour);
    DrawText(dc, text.c_str(), static_cast<int>(text.size()), &rect, format);
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
}

void DrawEmbossedText(HDC dc, const std::string& text, RECT rect, UINT format) {
    RECT shifted = rect;
    OffsetRect(&shifted, 1, 1);
    // The highlight goes first, so that the grey text lies on top where the two overlap.
    DrawColouredText(dc, text, shifted, format, GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawColouredText(dc, text, rect, format, GetSysColor(COLOR_GRAYTEXT));
}

void DrawCheckMark(HDC dc, int cx, int cy, COLORREF colour) {
    // The classic 7 x 7 tick, three pixels thick: down-right for three columns, then up.
    static constexpr int kRise[7] = {2, 3, 4, 3, 2, 1, 0};
    for (int column = 0; column < 7; ++column) {
        const int x = cx - 3 + column;
        // For (10, 10), column 0 covers rows 10 to 12 at x = 7, and column 6 rows 8 to 10 at x =
        // 13.
        const int y = cy - 3 + kRise[column] + 1;
        for (int thickness = 0; thickness < 3; ++thickness) SetPixel(dc, x, y + thickness, colour);
    }
}

} // namespace platform::ui
