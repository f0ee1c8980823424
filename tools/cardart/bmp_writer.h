// Writes pictures as uncompressed Windows bitmaps, the format the resource compiler embeds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/cardart/image.h"

namespace cardart {

// 24 bits per pixel, bottom-up rows; the alpha byte is dropped.
std::vector<std::uint8_t> EncodeBmp24(const Image& image);
// The same pixels in as few bits as they allow: 4 or 8 bits per pixel with a colour table of
// the colours used, in order of first use from the bottom row; 24 with more than 256 colours.
std::vector<std::uint8_t> EncodeBmpIndexed(const Image& image);
// 32 bits per pixel with the alpha byte kept, as icons need it.
std::vector<std::uint8_t> EncodeBmp32(const Image& image);

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

} // namespace cardart
