// Reads BMP images for bitmap and icon resources. Every size and offset in the file is checked
// against the data before it is used: resources may be damaged and must never crash us.
#include <cstring>

#include "platform/gdi/bitmaps.h"

namespace platform {

namespace {

// Bounds the decoded area, and with it the memory that a few header bytes can ask for.
constexpr std::uint64_t kMaxPixels = 1ULL << 26;

std::uint32_t U16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t U32(const std::uint8_t* p) {
    // BMP numbers are little-endian. The top byte is widened to unsigned first, because shifting a
    // value of 0x80 or more by 24 does not fit a signed int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Extracts a channel through a bit mask and scales it to 8 bits.
std::uint32_t Channel(std::uint32_t value, std::uint32_t mask) {
    // A zero mask has no set bit, so the search below would never find an end.
    if (mask == 0) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    // The shifted mask is the channel's largest value. With mask 0x7C00 the shift is 10 and the
    // maximum 31, so a field of 16 becomes 16 * 255 / 31 = 131. The product needs 64 bits for wide
    // masks.
    std::uint32_t bits = mask >> shift;
    std::uint64_t v = (value & mask) >> shift;
    return static_cast<std::uint32_t>(v * 255 / bits);
}

struct Layout {
    int width = 0, height = 0;
    bool topDown = false;
    int bpp = 0;
    std::uint32_t compression = 0;
    // Red, green, blue and alpha in that order. They are consulted only when hasMasks is set, and
    // a zero alpha mask then means opaque.
    std::uint32_t masks[4] = {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u};
    bool hasMasks = false;
    // Colours as 0x00RRGGBB; stays empty above 8 bits per pixel.
    std::vector<std::uint32_t> palette;
};

} // namespace

// Works from header to masks to palette to pixels, with cursor marking the end of what has been
// parsed. Both outputs are assigned at the very end, so a failed decode leaves the caller's values
// untouched.
bool DecodeBmp(const std::uint8_t* data, std::size_t size, Surface& out,
               std::vector<std::uint8_t>* alpha) {
    if (!data) return false;
    std::size_t header = 0;
    std::uint64_t pixelOffset = 0;
    const bool withFileHeader = size >= 14 && data[0] == 'B' && data[1] == 'M';
    if (withFileHeader) {
        header = 14;
        // This offset counts from the start of the file header, so it is later added to data, not
        // to info.
        pixelOffset = U32(data + 10);
    }
    if (size < header + 12) return false;
    const std::uint32_t infoSize = U32(data + header);
    // The size is compared with what remains instead of being added to header, so a huge value
    // cannot wrap round. Afterwards header + infoSize is known to be within the data.
    if (infoSize < 12 || infoSize > size - header) return false;

    Layout layout;
    const std::uint8_t* info = data + header;
    int paletteEntrySize = 4;
    std::uint32_t colourCount = 0;
    // The 12-byte header stores unsigned 16-bit sizes and three-byte palette entries, so it has no
    // way to say top-down.
    if (infoSize == 12) {
        layout.width = static_cast<int>(U16(info + 4));
        layout.height = static_cast<int>(U16(info + 6));
        layout.bpp = static_cast<int>(U16(info + 10));
        paletteEntrySize = 3;
    } else {
        // Forty bytes cover the fields read below, the last of which ends at offset 36.
        if (infoSize < 40) return false;
        layout.width = static_cast<std::int32_t>(U32(info + 4));
        const std::int32_t h = static_cast<std::int32_t>(U32(info + 8));
        // The smallest 32-bit integer has no positive counterpart, so negating it further down
        // would overflow.
        if (h == INT32_MIN) return false;
        layout.topDown = h < 0;
        layout.height = h < 0 ? -h : h;
        layout.bpp = static_cast<int>(U16(info + 14));
        layout.compression = U32(info + 16);
        colourCount = U32(info + 32);
    }
    if (layout.width <= 0 || layout.height <= 0) return false;
    if (static_cast<std::uint64_t>(layout.width) * layout.height > kMaxPixels) return false;
    const int bpp = layout.bpp;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return false;

    std::size_t cursor = header + infoSize;
    if (layout.compression == 3) { // bit fields
        if (bpp != 32) return false;
        // Headers of 52 bytes or more carry the colour masks inside, and from 56 bytes an alpha
        // mask too. With a shorter header the three masks follow it, and cursor must step over
        // them.
        if (infoSize >= 52) {
            for (int i = 0; i < 3; ++i) layout.masks[i] = U32(info + 40 + 4 * i);
            layout.masks[3] = infoSize >= 56 ? U32(info + 52) : 0;
        } else {
            if (cursor + 12 > size) return false;
            for (int i = 0; i < 3; ++i) layout.masks[i] = U32(data + cursor + 4 * i);
            layout.masks[3] = 0;
            cursor += 12;
        }
        layout.hasMasks = true;
    } else if (layout.compression != 0) {
        return false; // run-length and embedded formats are not used by our resources
    }

    if (bpp <= 8) {
        const std::uint32_t maximum = 1u << bpp;
        // A count of zero, or one too large for the depth, means a full palette, such as 16
        // entries at 4 bits.
        std::uint32_t count = colourCount == 0 || colourCount > maximum ? maximum : colourCount;
        // A palette cut short by the end of the data keeps its complete entries. Pixels that refer
        // to a missing entry come out black through paletteColour.
        if (cursor + static_cast<std::uint64_t>(count) * paletteEntrySize > size) {
            count = static_cast<std::uint32_t>((size - cursor) / paletteEntrySize);
        }
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint8_t* e = data + cursor + i * paletteEntrySize;
            layout.palette.push_back((e[2] << 16) | (e[1] << 8) | e[0]);
        }
        cursor += static_cast<std::size_t>(count) * paletteEntrySize;
        if (layout.palette.empty()) return false;
    }
    // The stored offset is used only if it lies past the headers and palette and inside the data.
    // Otherwise the pixels are taken to start right at cursor.
    if (!withFileHeader || pixelOffset < cursor || pixelOffset >= size) pixelOffset = cursor;

