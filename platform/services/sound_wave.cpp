#include "platform/services/sound_wave.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

constexpr std::size_t kRiffHeader = 12; // "RIFF", size, "WAVE"
constexpr std::size_t kChunkHeader = 8; // id, size
// Far beyond any sound the program carries; a larger claim is taken as damage.
constexpr std::uint32_t kLargestImage = 64u << 20;

std::uint32_t Read32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}
std::uint16_t Read16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

struct WaveFormat {
    std::uint16_t tag = 0, channels = 0, blockAlign = 0, bits = 0;
    std::uint32_t rate = 0;
};

bool ReadFormat(const std::uint8_t* chunk, std::uint32_t size, WaveFormat& format) {
    if (size < 16) return false;
    format.tag = Read16(chunk);
    format.channels = Read16(chunk + 2);
    format.rate = Read32(chunk + 4);
    format.blockAlign = Read16(chunk + 12);
    format.bits = Read16(chunk + 14);
    constexpr std::uint16_t kPcm = 1;
    if (format.tag != kPcm) return false;
    if (format.channels != 1 && format.channels != 2) return false;
    if (format.bits != 8 && format.bits != 16) return false;
    if (format.rate < 1000 || format.rate > 384000) return false;
    return format.blockAlign == format.channels * format.bits / 8;
}

void ConvertSamples(const WaveFormat& format, const std::uint8_t* data, std::uint32_t size,
                    PcmSound& out) {
    const std::size_t frames = size / format.blockAlign;
    const std::size_t count = frames * format.channels;
    out.samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Eight-bit wave samples are unsigned around 128.
        out.samples[i] = format.bits == 8
                             ? static_cast<std::int16_t>((int(data[i]) - 128) * 256)
                             : static_cast<std::int16_t>(Read16(data + 2 * i));
    }
}

} // namespace

std::size_t WaveImageSize(const std::uint8_t* image) {
    if (!image) return 0;
    if (std::memcmp(image, "RIFF", 4) != 0) return 0;
    // Only after "RIFF" matched is reading the next eight bytes as safe as the caller's claim.
    if (std::memcmp(image + 8, "WAVE", 4) != 0) return 0;
    const std::uint32_t contents = Read32(image + 4);
    if (contents < 4 || contents > kLargestImage) return 0;
    return std::size_t(contents) + 8;
}

bool DecodeWave(const std::uint8_t* image, std::size_t size, PcmSound& out) {
    out = PcmSound{};
    if (!image || size < kRiffHeader) return false;
    if (std::memcmp(image, "RIFF", 4) != 0 || std::memcmp(image + 8, "WAVE", 4) != 0)
        return false;
    // Never read past what the header claims nor past what we were given.
    const std::size_t end = std::min<std::size_t>(size, std::size_t(Read32(image + 4)) + 8);

    WaveFormat format;
    bool haveFormat = false;
    std::size_t at = kRiffHeader;
    while (at + kChunkHeader <= end) {
        const std::uint8_t* chunk = image + at;
        const std::uint32_t chunkSize = Read32(chunk + 4);
        const std::uint8_t* body = chunk + kChunkHeader;
        const std::size_t room = end - at - kChunkHeader;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (chunkSize > room || !ReadFormat(body, chunkSize, format)) return false;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) return false;
            // A truncated last chunk still plays what is there.
            const auto available = static_cast<std::uint32_t>(std::min<std::size_t>(chunkSize, room));
            ConvertSamples(format, body, available, out);
            out.rate = static_cast<int>(format.rate);
            out.channels = format.channels;
            return !out.samples.empty();
        }
        if (chunkSize > room) return false;
        // Chunks are padded to an even length.
        at += kChunkHeader + std::size_t(chunkSize) + (chunkSize & 1u);
    }
    return false;
}

} // namespace platform
