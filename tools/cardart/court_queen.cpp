// The Queen: a coronet on long hair, a necklace, and a flower held up in her hand.
#include "tools/cardart/court_figures.h"

namespace cardart {

void DrawQueenHalf(CourtScene& scene, const CourtPalette& palette) {
    scene.Ellipse(0.62, 0.42, 0.175, 0.25, palette.hair);
    DrawShoulders(scene, palette);

    // A low neckline shows the neck and the necklace on it.
    scene.Polygon({{0.52, 0.58}, {0.72, 0.58}, {0.66, 0.68}, {0.58, 0.68}}, kWhite);
    for (double u : {0.55, 0.59, 0.62, 0.65, 0.69}) {
        scene.Dot(u, 0.60 + (u > 0.62 ? 0.69 - u : u - 0.55) * 0.5, 0.014, 0.018, palette.accent);
    }

    scene.Ellipse(0.62, 0.47, 0.04, 0.08, kWhite);
    DrawFace(scene, 0.62, 0.38, 0.12, 0.155);
    // Hair parted over the forehead.
    scene.Polygon({{0.51, 0.33}, {0.53, 0.25}, {0.62, 0.22}, {0.71, 0.25}, {0.73, 0.33},
                   {0.66, 0.27}, {0.62, 0.29}, {0.58, 0.27}},
                  palette.hair);

    scene.Polygon({{0.51, 0.23}, {0.50, 0.14}, {0.555, 0.17}, {0.585, 0.08}, {0.62, 0.15},
                   {0.655, 0.08}, {0.685, 0.17}, {0.74, 0.14}, {0.73, 0.23}},
                  palette.accent);
    scene.Dot(0.62, 0.20, 0.022, 0.025, kCardRed);

    // The flower: a stem from her hand up to a five-petalled head.
    scene.Stroke({0.30, 0.84}, {0.33, 0.63}, 0.02, kBlack);
    const Colour petal = palette.robe == kCardRed ? palette.trim : kCardRed;
    scene.Ellipse(0.33, 0.585, 0.035, 0.04, petal);
    scene.Ellipse(0.29, 0.615, 0.035, 0.04, petal);
    scene.Ellipse(0.37, 0.615, 0.035, 0.04, petal);
    scene.Ellipse(0.30, 0.655, 0.035, 0.035, petal);
    scene.Ellipse(0.36, 0.655, 0.035, 0.035, petal);
    scene.Dot(0.33, 0.625, 0.02, 0.022, palette.accent);
    scene.Ellipse(0.30, 0.86, 0.06, 0.055, kWhite);
}

} // namespace cardart
