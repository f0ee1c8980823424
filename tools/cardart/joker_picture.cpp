// The Joker: a jester in a three-pointed belled cap and a ruff, in motley of the court colours.
#include "tools/cardart/joker.h"

#include "tools/cardart/court_scene.h"
#include "tools/cardart/piece_sizes.h"

namespace cardart {

namespace {

// These shades are separate from the pure court colours in image.h, so a change there does not
// reach the Joker's cap and clothes.
constexpr Colour kRed = 0xFFE00000;
constexpr Colour kBlue = 0xFF1838C8;
constexpr Colour kGold = 0xFFFFD000;

void DrawCap(CourtScene& scene) {
    // Three floppy points, each ending in a bell.
    scene.Polygon({{0.42, 0.17}, {0.22, 0.07}, {0.08, 0.15}, {0.20, 0.14}, {0.34, 0.19},
                   {0.45, 0.25}},
                  kRed);
    // The red point mirrored about the middle: each u becomes 1 - u, so 0.42 turns into 0.58,
    // while v stays the same. Edit the two together to keep the cap even.
    scene.Polygon({{0.58, 0.17}, {0.78, 0.07}, {0.92, 0.15}, {0.80, 0.14}, {0.66, 0.19},
                   {0.55, 0.25}},
                  kBlue);
    scene.Polygon({{0.42, 0.22}, {0.46, 0.08}, {0.50, 0.02}, {0.54, 0.08}, {0.58, 0.22}}, kGold);
    scene.Ellipse(0.08, 0.17, 0.05, 0.028, kGold);
    scene.Ellipse(0.92, 0.17, 0.05, 0.028, kGold);
    scene.Ellipse(0.50, 0.025, 0.05, 0.022, kRed);
    scene.Polygon({{0.34, 0.25}, {0.50, 0.20}, {0.66, 0.25}, {0.64, 0.28}, {0.36, 0.28}}, kRed);
}

void DrawHeadAndRuff(CourtScene& scene) {
    std::vector<Point> ruff;
    constexpr int points = 10;
    for (int i = 0; i <= points; ++i) {
        // Eleven points, 0.056 apart, run from u = 0.22 to 0.78 and zigzag between v = 0.40 and
        // 0.36. With an even number of steps both ends fall on 0.40.
        const double u = 0.22 + i * 0.56 / points;
        ruff.push_back({u, i % 2 == 0 ? 0.40 : 0.36});
    }
    // The outline comes back along the bottom from right to left; swapping these two points would
    // make its sides cross.
    ruff.push_back({0.70, 0.45});
    ruff.push_back({0.30, 0.45});
    scene.Polygon(ruff, kGold);
    scene.Ellipse(0.50, 0.305, 0.15, 0.07, kWhite);
    scene.Dot(0.44, 0.295, 0.025, 0.012, kBlack);
    scene.Dot(0.56, 0.295, 0.025, 0.012, kBlack);
    scene.Dot(0.38, 0.315, 0.03, 0.01, kRed);
    scene.Dot(0.62, 0.315, 0.03, 0.01, kRed);
    // A wide grin.
    scene.Polygon({{0.42, 0.325}, {0.58, 0.325}, {0.54, 0.345}, {0.46, 0.345}}, kRed);
}

void DrawMotley(CourtScene& scene) {
    // Tunic in diamonds of alternating colour.
    scene.Polygon({{0.26, 0.44}, {0.74, 0.44}, {0.80, 0.66}, {0.20, 0.66}}, kRed);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            // Odd rows move right by half a column, 0.0675 being half of 0.135, which sets the
            // diamonds of one row between those of the next.
            const double cu = 0.30 + col * 0.135 + (row % 2) * 0.0675;
            const double cv = 0.48 + row * 0.07;
            // Drops just the last diamond of the middle row, whose centre is at 0.30 + 0.405 +
            // 0.0675 = 0.7725; the other rows end at 0.705.
            if (cu > 0.76) continue;
            // A diamond is 0.10 wide and the columns are 0.135 apart, so neighbours in a row do
            // not touch and the red tunic shows between them.
            scene.Polygon({{cu, cv - 0.03}, {cu + 0.05, cv}, {cu, cv + 0.03}, {cu - 0.05, cv}},
                          (row + col) % 2 ? kGold : kBlue);
        }
    }
    // Arms out to the sides, a bauble stick in one hand.
    scene.Polygon({{0.26, 0.45}, {0.08, 0.56}, {0.10, 0.61}, {0.27, 0.53}}, kBlue);
    scene.Polygon({{0.74, 0.45}, {0.92, 0.56}, {0.90, 0.61}, {0.73, 0.53}}, kGold);
    // The stick, the bauble's head and cap, and the hand holding it are all placed around u =
    // 0.90, so they have to be moved together.
    scene.Segment({0.90, 0.60}, {0.90, 0.36}, 0.04, kBlack, false);
    scene.Ellipse(0.90, 0.34, 0.06, 0.03, kWhite);
    scene.Polygon({{0.84, 0.33}, {0.90, 0.29}, {0.96, 0.33}}, kRed);
    scene.Ellipse(0.09, 0.59, 0.05, 0.025, kWhite);
    scene.Ellipse(0.90, 0.59, 0.05, 0.025, kWhite);
    // Legs of different colours and shoes with curled toes.
    scene.Rect(0.30, 0.66, 0.32 + 0.16, 0.89, kBlue);
    scene.Rect(0.52, 0.66, 0.70, 0.89, kGold);
    scene.Polygon({{0.28, 0.89}, {0.48, 0.89}, {0.48, 0.95}, {0.12, 0.95}, {0.14, 0.91}}, kRed);
    scene.Polygon({{0.52, 0.89}, {0.72, 0.89}, {0.86, 0.91}, {0.88, 0.95}, {0.52, 0.95}}, kRed);
    // The belt straddles v = 0.66, the line where the tunic ends and both legs begin.
    scene.Rect(0.22, 0.64, 0.78, 0.68, kGold);
}

} // namespace

// Collects the whole figure in one scene, using the same 0..1 coordinates for every series; the
// pixel size only comes in at Render. A new card size therefore needs an entry in the size table
// but no new drawing.
Image DrawJokerPicture(Series series) {
    const Size size = JokerPictureSize(series);
    Image picture(size.w, size.h);
    CourtScene scene;
    DrawCap(scene);
    DrawMotley(scene);
    DrawHeadAndRuff(scene);
    scene.Render(picture, 0, 0, size.w, size.h);
    return picture;
}

} // namespace cardart
