#include "tools/cardart/card_icon.h"

#include <algorithm>
#include <cmath>

#include "tools/cardart/coverage.h"
#include "tools/cardart/suit_shapes.h"

namespace cardart {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Paints `colour` over the pixel with proper alpha compositing, since the icon's background is
// transparent and a plain blend would leave a dark fringe.
void Over(Image& image, int x, int y, Colour colour, double coverage) {
    if (coverage <= 0) return;
    const Colour under = image.At(x, y);
    const double ao = coverage * ((colour >> 24) & 0xFF) / 255.0;
    const double au = ((under >> 24) & 0xFF) / 255.0;
    const double a = ao + au * (1 - ao);
    Colour result = static_cast<Colour>(std::lround(a * 255)) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const double co = (colour >> shift) & 0xFF;
        const double cu = (under >> shift) & 0xFF;
        const double c = a > 0 ? (co * ao + cu * au * (1 - ao)) / a : 0;
        result |= static_cast<Colour>(std::lround(c)) << shift;
    }
    image.Set(x, y, result);
}

// A card outline centred at (cx, cy) in icon units (0..1), turned by `degrees`.
struct CardShape {
    double cx, cy, halfW, halfH, radius, degrees;

    bool Contains(double x, double y, double inset) const {
        const double a = degrees * kPi / 180;
        const double dx = x - cx, dy = y - cy;
        const double u = std::abs(dx * std::cos(a) + dy * std::sin(a));
        const double v = std::abs(-dx * std::sin(a) + dy * std::cos(a));
        const double hw = halfW - inset, hh = halfH - inset, r = std::max(0.0, radius - inset);
        if (u > hw || v > hh) return false;
        if (u <= hw - r || v <= hh - r) return true;
        const double ex = u - (hw - r), ey = v - (hh - r);
        return ex * ex + ey * ey <= r * r;
    }

    // Maps an icon point into the card's own upright unit box.
    void ToCard(double x, double y, double& u, double& v) const {
        const double a = degrees * kPi / 180;
        const double dx = x - cx, dy = y - cy;
        u = (dx * std::cos(a) + dy * std::sin(a)) / (2 * halfW) + 0.5;
        v = (-dx * std::sin(a) + dy * std::cos(a)) / (2 * halfH) + 0.5;
    }
};

void PaintUnit(Image& icon, const ShapeTest& inside, Colour colour) {
    const double n = icon.Width();
    for (int y = 0; y < icon.Height(); ++y) {
        for (int x = 0; x < icon.Width(); ++x) {
            Over(icon, x, y, colour, Coverage(Box{0, 0, n, n}, inside, x, y));
        }
    }
}

void PaintCard(Image& icon, const CardShape& card, Colour rim, Colour face, double rimWidth) {
    PaintUnit(icon, [&](double x, double y) { return card.Contains(x, y, 0); }, rim);
    PaintUnit(icon, [&](double x, double y) { return card.Contains(x, y, rimWidth); }, face);
}

void PaintSymbol(Image& icon, const CardShape& card, Suit suit, double u0, double v0, double w,
                 double h) {
    const ShapeTest shape = SuitShape(suit);
    PaintUnit(icon, [&](double x, double y) {
        double u, v;
        card.ToCard(x, y, u, v);
        return shape((u - u0) / w, (v - v0) / h);
    }, SuitColour(suit) | 0xFF000000);
}

} // namespace

Image DrawCardIcon(int size) {
    Image icon(size, size, kTransparent);
    // About one pixel of rim on small icons, growing with the size so large ones keep an edge.
    const double rim = std::max(1.0, size / 64.0) / size;
    const CardShape back{0.38, 0.47, 0.25, 0.36, 0.07, -14};
    const CardShape front{0.60, 0.53, 0.25, 0.36, 0.07, 10};
    PaintCard(icon, back, 0xFF303030, 0xFFFFFFFF, rim);
    PaintUnit(icon, [&](double x, double y) { return back.Contains(x, y, rim + 0.04); },
              0xFFD00000);
    PaintCard(icon, front, 0xFF303030, 0xFFFFFFFF, rim);
    PaintSymbol(icon, front, Suit::Spades, 0.18, 0.24, 0.64, 0.52);
    return icon;
}

} // namespace cardart
