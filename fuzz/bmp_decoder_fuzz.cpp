// The bitmap reader against arbitrary bytes: bitmap and icon resources may be damaged, and
// whatever it accepts must be a picture of the size it claims.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/gdi/bitmaps.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::Surface plain;
    const bool read = platform::DecodeBmp(data, size, plain);
    platform::Surface withAlpha;
    std::vector<std::uint8_t> alpha;
    // Asking for the coverage bytes must not change whether the image reads, nor its pixels.
    if (platform::DecodeBmp(data, size, withAlpha, &alpha) != read) std::abort();
    if (!read) return 0;
    if (plain.width <= 0 || plain.height <= 0) std::abort();
    const std::size_t pixels = std::size_t(plain.width) * std::size_t(plain.height);
    if (plain.pixels.size() != pixels) std::abort();
    if (withAlpha.width != plain.width || withAlpha.height != plain.height ||
        withAlpha.pixels != plain.pixels) {
        std::abort();
    }
    if (alpha.size() != pixels) std::abort();
    for (std::uint32_t p : plain.pixels) {
        if (p > 0x00FFFFFFu) std::abort();
    }
    return 0;
}
