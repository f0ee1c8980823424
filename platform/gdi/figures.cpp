// Rectangles, rounded rectangles and ellipses: filled with the brush and outlined with the pen
// centred on the outline. Each row of a figure is split into disjoint spans, so every pixel is
// painted once and an inverting outline drawn twice gives the pixels back.
#include <algorithm>
#include <cmath>

#include "platform/gdi/raster.h"

using namespace platform;
using namespace platform::gdi;

namespace {

// A box with elliptic corners (corner sizes 0 give a plain rectangle, the full box an
// ellipse). Pixels whose centres fall inside belong to it.
struct RoundBox {
    int left, top, right, bottom;
    int cornerWidth, cornerHeight;

    bool Empty() const { return right <= left || bottom <= top; }

    // The pixels [x0, x1) of row y inside the figure; false if none.
    bool Row(int y, int& x0, int& x1) const {
        if (Empty() || y < top || y >= bottom) return false;
        const double rx = std::min(cornerWidth, right - left) / 2.0;
        const double ry = std::min(cornerHeight, bottom - top) / 2.0;
        const double centreTop = top + ry, centreBottom = bottom - ry;
        const double py = y + 0.5;
        double dy = 0;
        if (py < centreTop) dy = centreTop - py;
        if (py > centreBottom) dy = py - centreBottom;
        double halfWidth = rx;
        if (dy > 0) {
            if (ry <= 0) return false;
            const double t = 1.0 - (dy / ry) * (dy / ry);
            if (t < 0) return false;
            halfWidth = rx * std::sqrt(t);
        }
        x0 = static_cast<int>(std::ceil(left + rx - halfWidth - 0.5));
        x1 = static_cast<int>(std::floor(right - rx + halfWidth - 0.5)) + 1;
        return x1 > x0;
    }
};

// The pixels of row y whose four neighbours are all in the figure: what a one-pixel outline
// leaves inside.
bool InteriorRow(const RoundBox& box, int y, int& x0, int& x1) {
    int a0, a1, b0, b1, c0, c1;
    if (!box.Row(y - 1, a0, a1) || !box.Row(y, b0, b1) || !box.Row(y + 1, c0, c1)) return false;
    x0 = std::max({a0, b0 + 1, c0});
    x1 = std::min({a1, b1 - 1, c1});
    return x1 > x0;
}

void DrawFigure(DeviceContext& dc, int left, int top, int right, int bottom, int cornerWidth,
                int cornerHeight) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    const PenObject& pen = CurrentPen(dc);
    const Ink penInk = PenInk(dc, pen);
    const Ink brushInk = BrushInk(dc, CurrentBrush(dc));
    const IntRect box = ToSurface(dc, left, top, right, bottom);

    if (pen.style == PS_NULL) {
        // Without an outline the platform fills one pixel less to the right and bottom.
        const RoundBox fill{box.left, box.top, box.right - 1, box.bottom - 1, cornerWidth,
                            cornerHeight};
        for (int y = fill.top; y < fill.bottom; ++y) {
            int x0, x1;
            if (fill.Row(y, x0, x1)) FillSpan(dc, y, x0, x1, brushInk);
        }
        return;
    }

    const int width = pen.width;
    const int half = pen.style == PS_INSIDEFRAME ? 0 : width / 2;
    const auto grow = [](int corner, int by) { return corner > 0 ? std::max(0, corner + by) : 0; };
    const RoundBox outer{box.left - half, box.top - half, box.right + half, box.bottom + half,
                         grow(cornerWidth, 2 * half), grow(cornerHeight, 2 * half)};
    const RoundBox inner{outer.left + width, outer.top + width, outer.right - width,
                         outer.bottom - width, grow(outer.cornerWidth, -2 * width),
                         grow(outer.cornerHeight, -2 * width)};
    // Rows repeat all down the straight sides, so each run of equal rows is filled as one
    // rectangle: a card-sized rounded rectangle takes a handful of fills, not hundreds.
    struct Band {
        int o0 = 0, i0 = 0, i1 = 0, o1 = 0;
        bool inside = false;
        bool operator==(const Band&) const = default;
    };
    const auto fillBand = [&](const Band& b, int y0, int y1) {
        if (!b.inside) {
            FillArea(dc, IntRect{b.o0, y0, b.o1, y1}, penInk);
            return;
        }
        FillArea(dc, IntRect{b.o0, y0, b.i0, y1}, penInk);
        FillArea(dc, IntRect{b.i0, y0, b.i1, y1}, brushInk);
        FillArea(dc, IntRect{b.i1, y0, b.o1, y1}, penInk);
    };
    Band pending;
    int pendingTop = outer.top;
    bool havePending = false;
    for (int y = outer.top; y < outer.bottom; ++y) {
        int o0, o1, i0, i1;
        Band band;
        bool rowDrawn = outer.Row(y, o0, o1);
        if (rowDrawn) {
            band.inside = width == 1 ? InteriorRow(outer, y, i0, i1) : inner.Row(y, i0, i1);
            band.o0 = o0;
            band.o1 = o1;
            if (band.inside) {
                band.i0 = std::clamp(i0, o0, o1);
                band.i1 = std::clamp(i1, band.i0, o1);
            }
        }
        if (havePending && (!rowDrawn || !(band == pending))) {
            fillBand(pending, pendingTop, y);
            havePending = false;
        }
        if (rowDrawn && !havePending) {
            pending = band;
            pendingTop = y;
            havePending = true;
        }
    }
    if (havePending) fillBand(pending, pendingTop, outer.bottom);
}

} // namespace

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    DeviceContext* context = FindDC(dc);
    if (!context) return FALSE;
    DrawFigure(*context, left, top, right, bottom, 0, 0);
    return TRUE;
}

BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int ellipseWidth,
               int ellipseHeight) {
    DeviceContext* context = FindDC(dc);
    if (!context) return FALSE;
    DrawFigure(*context, left, top, right, bottom, std::abs(ellipseWidth), std::abs(ellipseHeight));
    return TRUE;
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
    DeviceContext* context = FindDC(dc);
    if (!context) return FALSE;
    DrawFigure(*context, left, top, right, bottom, std::abs(right - left), std::abs(bottom - top));
    return TRUE;
}
