// RIFF WAVE files of 8-bit unsigned mono PCM, the format the program's sound resources use.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

struct MonoSound {
    std::uint32_t samplesPerSecond = 22050;
    std::vector<std::uint8_t> samples; // 128 is silence
};

std::vector<std::uint8_t> EncodeWave(const MonoSound& sound);

bool WriteWaveFile(const std::string& path, const MonoSound& sound);

} // namespace soundgen
