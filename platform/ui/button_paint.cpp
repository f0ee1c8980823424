/*
 * Draws a button from a ButtonLook alone, without asking the window anything. PaintButton picks
 * one of three painters by kind: push buttons, marked buttons (check boxes and radio buttons) or
 * group boxes. The first two fill their whole rectangle before drawing on it, while the group box
 * touches just its frame and caption. The painters share PaintLabel for text, which uses whatever
 * font the caller has selected, and sizes measured here depend on that font too.
 */
#include "platform/ui/button_paint.h"

#include "platform/ui/ui_draw.h"

namespace platform::ui {
namespace {

constexpr int kBoxSize = 13; // the check box and radio button mark

void PaintLabel(HDC dc, const ButtonLook& look, RECT rect, UINT format) {
    if (look.enabled) {
        DrawColouredText(dc, look.text, rect, format, GetSysColor(COLOR_BTNTEXT));
    } else {
        DrawEmbossedText(dc, look.text, rect, format);
    }
}

void PaintPushButton(HDC dc, const ButtonLook& look) {
    RECT rect = look.rect;
    FillSysColour(dc, rect, COLOR_BTNFACE);
    // The default frame takes one pixel on each side, and the rectangle shrinks so that the edge,
    // label and focus mark fit within it.
    if (look.defaultFrame) {
        FrameRect(dc, &rect, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&rect, -1, -1);
    }
    // A pressed default button gets a flat shadow line inside its dark frame in place of the
    // sunken edge.
    if (look.pushed && look.defaultFrame) {
        FrameRect(dc, &rect, GetSysColorBrush(COLOR_BTNSHADOW));
    } else if (look.pushed) {
        DrawEdge(dc, &rect, EDGE_SUNKEN, BF_RECT);
    } else {
        DrawEdge(dc, &rect, EDGE_RAISED, BF_RECT);
    }
    RECT text = rect;
    // The label moves one pixel down and right with the press; the focus mark below is taken from
    // rect and stays put.
    if (look.pushed) OffsetRect(&text, 1, 1);
    PaintLabel(dc, look, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (look.focused) {
        RECT focus = rect;
        InflateRect(&focus, -3, -3);
        DrawFocusRect(dc, &focus);
    }
}

// The round mark: a sunken ring (shadow above-left, highlight below-right) round a white
// well, with a dot when checked.
void PaintRadioMark(HDC dc, int left, int top, bool checked, bool enabled) {
    // For a 13-pixel box the centre is 6.0, exactly on the middle pixel, which keeps the ring
    // symmetrical.
    const double centre = (kBoxSize - 1) / 2.0;
    const COLORREF well = GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE);
    for (int y = 0; y < kBoxSize; ++y) {
        for (int x = 0; x < kBoxSize; ++x) {
            const double dx = x - centre, dy = y - centre;
            const double r2 = dx * dx + dy * dy;
            const bool upperLeft = dx + dy < 0;
            COLORREF colour;
            // Corners outside the circle are skipped, so the background already there shows
            // through. Comparing squared distances avoids a square root.
            if (r2 > 6.4 * 6.4) continue;
            // Along the middle row (dy = 0): x = 0 gives r2 = 36, above 28.09, so the outer ring;
            // x = 1 gives 25, above 18.49, so the inner ring; x = 2 gives 16, so the well. The dot
            // reaches r2 = 4, two pixels from the centre.
            if (r2 > 5.3 * 5.3) {
                colour = GetSysColor(upperLeft ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT);
            } else if (r2 > 4.3 * 4.3) {
                colour = GetSysColor(upperLeft ? COLOR_3DDKSHADOW : COLOR_3DLIGHT);
            } else if (checked && r2 <= 2.1 * 2.1) {
                colour = GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
            } else {
                colour = well;
            }
            SetPixel(dc, left + x, top + y, colour);
        }
    }
}

void PaintCheckMark(HDC dc, int left, int top, bool checked, bool enabled) {
    RECT box{left, top, left + kBoxSize, top + kBoxSize};
    FillSysColour(dc, box, enabled ? COLOR_WINDOW : COLOR_BTNFACE);
    DrawEdge(dc, &box, EDGE_SUNKEN, BF_RECT);
    if (checked) {
        DrawCheckMark(dc, left + kBoxSize / 2, top + kBoxSize / 2,
                      GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    }
}

void PaintMarkedButton(HDC dc, const ButtonLook& look, bool radio) {
    RECT rect = look.rect;
    FillSysColour(dc, rect, COLOR_BTNFACE);
    // Centres the mark vertically: in a button 20 pixels high it starts (20 - 13) / 2 = 3 below
    // the top.
    const int top = rect.top + (rect.bottom - rect.top - kBoxSize) / 2;
    if (radio) {
        PaintRadioMark(dc, rect.left, top, look.checked, look.enabled);
    } else {
        PaintCheckMark(dc, rect.left, top, look.checked, look.enabled);
    }
    RECT text{rect.left + kBoxSize + 4, rect.top, rect.right, rect.bottom};
    PaintLabel(dc, look, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (look.focused) {
        // DT_CALCRECT measures without drawing and overwrites the rectangle it is given, hence the
        // copy.
        RECT measured = text;
        DrawText(dc, look.text.c_str(), static_cast<int>(look.text.size()), &measured,
                 DT_LEFT | DT_SINGLELINE | DT_CALCRECT);
        const int height = measured.bottom - measured.top;
        // The focus mark hugs the text, not the button, with one pixel to spare on each side. For
        // 16-pixel text in a 20-pixel button at 0, top is 2 - 1 = 1 and bottom is 1 + 16 + 2 = 19.
        // A long label is cut at the button's right edge.
        RECT focus{text.left - 1, rect.top + (rect.bottom - rect.top - height) / 2 - 1,
                   measured.right + 1, 0};
        focus.bottom = focus.top + height + 2;
        if (focus.right > rect.right) focus.right = rect.right;
        DrawFocusRect(dc, &focus);
    }
}

// An etched frame whose top edge runs through the middle of the caption, which sits on
// a gap of its own. Only the frame and the caption are drawn: the inside shows the
// controls the box groups.
void PaintGroupBox(HDC dc, const ButtonLook& look) {
    const RECT& rect = look.rect;
    const SIZE caption = MeasureMenuText(dc, look.text);
    const int half = LineHeight(dc) / 2;
    RECT frame{rect.left, rect.top + half, rect.right, rect.bottom};
    // Clear the frame's strip first so a repaint over an old caption is clean.
    RECT strips[4] = {{frame.left, frame.top, frame.right, frame.top + 2},
                      {frame.left, frame.bottom - 2, frame.right, frame.bottom},
                      {frame.left, frame.top, frame.left + 2, frame.bottom},
                      {frame.right - 2, frame.top, frame.right, frame.bottom}};
    for (const RECT& strip : strips) FillSysColour(dc, strip, COLOR_BTNFACE);
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    // Without a caption the top line stays unbroken.
    if (look.text.empty()) return;
    // The gap starts 8 pixels in and is 4 wider than the caption: a 40-pixel caption at left 0
    // clears 8 to 52, and its text starts at 10, leaving 2 pixels on either side.
    RECT text{rect.left + 8, rect.top, rect.left + 8 + caption.cx + 4, rect.top + caption.cy};
    // Stops short of the right-hand line so a long caption can't wipe it out.
    if (text.right > rect.right - 2) text.right = rect.right - 2;
    FillSysColour(dc, text, COLOR_BTNFACE);
    text.left += 2;
    PaintLabel(dc, look, text, DT_LEFT | DT_TOP | DT_SINGLELINE);
}

} // namespace

void PaintButton(HDC dc, const ButtonLook& look) {
    switch (look.kind) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
        PaintMarkedButton(dc, look, false);
        break;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        PaintMarkedButton(dc, look, true);
        break;
    case BS_GROUPBOX:
        PaintGroupBox(dc, look);
        break;
    default:
        PaintPushButton(dc, look);
        break;
    }
}

} // namespace platform::ui
