// The Ace of Spades' own picture: a large ornamented spade in place of the single pip.
#pragma once

#include "tools/cardart/image.h"
#include "tools/cardart/series.h"

namespace cardart {

Image DrawAceOfSpades(Series series);

} // namespace cardart
