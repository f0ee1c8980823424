// The King: crowned and bearded, an ermine collar, a sword upright at his side and a sceptre
// in his other hand.
#include "tools/cardart/court_figures.h"

namespace cardart {

void DrawKingHalf(CourtScene& scene, const CourtPalette& palette) {
    // Sword first, so that the shoulders and hand come in front of its lower part.
    scene.Segment({0.895, 0.10}, {0.895, 0.64}, 0.06, kWhite);
    scene.Polygon({{0.865, 0.10}, {0.895, 0.03}, {0.925, 0.10}}, kWhite);
    scene.Rect(0.83, 0.60, 0.96, 0.65, palette.accent);

    scene.Ellipse(0.62, 0.35, 0.15, 0.18, palette.hair);
    DrawShoulders(scene, palette);

    // Ermine collar: white fur with black tails.
    scene.Polygon({{0.42, 0.60}, {0.50, 0.55}, {0.76, 0.55}, {0.84, 0.61}, {0.76, 0.68},
                   {0.62, 0.70}, {0.48, 0.68}},
                  kWhite);
    for (double u : {0.50, 0.60, 0.70, 0.78}) scene.Dot(u, 0.63, 0.016, 0.022, kBlack);

    DrawFace(scene, 0.62, 0.37, 0.13, 0.16);
    // Beard and moustache over the lower face.
    scene.Polygon({{0.51, 0.40}, {0.56, 0.45}, {0.68, 0.45}, {0.73, 0.40}, {0.72, 0.50},
                   {0.62, 0.59}, {0.52, 0.50}},
                  palette.hair);
    scene.Polygon({{0.555, 0.43}, {0.62, 0.41}, {0.685, 0.43}, {0.62, 0.45}}, palette.hair);

    // Crown with three points and jewels on its band.
    scene.Polygon({{0.49, 0.22}, {0.49, 0.07}, {0.545, 0.13}, {0.585, 0.02}, {0.62, 0.12},
                   {0.655, 0.02}, {0.695, 0.13}, {0.75, 0.07}, {0.75, 0.22}},
                  palette.accent);
    scene.Dot(0.62, 0.18, 0.025, 0.03, palette.robe == kBlack ? palette.trim : palette.robe);
    scene.Dot(0.54, 0.18, 0.02, 0.025, kBlack);
    scene.Dot(0.70, 0.18, 0.02, 0.025, kBlack);

    // Hand on the sword's grip.
    scene.Rect(0.88, 0.65, 0.91, 0.72, kBlack, false);
    scene.Ellipse(0.895, 0.76, 0.05, 0.05, kWhite);

    // Sceptre in the other hand, topped with a small orb.
    scene.Segment({0.20, 0.98}, {0.30, 0.60}, 0.035, palette.accent);
    scene.Ellipse(0.305, 0.585, 0.045, 0.05, palette.accent);
    scene.Ellipse(0.24, 0.83, 0.06, 0.055, kWhite);
}

} // namespace cardart
