// Bit-block copies: a source rectangle combined with the destination under a raster
// operation, clipped at every edge of both surfaces and at the destination's clip.
#include <algorithm>
#include <cstring>

#include "platform/gdi/raster.h"

using namespace platform;
using namespace platform::gdi;

namespace {

// Decides whether a source context is looked up at all. An operation missing from this list goes
// to PatternBlt, which refuses those it does not know.
bool NeedsSource(DWORD rop) {
    return rop == SRCCOPY || rop == SRCPAINT || rop == SRCAND || rop == SRCINVERT ||
           rop == NOTSRCCOPY;
}

// Combines `count` source pixels into the destination row.
void CombineRow(std::uint32_t* d, const std::uint32_t* s, int count, DWORD rop) {
    switch (rop) {
    case SRCCOPY: std::memmove(d, s, static_cast<std::size_t>(count) * 4); break;
    case SRCAND: for (int i = 0; i < count; ++i) d[i] &= s[i]; break;
    case SRCPAINT: for (int i = 0; i < count; ++i) d[i] |= s[i]; break;
    case SRCINVERT: for (int i = 0; i < count; ++i) d[i] ^= s[i]; break;
    // The complement also sets the unused top byte, so the mask clears it: white 0x00FFFFFF turns
    // into 0xFF000000 and then 0.
    case NOTSRCCOPY: for (int i = 0; i < count; ++i) d[i] = ~s[i] & 0x00FFFFFFu; break;
    default: break;
    }
}

// Translates the raster operation into an ink and leaves the drawing to FillArea. An unknown
// operation returns false before anything is drawn.
bool PatternBlt(DeviceContext& dc, const IntRect& area, DWORD rop) {
    Ink ink;
    switch (rop) {
    case PATCOPY: ink = BrushCopyInk(dc, CurrentBrush(dc)); break;
    // Starts from the ink PATCOPY would use and switches it to its exclusive-or form. Ink kinds
    // other than Set and Pattern pass through unchanged.
    case PATINVERT:
        ink = BrushCopyInk(dc, CurrentBrush(dc));
        if (ink.kind == Ink::Kind::Set) ink.kind = Ink::Kind::Xor;
        if (ink.kind == Ink::Kind::Pattern) ink.kind = Ink::Kind::PatternXor;
        break;
    case DSTINVERT: ink.kind = Ink::Kind::Invert; break;
    case BLACKNESS: ink.kind = Ink::Kind::Set; ink.pixel = 0; break;
    case WHITENESS: ink.kind = Ink::Kind::Set; ink.pixel = 0xFFFFFF; break;
    default: return false;
    }
    FillArea(dc, area, ink);
    return true;
}

} // namespace

BOOL BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX,
            int sourceY, DWORD rop) {
    DeviceContext* dst = FindDC(destination);
    if (!dst) return FALSE;
    // An empty or negative size is a successful no-op here, decided before the operation or the
    // source handle is looked at. PatBlt differs: it turns negative sizes round.
    if (width <= 0 || height <= 0) return TRUE;
    const IntRect area = ToSurface(*dst, x, y, x + width, y + height);
    // Operations without a source leave here, so the source handle may be null for them.
    if (!NeedsSource(rop)) return PatternBlt(*dst, area, rop) ? TRUE : FALSE;
    DeviceContext* src = FindDC(source);
    if (!src) return FALSE;

    Surface& from = src->Target();
    // Offset from a destination pixel to its source pixel, both in surface coordinates.
    const int shiftX = sourceX + src->originX - area.left;
    // With sourceX 5, a source origin of 0 and area.left 20, shiftX is -15, so destination column
    // 20 reads source column 5. The vertical shift works the same way.
    const int shiftY = sourceY + src->originY - area.top;
    // The source surface's bounds expressed in destination coordinates. With shiftX -15 and a
    // source 100 wide, columns 15 up to but not including 115 have a source pixel. Intersecting
    // with this keeps the row pointers below inside the source.
    const IntRect readable{-shiftX, -shiftY, from.width - shiftX, from.height - shiftY};
    const IntRect wanted = Intersect(area, readable);
    if (wanted.Empty()) return TRUE;

    // A copy within one surface reads from a snapshot so overlapping areas come out whole.
    Surface snapshot;
    const Surface* read = &from;
    int readShiftX = shiftX, readShiftY = shiftY;
    // Surfaces are compared, not handles, because two different contexts can draw on the same
    // surface.
    if (&from == &dst->Target()) {
        // The part about to be read is readied before the memcpy below touches it.
        from.Ready(IntRect{wanted.left + shiftX, wanted.top + shiftY, wanted.right + shiftX,
                           wanted.bottom + shiftY},
                   SurfaceKeeper::Use::Read);
        // The snapshot holds just the wanted rectangle, so its pixel (0, 0) is the corner at
        // wanted.left, wanted.top.
        snapshot.Resize(wanted.Width(), wanted.Height());
        for (int row = 0; row < wanted.Height(); ++row)
            std::memcpy(snapshot.Row(row), from.Row(wanted.top + row + shiftY) + wanted.left + shiftX,
                        static_cast<std::size_t>(wanted.Width()) * 4);
        read = &snapshot;
        // The shifts now lead into the snapshot: destination column wanted.left maps to its column
        // 0.
        readShiftX = -wanted.left;
        readShiftY = -wanted.top;
    }
    // The two copying operations overwrite pixels without looking at the old ones. The others mix
    // with what is there, so the old contents matter and the use is Change.
    const SurfaceKeeper::Use use =
        rop == SRCCOPY || rop == NOTSRCCOPY ? SurfaceKeeper::Use::Replace : SurfaceKeeper::Use::Change;
    ForEachClipped(*dst, wanted, [&](Surface& to, const IntRect& r) {
        // A kept source (another window's picture) is readied a band at a time as well.
        if (read == &from) {
            from.Ready(IntRect{r.left + shiftX, r.top + shiftY, r.right + shiftX, r.bottom + shiftY},
                       SurfaceKeeper::Use::Read);
        }
        for (int row = r.top; row < r.bottom; ++row)
            CombineRow(to.Row(row) + r.left, read->Row(row + readShiftY) + r.left + readShiftX,
                       r.Width(), rop);
    }, use);
    return TRUE;
}

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
    DeviceContext* context = FindDC(dc);
    if (!context) return FALSE;
    // Negative sizes extend to the left or upwards, as the platform allows.
    if (width < 0) { x += width; width = -width; }
    // For example, y 10 with height -4 becomes y 6 with height 4, which covers rows 6 to 9.
    if (height < 0) { y += height; height = -height; }
    return PatternBlt(*context, ToSurface(*context, x, y, x + width, y + height), rop) ? TRUE
                                                                                       : FALSE;
}

