#include "tools/cardart/court_picture.h"

#include "tools/cardart/court_figures.h"
#include "tools/cardart/piece_sizes.h"

namespace cardart {

namespace {

constexpr Colour kCourtRed = 0xFFE00000;
constexpr Colour kDeepBlue = 0xFF1838C8;
constexpr Colour kGold = 0xFFFFD000;

CourtPalette PaletteFor(Suit suit) {
    switch (suit) {
    case Suit::Clubs: return {kDeepBlue, kCourtRed, kGold, kGold};
    case Suit::Diamonds: return {kCourtRed, kGold, kDeepBlue, kGold};
    case Suit::Hearts: return {kCourtRed, kDeepBlue, kGold, kGold};
    case Suit::Spades: return {kBlack, kGold, kCourtRed, kBlack};
    }
    return {kDeepBlue, kCourtRed, kGold, kGold};
}

} // namespace

Image DrawCourtPicture(Series series, int rank, Suit suit) {
    const Size size = CourtPictureSize(series);
    const int middle = size.h / 2;
    Image picture(size.w, size.h);

    CourtScene scene;
    const CourtPalette palette = PaletteFor(suit);
    if (rank == 0) DrawJackHalf(scene, palette);
    if (rank == 1) DrawQueenHalf(scene, palette);
    if (rank == 2) DrawKingHalf(scene, palette);
    scene.Render(picture, 1, 1, size.w - 2, middle - 1);

    // The composer prints the suit pip 2 pixels inside this corner; keep its place blank.
    const Size pip = PipSymbolSize(series, suit);
    picture.FillRect(1, 1, pip.w + 3, pip.h + 3, kWhite);

    // Double-headed: the lower half is the upper half turned round, below a dividing rule.
    const Image turned = picture.Rotated180();
    for (int y = middle + 1; y < size.h; ++y) {
        for (int x = 0; x < size.w; ++x) picture.Set(x, y, turned.At(x, y));
    }
    picture.FillRect(0, middle, size.w, 1, kBlack);
    picture.FrameRect(0, 0, size.w, size.h, kBlack);
    return picture;
}

} // namespace cardart
