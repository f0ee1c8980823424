#include "solver/visited_positions.h"

#include <new>

namespace {

constexpr std::size_t FirstSlots = std::size_t(1) << 12;

std::size_t HashOf(const PositionKey& key) {
    std::uint64_t h = 0x9E3779B97F4A7C15ULL;
    for (std::uint64_t word : key) {
        h ^= word + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
        h *= 0xBF58476D1CE4E5B9ULL;
        h ^= h >> 31;
    }
    return std::size_t(h);
}

} // namespace

VisitedPositions::VisitedPositions(std::size_t budgetBytes) : budget(budgetBytes) {}

bool VisitedPositions::Grow(std::size_t otherBytes) {
    const std::size_t size = slots.empty() ? FirstSlots : slots.size() * 2;
    // The old table stays until its keys have moved: both count against the budget.
    if ((size + slots.size()) * sizeof(PositionKey) + otherBytes > budget) return false;
    std::vector<PositionKey> bigger;
    try {
        bigger.assign(size, PositionKey{});
    } catch (const std::bad_alloc&) {
        return false;
    }
    const std::size_t newMask = size - 1;
    for (const PositionKey& key : slots) {
        if (key[3] == 0) continue;
        std::size_t i = HashOf(key) & newMask;
        while (bigger[i][3] != 0) i = (i + 1) & newMask;
        bigger[i] = key;
    }
    slots.swap(bigger);
    mask = newMask;
    return true;
}

VisitedPositions::Outcome VisitedPositions::Insert(const PositionKey& key, std::size_t otherBytes) {
    // Kept at most seven tenths full, so a probe stays short.
    if ((count + 1) * 10 > slots.size() * 7 && !Grow(otherBytes)) {
        // The keys already stored still answer; a new one has no room.
        std::size_t i = slots.empty() ? 0 : HashOf(key) & mask;
        while (!slots.empty() && slots[i][3] != 0) {
            if (slots[i] == key) return Present;
            i = (i + 1) & mask;
        }
        return Full;
    }
    std::size_t i = HashOf(key) & mask;
    while (slots[i][3] != 0) {
        if (slots[i] == key) return Present;
        i = (i + 1) & mask;
    }
    slots[i] = key;
    ++count;
    return Inserted;
}
