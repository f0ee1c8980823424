/*
 * Draws small icons by testing sample points against shapes, which are plain functions answering
 * whether a point lies inside. IconCanvas counts the samples hit in each pixel and blends the
 * colour in by that share, which gives the smooth edges. Each icon is painted from back to front,
 * so the order of the Paint calls decides what covers what. StandardMessageIcon picks the drawing
 * function and keeps the resulting handle in a static table.
 */
#include "platform/ui/message_icons.h"

#include <cmath>
#include <functional>
#include <vector>

#include "platform/gdi/bitmaps.h"
#include "platform/user.h"

namespace platform::ui {
namespace {

constexpr int kSize = 32;
// Gives 16 samples a pixel, so coverage moves in steps of 1/16.
constexpr int kSamples = 4; // per axis, for the edge coverage
constexpr double kPi = 3.14159265358979323846;

using Shape = std::function<bool(double x, double y)>;

// Colour and coverage built up by painting shapes over each other.
class IconCanvas {
public:
    IconCanvas() : pixels_(kSize, kSize, 0), alpha_(kSize * kSize, 0) {}

    void Paint(const Shape& inside, std::uint32_t rgb) {
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                int hits = 0;
                for (int sy = 0; sy < kSamples; ++sy) {
                    for (int sx = 0; sx < kSamples; ++sx) {
                        // Samples sit at the centres of a 4 x 4 grid, at offsets 0.125, 0.375,
                        // 0.625 and 0.875 within the pixel.
                        if (inside(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples)) ++hits;
                    }
                }
                if (hits) Blend(x, y, hits / double(kSamples * kSamples), rgb);
            }
        }
    }

    // Moves both buffers out, so the canvas must not be painted on or used again afterwards.
    HICON Make() { return MakeIconHandle(std::move(pixels_), std::move(alpha_)); }

private:
    // Lays a colour over the pixel, weighting old and new by their alpha. Half coverage of black
    // over opaque white gives under 0.5 and out 1, so each channel becomes 128. Over an empty
    // pixel the colour stays pure and only alpha drops to 128. Coverage must be above 0, or the
    // division by `out` could fail; Paint skips pixels without hits.
    void Blend(int x, int y, double coverage, std::uint32_t rgb) {
        std::uint32_t& pixel = pixels_.Row(y)[x];
        std::uint8_t& a = alpha_[static_cast<std::size_t>(y * kSize + x)];
        const double under = a / 255.0 * (1 - coverage);
        const double out = coverage + under;
        auto channel = [&](int shift) {
            const double top = (rgb >> shift) & 0xFF, bottom = (pixel >> shift) & 0xFF;
            return static_cast<std::uint32_t>(std::lround((top * coverage + bottom * under) / out))
                   << shift;
        };
        pixel = channel(16) | channel(8) | channel(0);
        a = static_cast<std::uint8_t>(std::lround(out * 255));
    }

    Surface pixels_;
    std::vector<std::uint8_t> alpha_;
};

