#include "tools/cardart/joker.h"

#include "tools/cardart/piece_sizes.h"

namespace cardart {

Image DrawJokerPicture(Series series) {
    const Size size = JokerPictureSize(series);
    Image picture(size.w, size.h);
    picture.FrameRect(0, 0, size.w, size.h, kCardRed);
    return picture;
}

} // namespace cardart
