/*
 * Encodes a picture as a PNG in memory: the signature, a header, one block of compressed pixels
 * and an empty end chunk. EncodePng prepares the contents and PutChunk wraps them in length, type
 * and checksum, appending to the same buffer, so the calls must follow the order of the file.
 */
#include "tools/cardart/png_writer.h"

#include <zlib.h>

namespace cardart {

namespace {

// PNG stores numbers with the highest byte first: 0x01020304 goes out as 01 02 03 04.
void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, const char* type,
              const std::vector<std::uint8_t>& data) {
    PutBig32(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers type and data but not the length, so the start is noted after the length
    // is written. An index stays valid when the inserts make the vector reallocate; a pointer
    // would not.
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + typeStart, static_cast<uInt>(out.size() - typeStart));
    PutBig32(out, static_cast<std::uint32_t>(crc));
}

} // namespace

std::vector<std::uint8_t> EncodePng(const Image& image) {
    static const std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> out(std::begin(kSignature), std::end(kSignature));

    std::vector<std::uint8_t> header;
    PutBig32(header, static_cast<std::uint32_t>(image.Width()));
    PutBig32(header, static_cast<std::uint32_t>(image.Height()));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA, no interlace
    PutChunk(out, "IHDR", header);

    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(image.Height()) * (1 + 4 * image.Width()));
    for (int y = 0; y < image.Height(); ++y) {
        raw.push_back(0); // no row filter
        for (int x = 0; x < image.Width(); ++x) {
            const Colour c = image.At(x, y);
            // Colour keeps alpha in its top byte while PNG wants it last: 0xFF112233 is written as
            // 11 22 33 FF.
            raw.push_back(static_cast<std::uint8_t>(c >> 16));
            raw.push_back(static_cast<std::uint8_t>(c >> 8));
            raw.push_back(static_cast<std::uint8_t>(c));
            raw.push_back(static_cast<std::uint8_t>(c >> 24));
        }
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9);
    // The buffer was sized for the worst case and compress2 puts the real length into packedSize;
    // without this cut the unused tail would go into the chunk.
    packed.resize(packedSize);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    return out;
}

} // namespace cardart
