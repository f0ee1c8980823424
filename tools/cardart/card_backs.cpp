/*
 * Draws the card backs pixel by pixel, with no picture files behind them. A design starts with the
 * rim, which paints the whole image and hands back the rectangle left inside; a lattice or diamond
 * fill then covers only that rectangle. Both fills measure from its centre, so the design follows
 * whatever size the series has. The small pattern tile is made on its own, without a rim.
 */
#include "tools/cardart/card_backs.h"

#include <cstdlib>

#include "tools/cardart/piece_sizes.h"

namespace cardart {

namespace {

constexpr Colour kBackRed = 0xFFFF0000;
constexpr Colour kBackBlue = 0xFF0000A8;
constexpr Colour kPaleBlue = 0xFF7090FF;

// A coloured rim, a white rule inside it, and the field the design fills; returns the field.
struct Field {
    int x, y, w, h;
};

Field DrawRim(Image& back, Colour colour) {
    back.FillRect(0, 0, back.Width(), back.Height(), colour);
    back.FrameRect(2, 2, back.Width() - 4, back.Height() - 4, kWhite);
    // Two pixels of rim and one of white rule on each side take 3 from every edge, 6 from each
    // dimension.
    return Field{3, 3, back.Width() - 6, back.Height() - 6};
}

void DrawLattice(Image& back, const Field& field) {
    back.FillRect(field.x, field.y, field.w, field.h, kWhite);
    const int cx = field.x + field.w / 2;
    const int cy = field.y + field.h / 2;
    for (int y = field.y; y < field.y + field.h; ++y) {
        for (int x = field.x; x < field.x + field.w; ++x) {
            // Lines counted from the centre keep the lattice symmetric on every size.
            const int dx = x - cx, dy = y - cy;
            // Left of or above the centre the sums go negative, and C++ remainders keep the sign:
            // -1 % 4 is -1. Adding 4 and reducing again gives 3, so the spacing holds across the
            // centre.
            const bool onLine = ((dx + dy) % 4 + 4) % 4 == 0 || ((dx - dy) % 4 + 4) % 4 == 0;
            if (onLine) back.Set(x, y, kBackRed);
        }
    }
}

void DrawDiamonds(Image& back, const Field& field) {
    back.FillRect(field.x, field.y, field.w, field.h, kBackBlue);
    const int cx = field.x + field.w / 2;
    const int cy = field.y + field.h / 2;
    constexpr int cell = 6;
    for (int y = field.y; y < field.y + field.h; ++y) {
        for (int x = field.x; x < field.x + field.w; ++x) {
            const int dx = ((x - cx) % cell + cell) % cell;
            const int dy = ((y - cy) % cell + cell) % cell;
            // Steps from the middle of the cell at (3, 3), sideways plus up or down. A distance of
            // 3 traces the white diamond, as at (0, 3) or (1, 2), and 0 is the single pale dot.
            const int ring = std::abs(dx - cell / 2) + std::abs(dy - cell / 2);
            if (ring == cell / 2) back.Set(x, y, kWhite);
            else if (ring == 0) back.Set(x, y, kPaleBlue);
        }
    }
}

} // namespace

Image DrawBackDesign(Series series, int design) {
    const Size size = BackDesignSize(series);
    Image back(size.w, size.h);
    // Any number other than 2 gives the red lattice.
    if (design == 2) {
        DrawDiamonds(back, DrawRim(back, kBackBlue));
    } else {
        DrawLattice(back, DrawRim(back, kBackRed));
    }
    return back;
}

Image DrawBackPattern() {
    Image pattern(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Red falls where x + y is even. The side of 8 is even too, so the checks carry on
            // unbroken when the tile repeats.
            if ((x + y) % 2 == 0) pattern.Set(x, y, kBackRed);
        }
    }
    return pattern;
}

} // namespace cardart
