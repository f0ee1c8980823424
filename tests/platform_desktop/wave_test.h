// Building small RIFF wave images for the sound tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Assembles wave images byte by byte, lowest byte first on any host. FormatChunk and Samples16
// make chunk bodies, and RiffImage frames them with ids and sizes. Bodies are not checked, so a
// test can pass a truncated or contradictory one on purpose.
struct WaveFormat {
    // Callers fill the fields by position, as in {1, 2, 44100, 16}, so their order matters.
    std::uint16_t tag = 1; // PCM
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 16;
};

inline void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
inline void PutChunk(std::vector<std::uint8_t>& out, const char* id,
                     const std::vector<std::uint8_t>& body) {
    // Exactly four characters are copied, so a shorter id needs its space, as in "fmt ".
    out.insert(out.end(), id, id + 4);
    Put32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    // The pad byte keeps the next chunk at an even offset and is not counted in the size.
    if (body.size() & 1) out.push_back(0);
}

inline std::vector<std::uint8_t> FormatChunk(const WaveFormat& request) {
    std::vector<std::uint8_t> fmt;
    // Bytes per frame: 16-bit stereo gives 2 * 16 / 8 = 4.
    const std::uint16_t block = static_cast<std::uint16_t>(request.channels * request.bits / 8);
    Put16(fmt, request.tag);
    Put16(fmt, request.channels);
    Put32(fmt, request.rate);
    Put32(fmt, request.rate * block);
    Put16(fmt, block);
    Put16(fmt, request.bits);
    return fmt;
}

// A whole image: header, the given chunks in order, the RIFF size filled in.
inline std::vector<std::uint8_t> RiffImage(
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& chunks) {
    std::vector<std::uint8_t> image = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    for (const auto& [id, body] : chunks) PutChunk(image, id.c_str(), body);
    // The RIFF size leaves out the id and the size field itself, 8 bytes.
    const auto contents = static_cast<std::uint32_t>(image.size() - 8);
    for (int i = 0; i < 4; ++i) image[4 + i] = static_cast<std::uint8_t>(contents >> (8 * i));
    return image;
}

inline std::vector<std::uint8_t> Samples16(const std::vector<std::int16_t>& samples) {
    std::vector<std::uint8_t> bytes;
    for (std::int16_t s : samples) Put16(bytes, static_cast<std::uint16_t>(s));
    return bytes;
}
