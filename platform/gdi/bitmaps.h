// Bitmaps and icons made from decoded pixels, and the image file formats the platform reads
// and writes: BMP in (bitmap and icon resources), PNG out (screenshots).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/surface.h"
#include "platform/types.h"

namespace platform {

// A bitmap object holding these pixels (0 on failure).
HBITMAP MakeBitmapHandle(Surface pixels);
// An icon: colour pixels and one coverage byte per pixel (0 transparent .. 255 opaque).
HICON MakeIconHandle(Surface pixels, std::vector<std::uint8_t> alpha);
// The pixels of an icon (drivers use them for the window icon), or null.
const Surface* IconSurface(HICON icon, const std::vector<std::uint8_t>** alpha = nullptr);

// Decodes a BMP file image (with or without its 14-byte file header) of 1, 4, 8, 24 or 32 bits
// per pixel, bottom-up or top-down. For 32-bit images the fourth byte is kept in `alpha` when
// given (all 255 when the image has none). False for anything damaged or unsupported.
bool DecodeBmp(const std::uint8_t* data, std::size_t size, Surface& out,
               std::vector<std::uint8_t>* alpha = nullptr);

// Writes the surface as an 8-bit RGB PNG file.
bool WritePng(const std::string& path, const Surface& surface);

} // namespace platform
