// The face and the shoulders every court figure is built on.
#include "tools/cardart/court_figures.h"

namespace cardart {

namespace {

constexpr Colour kLipRed = 0xFFE00000;

} // namespace

void DrawFace(CourtScene& scene, double cu, double cv, double ru, double rv) {
    scene.Ellipse(cu, cv, ru, rv, kWhite);
    const double eyeV = cv - rv * 0.12;
    scene.Dot(cu - ru * 0.38, eyeV, ru * 0.13, rv * 0.09, kBlack);
    scene.Dot(cu + ru * 0.38, eyeV, ru * 0.13, rv * 0.09, kBlack);
    scene.Stroke({cu + ru * 0.02, eyeV + rv * 0.05}, {cu - ru * 0.08, eyeV + rv * 0.42}, ru * 0.08,
                 kBlack);
    scene.Dot(cu, cv + rv * 0.55, ru * 0.25, rv * 0.07, kLipRed);
}

void DrawShoulders(CourtScene& scene, const CourtPalette& palette) {
    scene.Polygon({{0.04, 1.0}, {0.06, 0.80}, {0.16, 0.68}, {0.34, 0.61}, {0.50, 0.58},
                   {0.76, 0.58}, {0.90, 0.63}, {0.97, 0.72}, {0.98, 1.0}},
                  palette.robe);
    // The second colour takes the figure's left side, as on a printed court card.
    scene.Polygon({{0.64, 0.60}, {0.76, 0.58}, {0.90, 0.63}, {0.97, 0.72}, {0.98, 1.0},
                   {0.66, 1.0}},
                  palette.trim);
    // A yoke over the shoulders and a band down the front, in the accent colour.
    scene.Polygon({{0.06, 0.80}, {0.16, 0.68}, {0.34, 0.61}, {0.50, 0.58}, {0.76, 0.58},
                   {0.90, 0.63}, {0.97, 0.72}, {0.97, 0.79}, {0.88, 0.70}, {0.76, 0.655},
                   {0.50, 0.655}, {0.36, 0.68}, {0.20, 0.75}, {0.08, 0.87}},
                  palette.accent);
    scene.Polygon({{0.55, 0.64}, {0.69, 0.64}, {0.71, 1.0}, {0.53, 1.0}}, palette.accent);
    for (double v : {0.76, 0.87, 0.97}) scene.Dot(0.62, v, 0.025, 0.03, kBlack);
    // A few motifs scattered on the garment.
    for (const Point& p : {Point{0.30, 0.86}, Point{0.44, 0.78}, Point{0.84, 0.86}}) {
        scene.Dot(p.u, p.v, 0.03, 0.035, palette.accent);
    }
}

} // namespace cardart
