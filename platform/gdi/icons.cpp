// Icons: colour pixels with one coverage byte each, drawn blended over the destination.
#include "platform/base/handle_table.h"
#include "platform/gdi/bitmaps.h"
#include "platform/gdi.h"
#include "platform/gdi/raster.h"

namespace platform {

namespace {

struct IconObject {
    Surface pixels;
    std::vector<std::uint8_t> alpha;
};

// Outlives every static object that may still release a handle at exit.
HandleTable<IconObject>& Icons() { return LastingHandleTable<IconObject>(); }

} // namespace

HICON MakeIconHandle(Surface pixels, std::vector<std::uint8_t> alpha) {
    if (pixels.width <= 0 || pixels.height <= 0) return HICON();
    // Coverage that does not match the pixels is taken as fully opaque rather than misread.
    if (alpha.size() != pixels.pixels.size()) alpha.assign(pixels.pixels.size(), 255);
    return HICON(Icons().Add(std::make_unique<IconObject>(IconObject{std::move(pixels),
                                                                     std::move(alpha)})));
}

const Surface* IconSurface(HICON icon, const std::vector<std::uint8_t>** alpha) {
    IconObject* found = Icons().Get(icon.value);
    if (!found) return nullptr;
    if (alpha) *alpha = &found->alpha;
    return &found->pixels;
}

} // namespace platform

using namespace platform;

BOOL DestroyIcon(HICON icon) { return Icons().Remove(icon.value) ? TRUE : FALSE; }

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
    gdi::DeviceContext* context = gdi::FindDC(dc);
    IconObject* found = Icons().Get(icon.value);
    if (!context || !found) return FALSE;
    const Surface& src = found->pixels;
    const int left = x + context->originX, top = y + context->originY;
    gdi::ForEachClipped(*context, IntRect{left, top, left + src.width, top + src.height},
                        [&](Surface& target, const IntRect& r) {
        for (int py = r.top; py < r.bottom; ++py) {
            std::uint32_t* d = target.Row(py);
            const std::uint32_t* s = src.Row(py - top);
            const std::uint8_t* a = found->alpha.data() + static_cast<std::size_t>(py - top) * src.width;
            for (int px = r.left; px < r.right; ++px)
                d[px] = gdi::Blend(d[px], s[px - left], a[px - left]);
        }
    });
    return TRUE;
}
