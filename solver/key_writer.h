// A position packed into a few 64-bit words, field by field, low bits first, for a visited
// table that stores whole positions: the top bit of the last word is always set, so no key is
// the table's empty slot of all zero bits.
#pragma once

#include <array>
#include <cstdint>

using PositionKey = std::array<std::uint64_t, 4>;

class KeyWriter {
public:
    void Put(std::uint64_t value, int bits) {
        while (bits > 0) {
            const int room = 64 - used;
            const int take = bits < room ? bits : room;
            const std::uint64_t part = take == 64 ? value : (value & ((std::uint64_t(1) << take) - 1));
            key[word] |= part << used;
            value = take == 64 ? 0 : value >> take;
            bits -= take;
            used += take;
            if (used == 64) {
                used = 0;
                ++word;
            }
        }
    }
    PositionKey Finish() {
        key[3] |= std::uint64_t(1) << 63;
        return key;
    }

private:
    PositionKey key{};
    int word = 0;
    int used = 0;
};
