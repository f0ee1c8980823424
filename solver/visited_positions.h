// The positions a search has met, each stored whole as a key of up to 255 bits, in an
// open-addressing table that grows within a memory budget. Two positions share a slot only
// when their keys are equal, so no answer rests on a hash.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

using PositionKey = std::array<std::uint64_t, 4>;

// Packs fields into a key, low bits first; the top bit marks the key as used.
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

class VisitedPositions {
public:
    enum Outcome : std::uint8_t { Inserted, Present, Full };

    explicit VisitedPositions(std::size_t budgetBytes);

    // Full when the table would need more than the budget, less the bytes the caller holds.
    Outcome Insert(const PositionKey& key, std::size_t otherBytes = 0);
    std::uint64_t Count() const { return count; }
    std::size_t Bytes() const { return slots.capacity() * sizeof(PositionKey); }

private:
    bool Grow(std::size_t otherBytes);

    std::vector<PositionKey> slots;
    std::size_t mask = 0;
    std::uint64_t count = 0;
    std::size_t budget;
};
