// Lines and polygons. A line leaves out its end point, so a chain of lines touches each
// joint once.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "platform/gdi/raster.h"

using namespace platform;
using namespace platform::gdi;

namespace {

// Calls fn(x, y) for each point from (x0, y0) up to, not including, (x1, y1).
template <class Fn> void WalkLine(int x0, int y0, int x1, int y1, Fn&& fn) {
    // Bresenham's walk in whole numbers: error tracks the drift from the true line, and one pass
    // may step in x, in y or in both. From (0, 0) to (3, 1) it visits (0, 0), (1, 0) and (2, 1).
    // Equal end points visit nothing.
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1, stepY = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    while (x0 != x1 || y0 != y1) {
        fn(x0, y0);
        const int twice = 2 * error;
        if (twice >= dy) { error += dy; x0 += stepX; }
        if (twice <= dx) { error += dx; y0 += stepY; }
    }
}

// Takes logical points and adds the context's origin itself, so LineTo and Polygon must pass
// theirs unshifted.
void DrawLine(DeviceContext& dc, int x0, int y0, int x1, int y1) {
    const PenObject& pen = CurrentPen(dc);
    const Ink ink = PenInk(dc, pen);
    if (ink.kind == Ink::Kind::None) return;
    x0 += dc.originX; x1 += dc.originX;
    y0 += dc.originY; y1 += dc.originY;
    if (pen.width <= 1) {
        WalkLine(x0, y0, x1, y1, [&](int x, int y) { FillSpan(dc, y, x, x + 1, ink); });
        return;
    }
    // A wide pen sweeps a square centred on each point; per row that is one span, and
    // painting the spans once keeps inverting mixes reversible.
    const int half = pen.width / 2;
    // Keyed by surface row, holding the leftmost and rightmost reach of the squares that touch it.
    // The walk moves at most one pixel at a time, so neighbouring squares meet and no gap is
    // hidden inside a span.
    std::map<int, std::pair<int, int>> rows;
    WalkLine(x0, y0, x1, y1, [&](int x, int y) {
        // A width of 3 covers y - 1 to y + 1; an even width leans up and left, so 2 covers y - 1
        // and y.
        for (int row = y - half; row < y - half + pen.width; ++row) {
            auto [it, fresh] = rows.try_emplace(row, x - half, x - half + pen.width);
            if (!fresh) {
                it->second.first = std::min(it->second.first, x - half);
                it->second.second = std::max(it->second.second, x - half + pen.width);
            }
        }
    });
    for (const auto& [row, span] : rows) FillSpan(dc, row, span.first, span.second, ink);
}

} // namespace

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
    DeviceContext* context = FindDC(dc);
    if (!context) return FALSE;
    // The old position is handed out before it is overwritten.
    if (previous) *previous = context->state.position;
    context->state.position = POINT{x, y};
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
    DeviceContext* context = FindDC(dc);
    if (!context) return FALSE;
    const POINT from = context->state.position;
    DrawLine(*context, from.x, from.y, x, y);
    // The position moves to the end point even when the pen draws nothing. That pixel was left
    // out, and the next LineTo begins with it.
    context->state.position = POINT{x, y};
    return TRUE;
}

BOOL Polygon(HDC dc, const POINT* points, int count) {
    DeviceContext* context = FindDC(dc);
    if (!context || !points || count < 2) return FALSE;
    // The interior by the alternate rule, sampled at pixel centres.
    const Ink brush = BrushInk(*context, CurrentBrush(*context));
    // A hollow brush skips the scan, leaving just the outline.
    if (brush.kind != Ink::Kind::None) {
        int top = points[0].y, bottom = points[0].y;
        for (int i = 1; i < count; ++i) {
            top = std::min<int>(top, points[i].y);
            bottom = std::max<int>(bottom, points[i].y);
        }
        std::vector<double> crossings;
        for (int y = top; y < bottom; ++y) {
            const double py = y + 0.5;
            crossings.clear();
            for (int i = 0; i < count; ++i) {
                const POINT a = points[i], b = points[(i + 1) % count];
                // An edge counts when its ends lie on different sides of the row's centre, which
                // also drops horizontal edges and so avoids dividing by zero. The outline is
                // closed, so crossings come in even numbers and pair up once sorted.
                if ((a.y <= py) == (b.y <= py)) continue;
                crossings.push_back(a.x + (py - a.y) * (b.x - a.x) / double(b.y - a.y));
            }
            std::sort(crossings.begin(), crossings.end());
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
                // Both ends round alike, taking pixels whose centres lie from the left crossing up
                // to, not including, the right one. Crossings at 2.0 and 5.0 give pixels 2 to 4,
                // and shapes sharing an edge do not overlap along it.
                const int x0 = static_cast<int>(std::ceil(crossings[i] - 0.5));
                const int x1 = static_cast<int>(std::ceil(crossings[i + 1] - 0.5));
                FillSpan(*context, y + context->originY, x0 + context->originX,
                         x1 + context->originX, brush);
            }
        }
    }
    // The outline goes over the finished interior. The modulo joins the last point to the first,
    // and the context's current position is left untouched.
    for (int i = 0; i < count; ++i) {
        const POINT a = points[i], b = points[(i + 1) % count];
        DrawLine(*context, a.x, a.y, b.x, b.y);
    }
    return TRUE;
}
