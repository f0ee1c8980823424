// The program icon: a fanned pair of playing cards, drawn at any square size with soft edges
// against a transparent background.
#pragma once

#include "tools/cardart/image.h"

namespace cardart {

Image DrawCardIcon(int size);

} // namespace cardart
