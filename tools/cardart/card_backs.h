// Card backs: the two finished back designs kept as a fallback, and the small pattern the
// composer tiles into the back it generates for each size.
#pragma once

#include "tools/cardart/image.h"
#include "tools/cardart/series.h"

namespace cardart {

// design 1: red lattice; design 2: blue diamonds.
Image DrawBackDesign(Series series, int design);

// 8 x 8, one-pixel red and white checks with red at the top-left corner.
Image DrawBackPattern();

} // namespace cardart
