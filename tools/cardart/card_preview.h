// Whole cards put together from the pieces the way the program composes them, so that the
// artwork can be judged where it will be seen: on the card, at its real proportions.
#pragma once

#include <map>

#include "tools/cardart/image.h"
#include "tools/cardart/series.h"

namespace cardart {

using PieceImages = std::map<int, Image>;

// pip 0..12 is Ace..King, 13 the Joker; suit 0..3 Clubs, Diamonds, Hearts, Spades.
Image ComposeCard(const PieceImages& pieces, Series series, int pip, int suit);
Image ComposeBack(const PieceImages& pieces, Series series, int design);

// Every card of every size on a green table, magnified.
Image DrawCardPreview(const PieceImages& pieces, int magnification);

} // namespace cardart
