/*
 * Draws a whole scroll bar from a ScrollBarLook, with no window or stored state involved.
 * PaintScrollBar takes the layout from ScrollGeometry and paints arrows, track and thumb as
 * rectangles that do not overlap. Span turns positions along the bar into rectangles, so the
 * drawing code is the same for both directions.
 */
#include "platform/ui/scroll_bar_paint.h"

#include "platform/ui/ui_draw.h"

namespace platform::ui {
namespace {

// A rectangle from positions along and across the bar.
RECT Span(const ScrollBarLook& look, int from, int to) {
    const int across = look.geometry.thickness;
    return look.vertical ? RECT{0, from, across, to} : RECT{from, 0, to, across};
}

// A solid triangle pointing back (left or up) or forward, centred in the rectangle.
void PaintArrowHead(HDC dc, const RECT& rect, bool vertical, bool forward, COLORREF colour) {
    const int w = rect.right - rect.left, h = rect.bottom - rect.top;
    // A button 16 pixels across gives (16 + 2) / 4 = 4 rows.
    const int size = ((vertical ? w : h) + 2) / 4; // rows of the triangle
    const int cx = rect.left + w / 2, cy = rect.top + h / 2;
    // With 4 rows pointing forward, the steps are 2, 1, 0 and -1 and the lengths 1, 3, 5 and 7:
    // the tip lies furthest ahead and the base behind the centre.
    for (int i = 0; i < size; ++i) {
        // Row i is 2i + 1 pixels long, from the tip outwards.
        const int step = forward ? size / 2 - i : i - size / 2;
        for (int j = -i; j <= i; ++j) {
            if (vertical) {
                SetPixel(dc, cx + j, cy + step, colour);
            } else {
                SetPixel(dc, cx + step, cy + j, colour);
            }
        }
    }
}

void PaintArrowButton(HDC dc, const ScrollBarLook& look, RECT rect, bool forward, bool pressed) {
    FillSysColour(dc, rect, COLOR_BTNFACE);
    if (pressed) {
        FrameRect(dc, &rect, GetSysColorBrush(COLOR_BTNSHADOW));
        // The face is already filled, so only the arrow head moves, which makes the button look
        // pushed in.
        OffsetRect(&rect, 1, 1);
    } else {
        RECT edge = rect;
        DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);
    }
    const COLORREF colour = GetSysColor(look.enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    PaintArrowHead(dc, rect, look.vertical, forward, colour);
}

// The track is a checkerboard of highlight and face, as the classic look has it.
void PaintTrack(HDC dc, const RECT& rect, bool darkened) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    if (darkened) {
        FillSysColour(dc, rect, COLOR_3DDKSHADOW);
        return;
    }
    FillSysColour(dc, rect, COLOR_BTNFACE);
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    for (int y = rect.top; y < rect.bottom; ++y) {
        // The start is chosen so that x + y is even for each light pixel: left 5 in row 2 starts
        // at 6. The pattern therefore hangs on the context's coordinates, and the pieces on both
        // sides of the thumb match.
        for (int x = rect.left + ((rect.left + y) & 1); x < rect.right; x += 2) {
            SetPixel(dc, x, y, light);
        }
    }
}

} // namespace

void PaintScrollBar(HDC dc, const ScrollBarLook& look) {
    const ScrollGeometry& g = look.geometry;
    const int arrow = g.ArrowLength();
    PaintArrowButton(dc, look, Span(look, 0, arrow), false, look.pressed == ScrollPart::LineBack);
    PaintArrowButton(dc, look, Span(look, g.length - arrow, g.length), true,
                     look.pressed == ScrollPart::LineForward);
    // A disabled bar shows no thumb, just a plain track.
    const int thumbLength = look.enabled ? g.ThumbLength() : 0;
    if (thumbLength == 0) {
        PaintTrack(dc, Span(look, g.TrackStart(), g.TrackEnd()), false);
        return;
    }
    const int thumb = g.ThumbStart(look.position);
    // Two pieces around the thumb, so that a held page click darkens only its own side.
    PaintTrack(dc, Span(look, g.TrackStart(), thumb), look.pressed == ScrollPart::PageBack);
    PaintTrack(dc, Span(look, thumb + thumbLength, g.TrackEnd()),
               look.pressed == ScrollPart::PageForward);
    RECT rect = Span(look, thumb, thumb + thumbLength);
    FillSysColour(dc, rect, COLOR_BTNFACE);
    RECT edge = rect;
    DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);
    if (look.focused) {
        // Two pixels in, to keep the dotted rectangle clear of the raised edge.
        InflateRect(&rect, -2, -2);
        DrawFocusRect(dc, &rect);
    }
}

} // namespace platform::ui
