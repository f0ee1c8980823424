// Hand-placed pixel pictures written as rows of text: '#' is ink, anything else is paper.
#pragma once

#include <vector>

#include "tools/cardart/image.h"

namespace cardart {

using PixelRows = std::vector<const char*>;

Image FromPixelRows(const PixelRows& rows, Colour ink);

} // namespace cardart
