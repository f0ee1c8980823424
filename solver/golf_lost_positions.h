// The Golf positions a search has proved lost, each kept whole in one 32-bit word: its 25-bit
// key (the columns' heights and the waste's top rank, which say the whole position but for the
// hand) and the most hand cards with which it was lost. Two positions share an entry only when
// their keys are equal, so no collision can change an answer. At most a quarter full, so that
// a look rarely passes more than one slot; it starts at 512 KB, room for most deals' searches
// (growing copies every entry), doubles as it fills, and never takes more than the bytes it
// is allowed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class GolfLostPositions {
public:
    static constexpr int KeyBits = 25;
    static constexpr int MostHand = 63;

    explicit GolfLostPositions(std::size_t maxBytes) : maxBytes_(maxBytes) {
        std::size_t slots = InitialSlots;
        while (slots > SmallestSlots && slots * sizeof(std::uint32_t) > maxBytes) slots /= 2;
        Allocate(slots);
    }

    // Where a position's search starts: its slot, good until the table next grows.
    struct Place {
        std::size_t slot;
        std::size_t slots;
    };
    Place Look(std::uint32_t key) const { return {Find(key, Start(key)), slots_}; }

    // The most hand cards with which the position at `place` was proved lost, or -1.
    int LostWith(Place place) const {
        const std::uint32_t e = table_[place.slot];
        return e == 0 ? -1 : int(e & HandMask);
    }

    // Notes the position lost with `handLeft` cards in the hand (at most MostHand); false when
    // the table would have to grow past its bytes, and then nothing is noted. `place` is from
    // Look: entries are only ever added, never moved but by growing, so the key still lies at
    // or after it.
    bool Record(std::uint32_t key, int handLeft, Place place) {
        std::size_t at = place.slots == slots_ ? Find(key, place.slot) : Find(key, Start(key));
        if (table_[at] == 0) {
            if ((count_ + 1) * 4 > slots_) {
                if (!Grow()) return false;
                at = Find(key, Start(key));
            }
            ++count_;
        } else if (int(table_[at] & HandMask) >= handLeft) {
            return true;
        }
        table_[at] = (Tagged(key) << HandBits) | std::uint32_t(handLeft);
        return true;
    }

    std::size_t Size() const { return count_; }
    std::size_t Bytes() const { return slots_ * sizeof(std::uint32_t); }

private:
    static constexpr int HandBits = 6;
    static constexpr std::uint32_t HandMask = (1u << HandBits) - 1;
    static constexpr std::size_t InitialSlots = std::size_t(1) << 17;
    static constexpr std::size_t SmallestSlots = 64;
    static_assert(KeyBits + 1 + HandBits <= 32 && MostHand <= int(HandMask));

    // A tag bit above the key, so that no entry is all zeros (the empty slot).
    static std::uint32_t Tagged(std::uint32_t key) { return key | (1u << KeyBits); }

    std::size_t Start(std::uint32_t key) const {
        return std::size_t((std::uint64_t(key) * 0x9E3779B97F4A7C15ULL) >> shift_);
    }

    // The slot holding the key, or the empty slot where it would go, looking from `i` on.
    std::size_t Find(std::uint32_t key, std::size_t i) const {
        const std::uint32_t want = Tagged(key);
        while (table_[i] != 0 && (table_[i] >> HandBits) != want) i = (i + 1) & (slots_ - 1);
        return i;
    }

    void Allocate(std::size_t slots) {
        table_ = std::make_unique<std::uint32_t[]>(slots); // value-initialised: all empty
        slots_ = slots;
        count_ = 0;
        int bits = 0;
        while ((std::size_t(1) << bits) < slots) ++bits;
        shift_ = 64 - bits;
    }

    bool Grow() {
        const std::size_t bigger = slots_ * 2;
        // The old table is still held while the new one fills.
        if ((bigger + slots_) * sizeof(std::uint32_t) > maxBytes_) return false;
        std::unique_ptr<std::uint32_t[]> old = std::move(table_);
        const std::size_t oldSlots = slots_;
        Allocate(bigger);
        for (std::size_t i = 0; i < oldSlots; ++i) {
            if (old[i] == 0) continue;
            const std::uint32_t key = (old[i] >> HandBits) & ((1u << KeyBits) - 1);
            table_[Find(key, Start(key))] = old[i];
            ++count_;
        }
        return true;
    }

    std::size_t maxBytes_;
    std::unique_ptr<std::uint32_t[]> table_;
    std::size_t slots_ = 0;
    std::size_t count_ = 0;
    int shift_ = 64;
};