    // Rows are padded to four bytes: 3 pixels at 24 bits are 72 bits, giving (72 + 31) / 32 = 3
    // words, or 12 bytes.
    const std::uint64_t stride = ((static_cast<std::uint64_t>(layout.width) * bpp + 31) / 32) * 4;
    if (pixelOffset + stride * layout.height > size) return false;

    Surface surface(layout.width, layout.height);
    std::vector<std::uint8_t> coverage(surface.pixels.size(), 255);
    bool anyAlpha = false;
    const std::uint8_t* bits = data + pixelOffset;
    const auto paletteColour = [&](std::uint32_t index) {
        return index < layout.palette.size() ? layout.palette[index] : 0u;
    };
    for (int row = 0; row < layout.height; ++row) {
        const std::uint8_t* src = bits + stride * row;
        // Bottom-up images store the last row first, so with a height of 10 stored row 0 lands in
        // row 9.
        const int y = layout.topDown ? row : layout.height - 1 - row;
        std::uint32_t* dst = surface.Row(y);
        std::uint8_t* a = coverage.data() + static_cast<std::size_t>(y) * layout.width;
        for (int x = 0; x < layout.width; ++x) {
            switch (bpp) {
            case 1: dst[x] = paletteColour((src[x >> 3] >> (7 - (x & 7))) & 1); break;
            // The left pixel of each pair sits in the high four bits, so even x shifts by 4 and
            // odd x by 0.
            case 4: dst[x] = paletteColour((src[x >> 1] >> ((x & 1) ? 0 : 4)) & 15); break;
            case 8: dst[x] = paletteColour(src[x]); break;
            case 24: {
                const std::uint8_t* p = src + 3 * x;
                dst[x] = (p[2] << 16) | (p[1] << 8) | p[0];
                break;
            }
            case 32: {
                const std::uint32_t v = U32(src + 4 * x);
                if (layout.hasMasks) {
                    dst[x] = (Channel(v, layout.masks[0]) << 16) |
                             (Channel(v, layout.masks[1]) << 8) | Channel(v, layout.masks[2]);
                    a[x] = layout.masks[3] ? static_cast<std::uint8_t>(Channel(v, layout.masks[3]))
                                           : 255;
                    // With masks, having an alpha mask is enough to count as alpha, even if the
                    // values are all zero. Without masks, a non-zero fourth byte is needed.
                    anyAlpha |= layout.masks[3] != 0;
                } else {
                    dst[x] = v & 0x00FFFFFFu;
                    a[x] = static_cast<std::uint8_t>(v >> 24);
                    anyAlpha |= a[x] != 0;
                }
                break;
            }
            }
        }
    }
    // A 32-bit image whose fourth bytes are all zero carries no alpha at all.
    if (bpp == 32 && !anyAlpha) std::fill(coverage.begin(), coverage.end(), 255);
    out = std::move(surface);
    if (alpha) *alpha = std::move(coverage);
    return true;
}

} // namespace platform
