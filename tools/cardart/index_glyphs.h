// The rank letters and numbers printed in the card corners, one hand-drawn set per size. Every
// glyph of a size is as tall as its Ace; only the Large "10" needs an extra column.
#pragma once

#include "tools/cardart/image.h"
#include "tools/cardart/pixel_art.h"
#include "tools/cardart/series.h"

namespace cardart {

// pip runs 0 (Ace) .. 12 (King).
const PixelRows& SmallIndexRows(int pip);
const PixelRows& MediumIndexRows(int pip);
const PixelRows& LargeIndexRows(int pip);

Image DrawIndexGlyph(Series series, int pip, Colour ink);

} // namespace cardart
