// Writes pictures as PNG files (truecolour with alpha) for desktop icons and the contact sheet.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/cardart/image.h"

namespace cardart {

std::vector<std::uint8_t> EncodePng(const Image& image);

} // namespace cardart
