#include "tools/cardart/suit_shapes.h"

#include <cmath>

namespace cardart {

namespace {

bool InCircle(double u, double v, double cu, double cv, double r) {
    return (u - cu) * (u - cu) + (v - cv) * (v - cv) <= r * r;
}

// Two round lobes over a point, sides bowing outward a little like a drawn heart.
bool Heart(double u, double v) {
    constexpr double lobeRadius = 0.265;
    constexpr double lobeCentre = 0.29;
    if (InCircle(u, v, 0.5 - 0.235, lobeCentre, lobeRadius)) return true;
    if (InCircle(u, v, 0.5 + 0.235, lobeCentre, lobeRadius)) return true;
    if (v < lobeCentre || v > 1.0) return false;
    const double t = (1.0 - v) / (1.0 - lobeCentre);
    const double halfWidth = 0.5 * std::pow(t, 0.8);
    return std::abs(u - 0.5) <= halfWidth;
}

// A stem that flares at its foot, shared by clubs and spades.
bool Stem(double u, double v, double from) {
    if (v < from || v > 1.0) return false;
    const double t = (v - from) / (1.0 - from);
    const double halfWidth = 0.045 + 0.19 * t * t * t;
    return std::abs(u - 0.5) <= halfWidth;
}

bool Spade(double u, double v) {
    constexpr double bodyHeight = 0.80;
    if (v <= bodyHeight && Heart(u, 1.0 - v / bodyHeight)) return true;
    return Stem(u, v, 0.55);
}

bool Club(double u, double v) {
    constexpr double r = 0.235;
    if (InCircle(u, v, 0.5, 0.245, r)) return true;
    if (InCircle(u, v, 0.5 - 0.265, 0.575, r)) return true;
    if (InCircle(u, v, 0.5 + 0.265, 0.575, r)) return true;
    if (InCircle(u, v, 0.5, 0.5, 0.16)) return true;
    return Stem(u, v, 0.5);
}

// Slightly hollow sides keep a diamond from looking like a square turned on its corner.
bool Diamond(double u, double v) {
    const double du = std::abs(u - 0.5) / 0.5;
    const double dv = std::abs(v - 0.5) / 0.5;
    return std::pow(du, 0.92) + std::pow(dv, 0.92) <= 1.0;
}

} // namespace

ShapeTest SuitShape(Suit suit) {
    switch (suit) {
    case Suit::Clubs: return Club;
    case Suit::Diamonds: return Diamond;
    case Suit::Hearts: return Heart;
    case Suit::Spades: return Spade;
    }
    return Heart;
}

Image DrawSuitSymbol(Suit suit, int w, int h) {
    Image symbol(w, h);
    PaintShape(symbol, Box{0, 0, static_cast<double>(w), static_cast<double>(h)}, SuitShape(suit),
               SuitColour(suit), Edges::Smooth);
    return symbol;
}

} // namespace cardart
