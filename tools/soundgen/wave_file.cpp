/*
 * Builds a complete WAVE image in memory, header first and samples after, and can write it to disk
 * in one go. EncodeWave works out the sizes before appending anything, because the RIFF length
 * precedes the data it covers.
 */
#include "tools/soundgen/wave_file.h"

#include <fstream>

#include "tools/support/little_endian.h"

namespace soundgen {

namespace {

using tools::Put16;
using tools::Put32;

// Copies exactly four characters and no terminator, hence the trailing blank in "fmt ".
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

} // namespace

std::vector<std::uint8_t> EncodeWave(const MonoSound& sound) {
    constexpr std::uint32_t kFormatChunkSize = 16;
    constexpr std::uint16_t kPcm = 1;
    const auto dataSize = static_cast<std::uint32_t>(sound.samples.size());
    // The data chunk is padded to an even length, as RIFF requires.
    const std::uint32_t padding = dataSize & 1;

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataSize + padding);
    PutTag(out, "RIFF");
    // Counts everything after this field: 2245 samples need one pad byte, giving 2282 here in a
    // file of 2290 bytes.
    Put32(out, 4 + (8 + kFormatChunkSize) + (8 + dataSize + padding));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, kFormatChunkSize);
    Put16(out, kPcm);
    Put16(out, 1);                       // channels
    Put32(out, sound.samplesPerSecond);
    Put32(out, sound.samplesPerSecond);  // bytes per second: one byte per sample
    Put16(out, 1);                       // block alignment
    Put16(out, 8);                       // bits per sample
    PutTag(out, "data");
    // The pad byte is left out of this size, so readers don't play it as a sample.
    Put32(out, dataSize);
    out.insert(out.end(), sound.samples.begin(), sound.samples.end());
    if (padding) out.push_back(0);
    return out;
}

bool WriteWaveFile(const std::string& path, const MonoSound& sound) {
    const std::vector<std::uint8_t> bytes = EncodeWave(sound);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

} // namespace soundgen