BOOL StretchBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX,
                int sourceY, int sourceWidth, int sourceHeight, DWORD rop) {
    // Equal sizes need no sampling, so BitBlt does the work, including its snapshot for copies
    // within one surface.
    if (width == sourceWidth && height == sourceHeight)
        return BitBlt(destination, x, y, width, height, source, sourceX, sourceY, rop);
    DeviceContext* dst = FindDC(destination);
    DeviceContext* src = FindDC(source);
    // A missing source is an error just for operations that read one; the next line hands the rest
    // to PatBlt.
    if (!dst || (!src && NeedsSource(rop))) return FALSE;
    if (!NeedsSource(rop)) return PatBlt(destination, x, y, width, height, rop);
    if (width == 0 || height == 0 || sourceWidth == 0 || sourceHeight == 0) return TRUE;
    // A negative size on one side only mirrors the picture along that axis.
    const bool mirrorX = (width < 0) != (sourceWidth < 0);
    // The mirror flags must be worked out before the sizes below are made positive, because the
    // signs are lost there.
    const bool mirrorY = (height < 0) != (sourceHeight < 0);
    if (width < 0) { x += width; width = -width; }
    if (height < 0) { y += height; height = -height; }
    if (sourceWidth < 0) { sourceX += sourceWidth; sourceWidth = -sourceWidth; }
    if (sourceHeight < 0) { sourceY += sourceHeight; sourceHeight = -sourceHeight; }

    // Nearest-pixel sampling into a snapshot, then an ordinary combine.
    Surface& from = src->Target();
    // The source rectangle may reach past the surface, so the request is cut to the surface's
    // bounds.
    from.Ready(Intersect(IntRect{sourceX + src->originX, sourceY + src->originY,
                                 sourceX + src->originX + sourceWidth,
                                 sourceY + src->originY + sourceHeight},
                         IntRect{0, 0, from.width, from.height}),
               SurfaceKeeper::Use::Read);
    // All sampling finishes before the first destination pixel is written, so stretching within
    // one surface never reads its own output.
    Surface scaled(width, height);
    // Marks the scaled pixels whose sample fell inside the source surface. The others leave the
    // destination as it was, as the clipping to readable does in BitBlt.
    std::vector<bool> present(static_cast<std::size_t>(width) * height, false);
    for (int row = 0; row < height; ++row) {
        // Maps a destination row to a source row, rounding down: 2 source rows stretched to 4 give
        // 0, 0, 1, 1. The product is taken in 64 bits so large sizes do not overflow.
        const int sy0 = static_cast<int>((static_cast<long long>(row) * sourceHeight) / height);
        // Mirroring counts from the far end, so the same example gives 1, 1, 0, 0.
        const int sy = sourceY + src->originY + (mirrorY ? sourceHeight - 1 - sy0 : sy0);
        if (sy < 0 || sy >= from.height) continue;
        for (int col = 0; col < width; ++col) {
            const int sx0 = static_cast<int>((static_cast<long long>(col) * sourceWidth) / width);
            const int sx = sourceX + src->originX + (mirrorX ? sourceWidth - 1 - sx0 : sx0);
            if (sx < 0 || sx >= from.width) continue;
            scaled.Row(row)[col] = from.Row(sy)[sx];
            present[static_cast<std::size_t>(row) * width + col] = true;
        }
    }
    const IntRect area = ToSurface(*dst, x, y, x + width, y + height);
    ForEachClipped(*dst, area, [&](Surface& to, const IntRect& r) {
        for (int row = r.top; row < r.bottom; ++row)
            for (int col = r.left; col < r.right; ++col) {
                // Turns surface coordinates back into positions in the scaled picture, whose
                // corner lies at area's top left.
                const int sx = col - area.left, sy = row - area.top;
                // Combining goes pixel by pixel, because absent samples can interrupt a row.
                if (present[static_cast<std::size_t>(sy) * width + sx])
                    CombineRow(to.Row(row) + col, scaled.Row(sy) + sx, 1, rop);
            }
    });
    return TRUE;
}
