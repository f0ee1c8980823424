// Filling clipped areas with the inks of brushes and pens.
#include "platform/gdi/raster.h"

#include <algorithm>
#include <cstring>

namespace platform::gdi {

namespace {

Ink MixedInk(int rop2, Ink copy) {
    Ink ink = copy;
    switch (rop2) {
    case R2_BLACK: ink.kind = Ink::Kind::Set; ink.pixel = 0; break;
    case R2_WHITE: ink.kind = Ink::Kind::Set; ink.pixel = 0xFFFFFF; break;
    case R2_NOT: ink.kind = Ink::Kind::Invert; break;
    case R2_NOP: ink.kind = Ink::Kind::None; break;
    case R2_XORPEN:
        if (copy.kind == Ink::Kind::Set) ink.kind = Ink::Kind::Xor;
        if (copy.kind == Ink::Kind::Pattern) ink.kind = Ink::Kind::PatternXor;
        break;
    default: break; // R2_COPYPEN and the mixes the program never uses draw a plain copy
    }
    return ink;
}

// The row loop of a plain fill stores one pixel at a time; the library's copy moves whole
// vector registers, so the first row is filled and copied down the rest.
void FillSolid(Surface& s, const IntRect& r, std::uint32_t pixel) {
    const int width = r.Width();
    std::uint32_t* first = s.Row(r.top) + r.left;
    std::fill_n(first, width, pixel);
    for (int y = r.top + 1; y < r.bottom; ++y) {
        std::memcpy(s.Row(y) + r.left, first, static_cast<std::size_t>(width) * 4);
    }
}

} // namespace

Ink BrushCopyInk(DeviceContext& dc, const BrushObject& brush) {
    Ink ink;
    switch (brush.style) {
    case BrushStyle::Hollow: ink.kind = Ink::Kind::None; break;
    case BrushStyle::Solid: ink.kind = Ink::Kind::Set; ink.pixel = brush.pixel; break;
    case BrushStyle::Pattern:
        ink.kind = Ink::Kind::Pattern;
        ink.pattern = brush.pattern.data();
        // The brush origin is in device units: the window's client area or the bitmap.
        ink.patternX = dc.originX + dc.state.brushOrigin.x;
        ink.patternY = dc.originY + dc.state.brushOrigin.y;
        break;
    }
    return ink;
}

Ink BrushInk(DeviceContext& dc, const BrushObject& brush) {
    Ink copy = BrushCopyInk(dc, brush);
    return copy.kind == Ink::Kind::None ? copy : MixedInk(dc.state.rop2, copy);
}

Ink PenInk(DeviceContext& dc, const PenObject& pen) {
    Ink copy;
    if (pen.style == PS_NULL) return copy;
    copy.kind = Ink::Kind::Set;
    copy.pixel = pen.pixel;
    return MixedInk(dc.state.rop2, copy);
}

void FillArea(DeviceContext& dc, const IntRect& area, const Ink& ink) {
    if (ink.kind == Ink::Kind::None) return;
    ForEachClipped(dc, area, [&](Surface& s, const IntRect& r) {
        const int width = r.Width();
        switch (ink.kind) {
        case Ink::Kind::Set: FillSolid(s, r, ink.pixel); break;
        case Ink::Kind::Invert:
            for (int y = r.top; y < r.bottom; ++y) {
                std::uint32_t* p = s.Row(y) + r.left;
                for (int x = 0; x < width; ++x) p[x] = ~p[x] & 0x00FFFFFFu;
            }
            break;
        case Ink::Kind::Xor:
            for (int y = r.top; y < r.bottom; ++y) {
                std::uint32_t* p = s.Row(y) + r.left;
                for (int x = 0; x < width; ++x) p[x] ^= ink.pixel;
            }
            break;
        case Ink::Kind::Pattern:
        case Ink::Kind::PatternXor: {
            // One row of the tile laid out along the span, copied for each row with that phase.
            std::vector<std::uint32_t> rows[8];
            for (int y = r.top; y < r.bottom; ++y) {
                const int phase = (y - ink.patternY) & 7;
                std::vector<std::uint32_t>& row = rows[phase];
                if (row.empty()) {
                    row.resize(width);
                    const std::uint32_t* tile = ink.pattern + phase * 8;
                    for (int x = 0; x < width; ++x) row[x] = tile[(r.left + x - ink.patternX) & 7];
                }
                std::uint32_t* p = s.Row(y) + r.left;
                if (ink.kind == Ink::Kind::Pattern) {
                    std::copy_n(row.data(), width, p);
                } else {
                    for (int x = 0; x < width; ++x) p[x] ^= row[x];
                }
            }
            break;
        }
        case Ink::Kind::None: break;
        }
    }, ink.kind == Ink::Kind::Set || ink.kind == Ink::Kind::Pattern ? SurfaceKeeper::Use::Replace
                                                                     : SurfaceKeeper::Use::Change);
}

} // namespace platform::gdi
