// Bitmap objects: made from decoded pixels, made blank for a context, made from bits.
#include "platform/gdi/bitmaps.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/window_dc.h"

namespace platform {

namespace {
// Keeps a mistaken size from asking for gigabytes.
constexpr long long kMaxPixels = 1LL << 26;

// The product is taken in 64 bits because two large int sizes could overflow: 65536 x 65536 is
// 2^32. An area of 8192 x 8192 is exactly 2^26 and still passes.
bool SizeAllowed(int width, int height) {
    return width > 0 && height > 0 && static_cast<long long>(width) * height <= kMaxPixels;
}
} // namespace

// The size is tested here too, since a surface can arrive without having gone through either
// Create function below.
HBITMAP MakeBitmapHandle(Surface pixels) {
    if (!SizeAllowed(pixels.width, pixels.height)) return HBITMAP();
    return HBITMAP(gdi::AddObject({gdi::BitmapObject{std::move(pixels)}}));
}

// The result points into the bitmap object itself, so it must not be kept beyond the object's
// life.
const Surface* BitmapSurface(HBITMAP bitmap) {
    gdi::BitmapObject* found = gdi::FindBitmap(bitmap);
    return found ? &found->surface : nullptr;
}

} // namespace platform

using namespace platform;

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
    if (!SizeAllowed(width, height)) return HBITMAP();
    return MakeBitmapHandle(Surface(width, height));
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    if (!SizeAllowed(width, height) || planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 32))
        return HBITMAP();
    Surface surface(width, height);
    if (bits && bitsPerPixel == 32) {
        const auto* source = static_cast<const std::uint32_t*>(bits);
        // 32-bit rows have no padding, so the source runs as one array alongside the surface; the
        // top byte is dropped.
        for (std::size_t i = 0; i < surface.pixels.size(); ++i)
            surface.pixels[i] = source[i] & 0x00FFFFFFu;
    } else if (bits) {
        const auto* source = static_cast<const std::uint8_t*>(bits);
        // 1-bit rows are padded to whole 16-bit words: a width of 17 gives (32 / 16) * 2 = 4
        // bytes.
        const int stride = ((width + 15) / 16) * 2;
        for (int y = 0; y < height; ++y) {
            const std::uint8_t* row = source + static_cast<std::size_t>(y) * stride;
            // The leftmost pixel is the highest bit of its byte: x = 10 tests byte 1 with 0x80 >>
            // 2 = 0x20.
            for (int x = 0; x < width; ++x)
                surface.Row(y)[x] = (row[x >> 3] & (0x80 >> (x & 7))) ? 0xFFFFFFu : 0u;
        }
    }
    return MakeBitmapHandle(std::move(surface));
}
