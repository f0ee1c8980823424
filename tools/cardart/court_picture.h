// Court pictures: a framed, double-headed Jack, Queen or King in the four court colours.
#pragma once

#include "tools/cardart/image.h"
#include "tools/cardart/series.h"
#include "tools/cardart/suit_shapes.h"

namespace cardart {

// rank 0 Jack, 1 Queen, 2 King.
Image DrawCourtPicture(Series series, int rank, Suit suit);

} // namespace cardart
