#include "tools/cardart/court_picture.h"

#include "tools/cardart/index_glyphs.h"
#include "tools/cardart/piece_sizes.h"

namespace cardart {

Image DrawCourtPicture(Series series, int rank, Suit suit) {
    const Size size = CourtPictureSize(series);
    Image picture(size.w, size.h);
    picture.FrameRect(0, 0, size.w, size.h, kBlack);
    const Image letter = DrawIndexGlyph(series, 10 + rank, SuitColour(suit));
    picture.Paste(letter, size.w / 2 - letter.Width() / 2, size.h / 2 - letter.Height() / 2);
    const Image symbol = DrawSuitSymbol(suit, size.w / 4, size.w / 4);
    picture.Paste(symbol, size.w / 2 - symbol.Width() / 2, size.h / 2 + letter.Height() / 2 + 1);
    return picture;
}

} // namespace cardart
