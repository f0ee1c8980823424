// Reading a RIFF wave image held in memory into samples the drivers can play.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/drivers/driver.h"

namespace platform {

// The size the image says it has (RIFF header plus contents), or 0 when it does not start
// like a wave image. Wave sounds arrive as a bare pointer, so this is all we know of their
// length.
std::size_t WaveImageSize(const std::uint8_t* image);

// Decodes uncompressed PCM, 8 or 16 bits per sample, one or two channels, any rate, into
// signed 16-bit samples. False for anything damaged or of another kind; `out` is then empty.
bool DecodeWave(const std::uint8_t* image, std::size_t size, PcmSound& out);

} // namespace platform
