// The pixel-level work every drawing call ends in: clipped areas, spans in a colour, a pattern,
// or a destination mix, and blending of coverage.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi_object.h"

namespace platform::gdi {

// Calls fn(surface, part) for each part of `area` (surface coordinates) that the context may
// draw, and notes it as drawn. On a kept surface the parts are cut into the keeper's bands of
// rows, each readied for `use` before it is drawn.
template <class Fn>
void ForEachClipped(DeviceContext& dc, const IntRect& area, Fn&& fn,
                    SurfaceKeeper::Use use = SurfaceKeeper::Use::Change) {
    if (area.Empty()) return;
    Surface& surface = dc.Target();
    for (const IntRect& clip : dc.Clip()) {
        const IntRect part = Intersect(clip, area);
        if (part.Empty()) continue;
        if (!surface.keeper) {
            fn(surface, part);
        } else {
            const int rows = surface.keeper->BandRows();
            for (int top = part.top; top < part.bottom;) {
                const int bottom = std::min(part.bottom, (top / rows + 1) * rows);
                const IntRect slice{part.left, top, part.right, bottom};
                surface.Ready(slice, use);
                fn(surface, slice);
                top = bottom;
            }
        }
        dc.NoteDrawn(part);
    }
}

// dst + (src - dst) * coverage / 255 per channel, rounded.
inline std::uint32_t Blend(std::uint32_t dst, std::uint32_t src, std::uint32_t coverage) {
    if (coverage >= 255) return src;
    if (coverage == 0) return dst;
    const std::uint32_t inverse = 255 - coverage;
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t v =
            ((src >> shift) & 0xFF) * coverage + ((dst >> shift) & 0xFF) * inverse + 128;
        out |= (((v + (v >> 8)) >> 8) & 0xFF) << shift;
    }
    return out;
}

// What a span is painted with: the brush or pen colour under the context's drawing mix.
struct Ink {
    enum class Kind { None, Set, Pattern, Invert, Xor, PatternXor };
    Kind kind = Kind::None;
    std::uint32_t pixel = 0;
    const std::uint32_t* pattern = nullptr; // 8x8
    int patternX = 0, patternY = 0;         // surface position of the pattern's top-left
};

// The brush's ink with the context's drawing mix (and its brush origin for patterns).
Ink BrushInk(DeviceContext& dc, const BrushObject& brush);
// A brush's ink as FillRect uses it: always a plain copy, whatever the drawing mix.
Ink BrushCopyInk(DeviceContext& dc, const BrushObject& brush);
Ink PenInk(DeviceContext& dc, const PenObject& pen);

// A brush handle or a (COLOR_xxx + 1) value; null for neither.
const BrushObject* ResolveBrush(HBRUSH brush);

// Paints a surface rectangle, clipped.
void FillArea(DeviceContext& dc, const IntRect& area, const Ink& ink);
// Paints pixels [x0, x1) of surface row y, clipped.
inline void FillSpan(DeviceContext& dc, int y, int x0, int x1, const Ink& ink) {
    FillArea(dc, IntRect{x0, y, x1, y + 1}, ink);
}

// A logical rectangle moved to surface coordinates.
inline IntRect ToSurface(const DeviceContext& dc, int left, int top, int right, int bottom) {
    return IntRect{left + dc.originX, top + dc.originY, right + dc.originX,
                   bottom + dc.originY};
}

} // namespace platform::gdi
