/*
 * Stores shapes as inside tests in drawing order and turns them into hard-edged pixels. The shape
 * methods append layers, and a layer's index is its height in the stack. Render first samples the
 * layers through TopLayerAt to give each pixel one owner, then colours the pixels by comparing
 * neighbouring owners. That second pass looks right and down as well as left and up, so it cannot
 * start until all owners are known.
 */
#include "tools/cardart/court_scene.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace cardart {

namespace {

constexpr int kSamples = 4;
constexpr int kNothing = -1;

// Even-odd rule: each edge crossed to the right of the point flips the answer, and the last point
// joins back to the first. Comparing with > on both ends counts a shared vertex once and skips
// level edges, which would otherwise divide by zero.
bool InPolygon(const std::vector<Point>& points, double u, double v) {
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Point& a = points[i];
        const Point& b = points[j];
        if ((a.v > v) != (b.v > v) && u < (b.u - a.u) * (v - a.v) / (b.v - a.v) + a.u) {
            inside = !inside;
        }
    }
    return inside;
}

} // namespace

void CourtScene::Ellipse(double cu, double cv, double ru, double rv, Colour fill, bool outlined) {
    // The test captures its numbers by value, since it runs later in Render, after the arguments
    // are gone.
    layers_.push_back({[=](double u, double v) {
                           const double du = (u - cu) / ru, dv = (v - cv) / rv;
                           return du * du + dv * dv <= 1.0;
                       },
                       fill, outlined, false});
}

void CourtScene::Polygon(std::vector<Point> points, Colour fill, bool outlined) {
    layers_.push_back(
        {[points = std::move(points)](double u, double v) { return InPolygon(points, u, v); }, fill,
         outlined, false});
}

void CourtScene::Rect(double u0, double v0, double u1, double v1, Colour fill, bool outlined) {
    layers_.push_back({[=](double u, double v) { return u >= u0 && u <= u1 && v >= v0 && v <= v1; },
                       fill, outlined, false});
}

// The two ends must differ, because their squared distance is a divisor. Clamping t to the ends
// gives the stroke rounded tips.
void CourtScene::Segment(Point a, Point b, double width, Colour fill, bool outlined) {
    layers_.push_back({[=](double u, double v) {
                           const double du = b.u - a.u, dv = b.v - a.v;
                           const double length2 = du * du + dv * dv;
                           double t = ((u - a.u) * du + (v - a.v) * dv) / length2;
                           t = std::clamp(t, 0.0, 1.0);
                           const double eu = u - (a.u + t * du), ev = v - (a.v + t * dv);
                           return std::sqrt(eu * eu + ev * ev) <= width / 2;
                       },
                       fill, outlined, false});
}

void CourtScene::Stroke(Point a, Point b, double width, Colour fill) {
    Segment(a, b, width, fill, false);
    // Relies on Segment having just appended its layer, so back() is that one.
    layers_.back().keepSmall = true;
}

void CourtScene::Dot(double cu, double cv, double ru, double rv, Colour fill) {
    Ellipse(cu, cv, ru, rv, fill, false);
    layers_.back().keepSmall = true;
}

int CourtScene::TopLayerAt(double u, double v) const {
    for (int i = static_cast<int>(layers_.size()) - 1; i >= 0; --i) {
        if (layers_[i].inside(u, v)) return i;
    }
    return kNothing;
}

void CourtScene::Render(Image& image, int x, int y, int w, int h) const {
    // Each pixel takes the layer that covers most of it, so edges stay hard; a small detail
    // wins its pixel as soon as it covers a quarter of it.
    std::vector<int> owner(static_cast<std::size_t>(w) * h, kNothing);
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            std::map<int, int> votes;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at the centres of a 4 x 4 grid, at 0.125, 0.375, 0.625 and 0.875
                    // of the pixel.
                    const double u = (px + (sx + 0.5) / kSamples) / w;
                    const double v = (py + (sy + 0.5) / kSamples) / h;
                    ++votes[TopLayerAt(u, v)];
                }
            }
            int best = kNothing, bestVotes = -1;
            for (const auto& [layer, count] : votes) {
                const bool small = layer != kNothing && layers_[layer].keepSmall &&
                                   count * 4 >= kSamples * kSamples;
                if (small) {
                    best = layer;
                    // One more than the 16 possible votes, so no ordinary layer visited later can
                    // win. The map runs in ascending layer order, so a higher small detail still
                    // replaces a lower one.
                    bestVotes = kSamples * kSamples + 1;
                } else if (count > bestVotes || (count == bestVotes && layer > best)) {
                    best = layer;
                    bestVotes = count;
                }
            }
            owner[static_cast<std::size_t>(py) * w + px] = best;
        }
    }
    // Beyond the area counts as more of the same, so the figure is not outlined along the frame.
    constexpr int kSameAsHere = 1 << 30;
    auto ownerAt = [&](int px, int py) {
        if (px < 0 || py < 0 || px >= w || py >= h) return kSameAsHere;
        return owner[static_cast<std::size_t>(py) * w + px];
    };
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            const int layer = ownerAt(px, py);
            // Bare pixels keep what the image already held.
            if (layer == kNothing) continue;
            bool edge = false;
            if (layers_[layer].outlined) {
                // Only the layer on top draws the line, so two shapes never get a double one.
                const int around[4] = {ownerAt(px - 1, py), ownerAt(px + 1, py),
                                       ownerAt(px, py - 1), ownerAt(px, py + 1)};
                // kNothing is below every index, so a shape is also outlined against bare ground.
                // The line takes the shape's own outermost pixels and does not widen it.
                for (int other : around) edge = edge || other < layer;
            }
            image.Set(x + px, y + py, edge ? kBlack : layers_[layer].fill);
        }
    }
}

} // namespace cardart