Shape Disc(double cx, double cy, double r) {
    return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

// A stroke of the given width from (x0, y0) to (x1, y1) with round ends.
Shape Stroke(double x0, double y0, double x1, double y1, double width) {
    return [=](double x, double y) {
        const double dx = x1 - x0, dy = y1 - y0;
        const double length2 = dx * dx + dy * dy;
        // t is the nearest position along the line, and clamping it to 0..1 makes the round ends.
        // A stroke of no length becomes a dot.
        double t = length2 > 0 ? ((x - x0) * dx + (y - y0) * dy) / length2 : 0;
        t = t < 0 ? 0 : t > 1 ? 1 : t;
        const double px = x0 + t * dx - x, py = y0 + t * dy - y;
        return px * px + py * py <= width * width / 4;
    };
}

// Part of a ring: angles in degrees, counter-clockwise from the right, screen y down.
Shape Arc(double cx, double cy, double r, double width, double fromDeg, double toDeg) {
    return [=](double x, double y) {
        const double dx = x - cx, dy = cy - y;
        const double d = std::sqrt(dx * dx + dy * dy);
        if (std::fabs(d - r) > width / 2) return false;
        // atan2 answers from -180 to 180, so the angle is raised by full turns until it reaches
        // fromDeg. For an arc from -50 to 180, straight down is -90, becomes 270 and falls
        // outside, while -30 stays and is inside.
        double angle = std::atan2(dy, dx) * 180 / kPi;
        while (angle < fromDeg) angle += 360;
        return angle <= toDeg;
    };
}

// A point is inside when it lies on the same side of all three edges. Accepting both signs lets
// the corners be given in either direction, and points on an edge count as inside.
Shape Triangle(double ax, double ay, double bx, double by, double cx, double cy) {
    return [=](double x, double y) {
        auto side = [&](double x0, double y0, double x1, double y1) {
            return (x1 - x0) * (y - y0) - (y1 - y0) * (x - x0);
        };
        const double s0 = side(ax, ay, bx, by), s1 = side(bx, by, cx, cy), s2 = side(cx, cy, ax, ay);
        return (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
    };
}

// A round badge with a darker rim and a lighter upper half, the base of three icons.
void PaintBadge(IconCanvas& canvas, std::uint32_t rim, std::uint32_t fill, std::uint32_t light) {
    canvas.Paint(Disc(16, 16, 15.5), rim);
    canvas.Paint(Disc(16, 16, 14.2), fill);
    // The light area is where two discs overlap. The second is centred higher, at y 6 with radius
    // 12, so the highlight stops at y 18.
    canvas.Paint([](double x, double y) { return Disc(16, 16, 13)(x, y) && Disc(16, 6, 12)(x, y); },
                 light);
}

HICON MakeStop() {
    IconCanvas canvas;
    PaintBadge(canvas, 0x800000, 0xD42020, 0xE44848);
    canvas.Paint(Stroke(10.5, 10.5, 21.5, 21.5, 4.2), 0xFFFFFF);
    canvas.Paint(Stroke(21.5, 10.5, 10.5, 21.5, 4.2), 0xFFFFFF);
    return canvas.Make();
}

HICON MakeWarning() {
    IconCanvas canvas;
    // The larger dark triangle goes first, and what the yellow one leaves uncovered becomes the
    // border.
    canvas.Paint(Triangle(16, 0.8, 31.4, 29.6, 0.6, 29.6), 0x202020);
    canvas.Paint(Triangle(16, 3.6, 29.0, 28.0, 3.0, 28.0), 0xFFD21E);
    canvas.Paint(Stroke(16, 11, 16, 19.5, 3.6), 0x000000);
    canvas.Paint(Disc(16, 24.2, 2.1), 0x000000);
    return canvas.Make();
}

HICON MakeQuestion() {
    IconCanvas canvas;
    PaintBadge(canvas, 0x10307A, 0x2060D0, 0x3C7CE0);
    canvas.Paint(Arc(16, 12.2, 5.0, 3.6, -50, 180), 0xFFFFFF);
    // Starts where the arc ends: at -50 degrees the arc's centre line is at about (19.2, 16.0).
    // The hook then runs down to the middle and into the short stem.
    canvas.Paint(Stroke(19.2, 16.0, 16, 18.6, 3.6), 0xFFFFFF);
    canvas.Paint(Stroke(16, 18.6, 16, 20.2, 3.6), 0xFFFFFF);
    canvas.Paint(Disc(16, 25, 2.2), 0xFFFFFF);
    return canvas.Make();
}

HICON MakeInformation() {
    IconCanvas canvas;
    PaintBadge(canvas, 0x10307A, 0x2060D0, 0x3C7CE0);
    canvas.Paint(Disc(16, 9, 2.4), 0xFFFFFF);
    canvas.Paint(Stroke(16, 14, 16, 24, 4.0), 0xFFFFFF);
    return canvas.Make();
}

} // namespace

HICON StandardMessageIcon(int which) {
    static HICON made[4];
    int slot;
    HICON (*make)();
    switch (which) {
    case IDI_HAND: slot = 0; make = MakeStop; break;
    case IDI_EXCLAMATION: slot = 1; make = MakeWarning; break;
    case IDI_QUESTION: slot = 2; make = MakeQuestion; break;
    case IDI_ASTERISK: slot = 3; make = MakeInformation; break;
    // Returns before `slot` and `make` are read, as they are set only for the four known icons.
    default: return HICON();
    }
    // A test reset may have emptied the icon table; make the icon again then.
    if (!IconSurface(made[slot])) made[slot] = make();
    return made[slot];
}

} // namespace platform::ui
