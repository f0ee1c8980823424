// The rectangle painting calls of user32: fill, frame, invert, focus and 3-D edges. They
// copy the brush whatever the context's drawing mix is.
#include "platform/gdi/raster.h"

using namespace platform;
using namespace platform::gdi;

namespace {

// The four sides of a one-pixel frame as disjoint rectangles.
void PaintFrame(DeviceContext& dc, const IntRect& r, const Ink& ink) {
    if (r.Empty()) return;
    // The rows take all four corners and the columns leave them out, so no pixel is painted twice.
    // DrawFocusRect depends on this, since a second pass of its XOR ink would undo the first. A
    // frame 10 wide and 5 high paints 10 + 10 + 3 + 3 = 26 pixels.
    FillArea(dc, IntRect{r.left, r.top, r.right, r.top + 1}, ink);
    // At height 1 this row would be the top row again, and XOR ink would wipe it out. The width
    // test below guards the columns in the same way.
    if (r.Height() > 1) FillArea(dc, IntRect{r.left, r.bottom - 1, r.right, r.bottom}, ink);
    FillArea(dc, IntRect{r.left, r.top + 1, r.left + 1, r.bottom - 1}, ink);
    if (r.Width() > 1) FillArea(dc, IntRect{r.right - 1, r.top + 1, r.right, r.bottom - 1}, ink);
}

Ink SysInk(int index) {
    Ink ink;
    ink.kind = Ink::Kind::Set;
    ink.pixel = PixelFromColour(GetSysColor(index));
    return ink;
}

// One ring of a 3-D edge: the light colour on the top and left, the dark one on the bottom
// and right (which take the two far corners).
void PaintEdgeRing(DeviceContext& dc, IntRect& r, int light, int dark, UINT sides) {
    // The rectangle is the caller's own and shrinks as sides are drawn, so a following call paints
    // the next ring inward.
    if (r.Empty()) return;
    const Ink lightInk = SysInk(light), darkInk = SysInk(dark);
    if (sides & BF_TOP) FillArea(dc, IntRect{r.left, r.top, r.right - 1, r.top + 1}, lightInk);
    if (sides & BF_LEFT) FillArea(dc, IntRect{r.left, r.top, r.left + 1, r.bottom - 1}, lightInk);
    if (sides & BF_BOTTOM)
        FillArea(dc, IntRect{r.left, r.bottom - 1, r.right, r.bottom}, darkInk);
    if (sides & BF_RIGHT)
        FillArea(dc, IntRect{r.right - 1, r.top, r.right, r.bottom - 1}, darkInk);
    // Only the requested sides move in: 0,0,20,10 becomes 1,1,19,9 with all four, but 0,0,20,9
    // with BF_BOTTOM alone.
    if (sides & BF_LEFT) ++r.left;
    if (sides & BF_TOP) ++r.top;
    if (sides & BF_RIGHT) --r.right;
    if (sides & BF_BOTTOM) --r.bottom;
}

} // namespace

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    DeviceContext* context = FindDC(dc);
    const BrushObject* found = ResolveBrush(brush);
    if (!context || !rect || !found) return 0;
    FillArea(*context, ToSurface(*context, rect->left, rect->top, rect->right, rect->bottom),
             BrushCopyInk(*context, *found));
    return 1;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
    DeviceContext* context = FindDC(dc);
    const BrushObject* found = ResolveBrush(brush);
    // An empty rectangle paints nothing yet still answers 1; 0 means the context, the rectangle or
    // the brush was not found.
    if (!context || !rect || !found) return 0;
    PaintFrame(*context, ToSurface(*context, rect->left, rect->top, rect->right, rect->bottom),
               BrushCopyInk(*context, *found));
    return 1;
}

BOOL InvertRect(HDC dc, const RECT* rect) {
    DeviceContext* context = FindDC(dc);
    if (!context || !rect) return FALSE;
    Ink invert;
    invert.kind = Ink::Kind::Invert;
    FillArea(*context, ToSurface(*context, rect->left, rect->top, rect->right, rect->bottom),
             invert);
    return TRUE;
}

BOOL DrawFocusRect(HDC dc, const RECT* rect) {
    DeviceContext* context = FindDC(dc);
    if (!context || !rect) return FALSE;
    // Every other pixel of the frame inverted: drawing it again takes it away.
    static const std::array<std::uint32_t, 64> dots = [] {
        std::array<std::uint32_t, 64> tile{};
        // Row plus column decides the dot: i = 0 and i = 9 are white and flip the pixel under XOR,
        // i = 1 and i = 8 are zero and leave it. The even tile size keeps the checkerboard
        // unbroken where tiles meet.
        for (int i = 0; i < 64; ++i) tile[i] = ((i / 8 + i % 8) % 2 == 0) ? 0xFFFFFFu : 0u;
        return tile;
    }();
    Ink ink;
    ink.kind = Ink::Kind::PatternXor;
    ink.pattern = dots.data();
    // The dots are anchored to the context's origin, not to the rectangle, so erasing a frame
    // needs the same rectangle and the same origin as drawing it.
    ink.patternX = context->originX;
    ink.patternY = context->originY;
    PaintFrame(*context, ToSurface(*context, rect->left, rect->top, rect->right, rect->bottom), ink);
    return TRUE;
}

BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags) {
    DeviceContext* context = FindDC(dc);
    if (!context || !rect) return FALSE;
    IntRect r = ToSurface(*context, rect->left, rect->top, rect->right, rect->bottom);
    const UINT sides = flags & BF_RECT;
    // The outer ring must come first because it shrinks r for the inner one. If raised and sunken
    // bits are both set for a ring, raised wins. Sunken rings pass their shadow colour as the
    // light argument.
    if (edge & BDR_RAISEDOUTER) PaintEdgeRing(*context, r, COLOR_3DLIGHT, COLOR_3DDKSHADOW, sides);
    else if (edge & BDR_SUNKENOUTER) PaintEdgeRing(*context, r, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, sides);
    if (edge & BDR_RAISEDINNER) PaintEdgeRing(*context, r, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW, sides);
    else if (edge & BDR_SUNKENINNER) PaintEdgeRing(*context, r, COLOR_3DDKSHADOW, COLOR_3DLIGHT, sides);
    if (flags & BF_MIDDLE) FillArea(*context, r, SysInk(COLOR_BTNFACE));
    // The caller gets back what the rings left over, in logical coordinates: two full rings turn
    // 0,0,20,10 into 2,2,18,8.
    if (flags & BF_ADJUST) {
        *rect = RECT{r.left - context->originX, r.top - context->originY,
                     r.right - context->originX, r.bottom - context->originY};
    }
    return TRUE;
}
