/*
 * Turns an image into the bytes of a bitmap held in memory, and separately puts such bytes on
 * disk. The three encoders share one routine that lays out headers, optional colour table and
 * padded rows; they differ in the pixel depth and table they hand it. The indexed form first
 * gathers the image's distinct colours, and their number decides the depth.
 */
#include "tools/cardart/bmp_writer.h"

#include <algorithm>
#include <fstream>

#include "tools/support/little_endian.h"

namespace cardart {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;

using tools::Put16;
using tools::Put32;

// The colours of the image without alpha, in order of first use from the bottom row, or
// empty when there are more than 256.
std::vector<Colour> ColourTable(const Image& image) {
    // Alpha is masked off, so pixels differing only in alpha share one entry. Known colours are
    // skipped before the size check, so exactly 256 colours still fit and only a 257th gives up.
    std::vector<Colour> table;
    for (int y = image.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Colour c = image.At(x, y) & 0xFFFFFFu;
            if (std::find(table.begin(), table.end(), c) != table.end()) continue;
            if (table.size() == 256) return {};
            table.push_back(c);
        }
    }
    return table;
}

std::vector<std::uint8_t> Encode(const Image& image, int bitsPerPixel,
                                 const std::vector<Colour>& table = {}) {
    const auto width = static_cast<std::uint32_t>(image.Width());
    const auto height = static_cast<std::uint32_t>(image.Height());
    // Rows are padded to a multiple of four bytes: 5 pixels at 24 bits are 120 bits, (120 + 31) /
    // 32 = 4 words, so 16 bytes, one of them padding.
    const std::uint32_t stride = ((width * bitsPerPixel + 31) / 32) * 4;
    const std::uint32_t pixelBytes = stride * height;
    const auto tableBytes = static_cast<std::uint32_t>(4 * table.size());
    // Pixels start after both headers and the table: with 16 colours, 14 + 40 + 64 = 118.
    const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize + tableBytes;

    std::vector<std::uint8_t> out;
    out.reserve(offset + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    Put32(out, offset + pixelBytes);
    Put32(out, 0);
    Put32(out, offset);

    Put32(out, kInfoHeaderSize);
    Put32(out, width);
    Put32(out, height); // positive: rows run bottom-up
    Put16(out, 1);
    Put16(out, static_cast<std::uint32_t>(bitsPerPixel));
    Put32(out, 0); // no compression
    Put32(out, pixelBytes);
    Put32(out, 2835); // 72 dots per inch
    Put32(out, 2835);
    Put32(out, static_cast<std::uint32_t>(table.size())); // colours used
    Put32(out, 0);
    for (Colour c : table) Put32(out, c); // blue, green, red, unused

    for (int y = image.Height() - 1; y >= 0; --y) {
        const std::size_t rowStart = out.size();
        if (!table.empty()) {
            int pending = 0, count = 0;
            for (int x = 0; x < image.Width(); ++x) {
                const Colour c = image.At(x, y) & 0xFFFFFFu;
                // The mask must match the one used to build the table, or the search would miss
                // and yield an index past its end.
                const auto index = static_cast<int>(std::find(table.begin(), table.end(), c) - table.begin());
                pending = (pending << bitsPerPixel) | index;
                count += bitsPerPixel;
                if (count == 8) {
                    out.push_back(static_cast<std::uint8_t>(pending));
                    pending = count = 0;
                }
            }
            // An odd width at 4 bits leaves half a byte; the shift moves it to the high half,
            // where the leftmost pixel belongs, so index 3 becomes 0x30.
            if (count > 0) out.push_back(static_cast<std::uint8_t>(pending << (8 - count)));
            while (out.size() - rowStart < stride) out.push_back(0);
            continue;
        }
        for (int x = 0; x < image.Width(); ++x) {
            const Colour c = image.At(x, y);
            out.push_back(static_cast<std::uint8_t>(c));
            out.push_back(static_cast<std::uint8_t>(c >> 8));
            out.push_back(static_cast<std::uint8_t>(c >> 16));
            if (bitsPerPixel == 32) out.push_back(static_cast<std::uint8_t>(c >> 24));
        }
        while (out.size() - rowStart < stride) out.push_back(0);
    }
    return out;
}

} // namespace

std::vector<std::uint8_t> EncodeBmp24(const Image& image) { return Encode(image, 24); }

std::vector<std::uint8_t> EncodeBmpIndexed(const Image& image) {
    const std::vector<Colour> table = ColourTable(image);
    if (table.empty()) return Encode(image, 24);
    // Sixteen colours need indices 0 to 15, which fill 4 bits; a seventeenth forces 8.
    return Encode(image, table.size() <= 16 ? 4 : 8, table);
}

std::vector<std::uint8_t> EncodeBmp32(const Image& image) { return Encode(image, 32); }

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // A file that could not be opened leaves the stream failed, so the write does nothing and the
    // answer is false.
    return static_cast<bool>(file);
}

} // namespace cardart
