// The Ace of Spades carries the pack's flourish: a large spade drawn as nested outlines with a
// small spade at its heart, framed in an oval with a finial above and a bead below.
#include "tools/cardart/ace_of_spades.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "tools/cardart/piece_sizes.h"
#include "tools/cardart/suit_shapes.h"

namespace cardart {

namespace {

// The spade outline shrunk towards its own middle by `inset` box units on every side.
ShapeTest InsetSpade(double insetU, double insetV) {
    const ShapeTest spade = SuitShape(Suit::Spades);
    return [=](double u, double v) {
        const double su = (u - insetU) / (1 - 2 * insetU);
        const double sv = (v - insetV) / (1 - 2 * insetV);
        return su >= 0 && su <= 1 && sv >= 0 && sv <= 1 && spade(su, sv);
    };
}

// An oval line just inside the picture's edge, framing the spade like a cameo.
ShapeTest OvalRing(double thicknessU, double thicknessV) {
    return [=](double u, double v) {
        const double du = (u - 0.5) / 0.5, dv = (v - 0.5) / 0.5;
        const double iu = (u - 0.5) / (0.5 - thicknessU), iv = (v - 0.5) / (0.5 - thicknessV);
        return du * du + dv * dv <= 1.0 && iu * iu + iv * iv > 1.0;
    };
}

} // namespace

Image DrawAceOfSpades(Series series) {
    const Size size = AceOfSpadesSize(series);
    const double w = size.w, h = size.h;
    Image picture(size.w, size.h);

    // The spade takes the middle of the picture; the rest is ornament.
    const Box body{w * 0.09, h * 0.15, w * 0.82, h * 0.62};
    const double ring = std::max(1.2, w / 18.0); // the white line inside the spade, in pixels
    PaintShape(picture, body, SuitShape(Suit::Spades), kBlack, Edges::Smooth);
    PaintShape(picture, body, InsetSpade(ring * 1.6 / body.w, ring * 1.6 / body.h), kWhite,
               Edges::Smooth);
    PaintShape(picture, body, InsetSpade(ring * 2.6 / body.w, ring * 2.6 / body.h), kBlack,
               Edges::Smooth);
    // The stem stays solid below the nested outlines.
    const ShapeTest spade = SuitShape(Suit::Spades);
    PaintShape(picture, body, [&](double u, double v) { return v >= 0.8 && spade(u, v); }, kBlack,
               Edges::Smooth);
    if (series != Series::Small) {
        const Box heart{w * 0.36, body.y + body.h * 0.34, w * 0.28, body.h * 0.30};
        PaintShape(picture, heart, SuitShape(Suit::Spades), kWhite, Edges::Smooth);
    }

    // Finial above the point and a bead under the stem, inside an oval frame with a small
    // diamond at each of its four quarters.
    const Box finial{w * 0.40, h * 0.035, w * 0.20, h * 0.09};
    PaintShape(picture, finial, SuitShape(Suit::Spades), kBlack, Edges::Smooth);
    const Box bead{w * 0.42, body.y + body.h + h * 0.02, w * 0.16, h * 0.06};
    PaintShape(picture, bead, SuitShape(Suit::Diamonds), kBlack, Edges::Smooth);
    const double line = std::max(1.2, w / 30.0);
    PaintShape(picture, Box{0, 0, w, h}, OvalRing(line / w, line / h), kBlack, Edges::Smooth);
    const double d = std::max(3.0, w / 9.0);
    for (const auto& [cx, cy] : {std::pair{w / 2, d / 2}, std::pair{w / 2, h - d / 2},
                                 std::pair{d / 2, h / 2}, std::pair{w - d / 2, h / 2}}) {
        PaintShape(picture, Box{cx - d / 2, cy - d * 0.7, d, d * 1.4}, SuitShape(Suit::Diamonds),
                   kBlack, Edges::Smooth);
    }
    return picture;
}

} // namespace cardart
