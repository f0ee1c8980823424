/*
 * Estimates how much of a pixel a shape covers by testing a grid of sample points, and uses that
 * share to blend or stamp a colour into a picture. PaintShape clips the shape's box to the picture
 * and asks Coverage about each pixel left.
 */
#include "tools/cardart/coverage.h"

#include <algorithm>
#include <cmath>

namespace cardart {

namespace {

// 8 x 8 samples give 65 coverage levels, more than the eye can tell apart on a pip edge.
constexpr int kSamples = 8;

} // namespace

double Coverage(const Box& box, const ShapeTest& inside, int px, int py) {
    int hits = 0;
    for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
            // Samples sit in the middle of their sub-cells: for px = 3 they run from 3.0625 to
            // 3.9375.
            const double x = px + (sx + 0.5) / kSamples;
            const double y = py + (sy + 0.5) / kSamples;
            if (inside((x - box.x) / box.w, (y - box.y) / box.h)) ++hits;
        }
    }
    return static_cast<double>(hits) / (kSamples * kSamples);
}

void PaintShape(Image& image, const Box& box, const ShapeTest& inside, Colour colour,
                Edges edges) {
    // Floor and ceil widen the box to whole pixels so that partly covered ones are sampled too;
    // the clamps matter because At has no bounds check.
    const int left = std::max(0, static_cast<int>(std::floor(box.x)));
    const int top = std::max(0, static_cast<int>(std::floor(box.y)));
    const int right = std::min(image.Width(), static_cast<int>(std::ceil(box.x + box.w)));
    const int bottom = std::min(image.Height(), static_cast<int>(std::ceil(box.y + box.h)));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            double c = Coverage(box, inside, x, y);
            // Exactly half counts: 32 hits of 64 paint the pixel in full.
            if (edges == Edges::Crisp) c = c >= 0.5 ? 1.0 : 0.0;
            if (c > 0) image.Set(x, y, Mix(image.At(x, y), colour, c));
        }
    }
}

} // namespace cardart
