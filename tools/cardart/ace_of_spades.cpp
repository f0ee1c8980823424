#include "tools/cardart/ace_of_spades.h"

#include "tools/cardart/piece_sizes.h"
#include "tools/cardart/suit_shapes.h"

namespace cardart {

Image DrawAceOfSpades(Series series) {
    const Size size = AceOfSpadesSize(series);
    Image picture(size.w, size.h);
    PaintShape(picture, Box{0, size.h * 0.2, static_cast<double>(size.w), size.h * 0.6},
               SuitShape(Suit::Spades), kBlack, Edges::Smooth);
    return picture;
}

} // namespace cardart
