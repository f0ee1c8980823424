// The Jack: a young face with curled hair, a feathered cap, a ruff and a halberd.
#include "tools/cardart/court_figures.h"

namespace cardart {

void DrawJackHalf(CourtScene& scene, const CourtPalette& palette) {
    // The halberd's shaft and blade stand behind his shoulder.
    scene.Segment({0.90, 0.12}, {0.90, 1.0}, 0.035, palette.accent);
    scene.Polygon({{0.90, 0.14}, {0.98, 0.10}, {0.99, 0.20}, {0.98, 0.30}, {0.90, 0.26}},
                  kWhite);
    scene.Polygon({{0.88, 0.14}, {0.90, 0.02}, {0.92, 0.14}}, kWhite);

    scene.Ellipse(0.51, 0.40, 0.05, 0.07, palette.hair);
    scene.Ellipse(0.73, 0.40, 0.05, 0.07, palette.hair);
    DrawShoulders(scene, palette);

    // A pleated ruff round the neck.
    std::vector<Point> ruff;
    for (int i = 0; i <= 8; ++i) {
        const double u = 0.47 + i * 0.0375;
        ruff.push_back({u, i % 2 == 0 ? 0.55 : 0.58});
    }
    for (int i = 8; i >= 0; --i) {
        const double u = 0.47 + i * 0.0375;
        ruff.push_back({u, i % 2 == 0 ? 0.66 : 0.63});
    }
    scene.Polygon(ruff, kWhite);

    DrawFace(scene, 0.62, 0.39, 0.12, 0.15);
    // Fringe and curls under the cap.
    scene.Polygon({{0.515, 0.33}, {0.53, 0.26}, {0.71, 0.26}, {0.725, 0.33}, {0.68, 0.29},
                   {0.62, 0.30}, {0.56, 0.29}},
                  palette.hair);

    // The cap: a soft crown, a band, and a feather sweeping back.
    scene.Polygon({{0.70, 0.19}, {0.80, 0.07}, {0.90, 0.03}, {0.84, 0.12}, {0.76, 0.22}},
                  palette.accent);
    scene.Ellipse(0.61, 0.19, 0.15, 0.08, palette.trim);
    scene.Rect(0.48, 0.21, 0.76, 0.26, palette.accent);
    scene.Dot(0.62, 0.235, 0.02, 0.02, kBlack);

    // Hand on the shaft, and a purse at his belt on the other side.
    scene.Ellipse(0.90, 0.80, 0.05, 0.05, kWhite);
    scene.Ellipse(0.26, 0.85, 0.07, 0.08, palette.accent);
    scene.Stroke({0.26, 0.77}, {0.30, 0.68}, 0.02, kBlack);
}

} // namespace cardart
