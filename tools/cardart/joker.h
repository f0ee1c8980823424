// The Joker: a jester for the middle of the card and the word JOKER down its corners.
#pragma once

#include "tools/cardart/image.h"
#include "tools/cardart/series.h"

namespace cardart {

Image DrawJokerPicture(Series series);
// Upright; the composer's rotated mark is this turned round.
Image DrawJokerMark(Series series);

} // namespace cardart
