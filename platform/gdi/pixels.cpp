// Single pixels.
#include "platform/gdi/raster.h"

using namespace platform;
using namespace platform::gdi;

namespace {

// Expects surface coordinates, with the origin already added. Right and bottom edges are
// exclusive, and an empty clip list contains no point.
bool Inside(DeviceContext& dc, int x, int y) {
    for (const IntRect& r : dc.Clip())
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
    return false;
}

} // namespace

COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour) {
    DeviceContext* context = FindDC(dc);
    if (!context) return CLR_INVALID;
    const int sx = x + context->originX, sy = y + context->originY;
    if (!Inside(*context, sx, sy)) return CLR_INVALID;
    const std::uint32_t pixel = PixelFromColour(colour);
    Surface& target = context->Target();
    // The surface is told of the access before the row is touched, and the drawn pixel is noted
    // after the store.
    target.Ready(IntRect{sx, sy, sx + 1, sy + 1}, SurfaceKeeper::Use::Replace);
    target.Row(sy)[sx] = pixel;
    context->NoteDrawn(IntRect{sx, sy, sx + 1, sy + 1});
    // Answers the colour as stored, so a palette-relative flag in the argument does not come back.
    return ColorRefFromPixel(pixel);
}

COLORREF GetPixel(HDC dc, int x, int y) {
    DeviceContext* context = FindDC(dc);
    if (!context) return CLR_INVALID;
    const int sx = x + context->originX, sy = y + context->originY;
    if (!Inside(*context, sx, sy)) return CLR_INVALID;
    Surface& target = context->Target();
    // Announced as Read because the old pixel is needed, and nothing is noted as drawn.
    target.Ready(IntRect{sx, sy, sx + 1, sy + 1}, SurfaceKeeper::Use::Read);
    return ColorRefFromPixel(target.Row(sy)[sx]);
}
