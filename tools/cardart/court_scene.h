// A tiny layered drawing for court pictures: flat-coloured shapes, later ones over earlier
// ones, each outlined in black where it lies over something drawn before it. Flat colour with
// ink outlines is what printed court cards look like, and it stays crisp at small sizes.
#pragma once

#include <vector>

#include "tools/cardart/coverage.h"
#include "tools/cardart/image.h"

namespace cardart {

struct Point {
    double u, v;
};

class CourtScene {
public:
    // Shapes are placed in the unit box of the area being drawn.
    void Ellipse(double cu, double cv, double ru, double rv, Colour fill, bool outlined = true);
    void Polygon(std::vector<Point> points, Colour fill, bool outlined = true);
    void Rect(double u0, double v0, double u1, double v1, Colour fill, bool outlined = true);
    // A straight stroke of the given width (in box units across).
    void Segment(Point a, Point b, double width, Colour fill, bool outlined = true);
    // A fine line (a nose, a stem) that keeps at least one pixel at every size.
    void Stroke(Point a, Point b, double width, Colour fill);
    // Small dark details (eyes, jewels) that must not vanish at the smallest size.
    void Dot(double cu, double cv, double ru, double rv, Colour fill);

    // Draws the scene into `area` of `image`, pixels outside the area untouched.
    void Render(Image& image, int x, int y, int w, int h) const;

private:
    struct Layer {
        ShapeTest inside;
        Colour fill;
        bool outlined;
        bool keepSmall;
    };
    int TopLayerAt(double u, double v) const;

    std::vector<Layer> layers_;
};

} // namespace cardart
