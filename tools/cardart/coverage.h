// Paints shapes given as inside-tests, sampling each pixel several times so that edges come out
// clean at every card size.
#pragma once

#include <functional>

#include "tools/cardart/image.h"

namespace cardart {

// A shape in its own box: (0, 0) is the box's top-left corner and (1, 1) its bottom-right.
using ShapeTest = std::function<bool(double u, double v)>;

// Where a shape's box lies on the picture, in pixels (fractions allowed).
struct Box {
    double x = 0, y = 0, w = 1, h = 1;
};

enum class Edges {
    Smooth, // partly covered pixels take a blend, which prints as pink or grey on the card
    Crisp,  // a pixel is painted when at least half of it is covered
};

// Fraction of the pixel at (px, py) that lies inside the shape.
double Coverage(const Box& box, const ShapeTest& inside, int px, int py);

void PaintShape(Image& image, const Box& box, const ShapeTest& inside, Colour colour,
                Edges edges);

} // namespace cardart
