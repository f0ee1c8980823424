// Numbers as the file formats the tools write want them (BMP, WAVE, the resources' tables):
// least significant byte first.
#pragma once

#include <cstdint>
#include <vector>

namespace tools {

// Into the two bytes at `at`.
inline void Put16At(std::uint8_t* at, std::uint32_t value) {
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

inline void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    std::uint8_t bytes[2];
    Put16At(bytes, value);
    out.insert(out.end(), bytes, bytes + 2);
}

inline void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

} // namespace tools
