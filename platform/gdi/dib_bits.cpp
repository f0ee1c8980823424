// A bitmap's pixels read and written as device-independent rows.
#include <cstring>

#include "platform/gdi.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/raster.h"

using namespace platform;

namespace {

// Rounds a row up to whole 32-bit units, the padding that device-independent rows carry. Five
// pixels at 8 bits give (40 + 31) / 32 = 2 units, so 8 bytes; at 32 bits the result is simply
// width * 4.
std::size_t RowBytes(int width, int bitsPerPixel) {
    return ((static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32) * 4;
}

// The bitmap's surface when the header describes it and the rows asked for lie within it.
Surface* DescribedSurface(HBITMAP bitmap, const BITMAPINFO* info, UINT start, UINT lines) {
    gdi::BitmapObject* object = gdi::FindBitmap(bitmap);
    // Asking for zero lines counts as a mismatch, so both callers answer 0 for it. A null info is
    // caught here too, which lets them read the header once they hold a surface.
    if (!object || !info || lines == 0) return nullptr;
    const BITMAPINFOHEADER& header = info->bmiHeader;
    if (header.biCompression != BI_RGB || header.biPlanes != 1) return nullptr;
    Surface& surface = object->surface;
    // A negative height marks rows stored top first. It is widened before the negation because the
    // lowest 32-bit value has no positive counterpart in 32 bits.
    const long long height = header.biHeight < 0 ? -static_cast<long long>(header.biHeight)
                                                 : header.biHeight;
    if (header.biWidth != surface.width || height != surface.height) return nullptr;
    // The sum is taken in 64 bits, since in UINT a start of 4294967295 plus 2 lines would wrap to
    // 1 and pass. Once this holds, the callers' 32-bit row loops cannot wrap either.
    if (static_cast<long long>(start) + lines > height) return nullptr;
    return &surface;
}

// The surface row that row r of the device-independent rows stands for.
int SurfaceRow(const BITMAPINFOHEADER& header, int height, UINT r) {
    // Surface rows run top first, so a bottom-up header needs the flip: with height 10, row 0 is
    // surface row 9 and row 9 is surface row 0.
    return header.biHeight < 0 ? static_cast<int>(r) : height - 1 - static_cast<int>(r);
}

// The 32-bit colours of an 8-bit header's colour table into a table that starts black.
void ColourTable(const BITMAPINFO& info, std::uint32_t (&table)[256]) {
    const DWORD used = info.bmiHeader.biClrUsed;
    // A count of 0 means the full 256 entries, and a larger count is cut to the table's size. With
    // 16 used, entries 16 to 255 keep the caller's black, so any pixel byte still finds a colour.
    const DWORD entries = used == 0 || used > 256 ? 256 : used;
    const RGBQUAD* colours = info.bmiColors; // the table runs on past the header's one
    for (DWORD i = 0; i < entries; ++i) {
        const RGBQUAD& c = colours[i];
        // Packs to 0x00RRGGBB, the surface's pixel layout: red 0x12, green 0x34 and blue 0x56
        // become 0x123456.
        table[i] = (std::uint32_t(c.rgbRed) << 16) | (std::uint32_t(c.rgbGreen) << 8) | c.rgbBlue;
    }
}

} // namespace

int GetDIBits(HDC, HBITMAP bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info,
              UINT usage) {
    Surface* surface = DescribedSurface(bitmap, info, start, lines);
    // The surface test must come first, because only a found surface guarantees that info is not
    // null.
    if (!surface || !bits || usage != DIB_RGB_COLORS || info->bmiHeader.biBitCount != 32) return 0;
    const std::size_t rowBytes = RowBytes(surface->width, 32);
    auto* out = static_cast<std::uint8_t*>(bits);
    for (UINT r = start; r < start + lines; ++r) {
        // The buffer begins with row start, not with row 0 of the bitmap, hence the subtraction.
        auto* row = reinterpret_cast<std::uint32_t*>(out + (r - start) * rowBytes);
        const std::uint32_t* pixels = surface->Row(SurfaceRow(info->bmiHeader, surface->height, r));
        // The top byte of each pixel is handed out as zero, whatever the surface holds there.
        for (int x = 0; x < surface->width; ++x) row[x] = pixels[x] & 0x00FFFFFFu;
    }
    return static_cast<int>(lines);
}

int SetDIBits(HDC, HBITMAP bitmap, UINT start, UINT lines, const void* bits,
              const BITMAPINFO* info, UINT usage) {
    Surface* surface = DescribedSurface(bitmap, info, start, lines);
    if (!surface || !bits || usage != DIB_RGB_COLORS) return 0;
    const WORD depth = info->bmiHeader.biBitCount;
    // Unlike GetDIBits, which gives out 32-bit rows only, this also takes 8-bit rows and looks
    // their colours up in the header's table.
    if (depth != 8 && depth != 32) return 0;
    std::uint32_t table[256] = {};
    if (depth == 8) ColourTable(*info, table);
    const std::size_t rowBytes = RowBytes(surface->width, depth);
    const auto* in = static_cast<const std::uint8_t*>(bits);
    for (UINT r = start; r < start + lines; ++r) {
        const std::uint8_t* row = in + (r - start) * rowBytes;
        std::uint32_t* pixels = surface->Row(SurfaceRow(info->bmiHeader, surface->height, r));
        if (depth == 8) {
            for (int x = 0; x < surface->width; ++x) pixels[x] = table[row[x]];
        } else {
            // At 32 bits the source pixels already have the surface's layout, so the row is copied
            // whole and only the unused top byte is cleared afterwards.
            std::memcpy(pixels, row, static_cast<std::size_t>(surface->width) * 4);
            for (int x = 0; x < surface->width; ++x) pixels[x] &= 0x00FFFFFFu;
        }
    }
    return static_cast<int>(lines);
}

int SetDIBitsToDevice(HDC dc, int x, int y, DWORD width, DWORD height, int sourceX, int sourceY,
                      UINT start, UINT lines, const void* bits, const BITMAPINFO* info,
                      UINT usage) {
    gdi::DeviceContext* context = gdi::FindDC(dc);
    if (!context || !bits || !info || usage != DIB_RGB_COLORS || lines == 0) return 0;
    const BITMAPINFOHEADER& header = info->bmiHeader;
    const WORD depth = header.biBitCount;
    if (header.biCompression != BI_RGB || (depth != 8 && depth != 32) || header.biWidth <= 0)
        return 0;
    const long long dibHeight = header.biHeight < 0 ? -static_cast<long long>(header.biHeight)
                                                    : header.biHeight;
    // The rows in the buffer must lie within the DIB, though the block to draw need not; whatever
    // part of it falls outside them is trimmed below.
    if (static_cast<long long>(start) + lines > dibHeight) return 0;
    std::uint32_t table[256] = {};
    if (depth == 8) ColourTable(*info, table);
    const bool topDown = header.biHeight < 0;
    // The block's rows counted from the DIB's top, and the scan lines given in those terms.
    const long long blockTop = topDown ? sourceY : dibHeight - sourceY - static_cast<long long>(height);
    // Bottom-up scan lines are turned into rows from the top. With a DIB 100 high, start 20 and 30
    // lines, the buffer covers rows 50 to 79; a block with sourceY 10 and height 40 likewise
    // begins at 100 - 10 - 40 = 50.
    const long long givenTop = topDown ? start : dibHeight - start - lines;
    const IntRect source = Intersect(
        IntRect{sourceX, static_cast<int>(blockTop), sourceX + static_cast<int>(width),
                static_cast<int>(blockTop + height)},
        IntRect{0, static_cast<int>(givenTop), header.biWidth, static_cast<int>(givenTop + lines)});
    // A block that misses the given lines draws nothing but still reports them as handled, so a
    // caller sending a picture in bands does not take such a band for a failure.
    if (source.Empty()) return static_cast<int>(lines);
    // The destination moves by as much as the trimming took off the block's left and top. With
    // sourceX -5 the source starts at column 0, and drawing starts at x + 5.
    const int toX = x + (source.left - sourceX), toY = y + (source.top - static_cast<int>(blockTop));
    const IntRect area = gdi::ToSurface(*context, toX, toY, toX + source.Width(), toY + source.Height());
    // Adding these to a surface position gives the DIB column and the row from the DIB's top, so
    // clipped parts need no arithmetic of their own.
    const int shiftX = source.left - area.left, shiftY = source.top - area.top;
    const std::size_t rowBytes = RowBytes(header.biWidth, depth);
    const auto* in = static_cast<const std::uint8_t*>(bits);
    // Each clipped part is overwritten without its old pixels being read, which is why the fill is
    // announced as Replace.
    gdi::ForEachClipped(*context, area, [&](Surface& to, const IntRect& part) {
        for (int row = part.top; row < part.bottom; ++row) {
            const long long dibRow = row + shiftY; // from the DIB's top
            const long long scan = topDown ? dibRow : dibHeight - 1 - dibRow;
            const std::uint8_t* line = in + static_cast<std::size_t>(scan - start) * rowBytes;
            std::uint32_t* out = to.Row(row) + part.left;
            const int count = part.Width();
            if (depth == 8) {
                const std::uint8_t* from = line + part.left + shiftX;
                for (int i = 0; i < count; ++i) out[i] = table[from[i]];
            } else {
                const auto* from = reinterpret_cast<const std::uint32_t*>(line) + part.left + shiftX;
                for (int i = 0; i < count; ++i) out[i] = from[i] & 0x00FFFFFFu;
            }
        }
    }, SurfaceKeeper::Use::Replace);
    return static_cast<int>(lines);
}
