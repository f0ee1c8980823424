// The hash of a whole-state key: every word mixed in, so keys that differ in any bit spread
// over the table. Tables still compare whole keys; the hash only says where to look first.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

template <std::size_t Words>
constexpr std::uint64_t HashKeyWords(const std::array<std::uint64_t, Words>& key) {
    std::uint64_t h = 0x9E3779B97F4A7C15ULL;
    for (std::uint64_t w : key) {
        h ^= w + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
        h ^= h >> 31;
        h *= 0xBF58476D1CE4E5B9ULL;
    }
    h ^= h >> 29;
    return h;
}
