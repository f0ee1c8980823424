// Every Gaps layout a search has met, each stored whole once (its rows sorted, six bits a
// cell) with the layout it was reached from and the move: so two layouts are one entry only
// when they are the same layout, and the line to any of them can be read back. The lookup
// table holds only entry numbers, each with a mark from its hash, and compares whole layouts;
// entries live in blocks that never move, so the store grows without copying them and never
// past the bytes it is allowed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "solver/gaps_layout.h"
#include "solver/key_hash.h"

namespace gaps_solver {

// A layout with its rows sorted, as 52 codes of six bits (the card's number plus one, 0 for a
// gap), row after row. No layout is all gaps, so no key is all zeros.
using LayoutKey = std::array<std::uint64_t, 5>;

struct StoredLayout {
    LayoutKey key;
    std::uint32_t parent; // the entry it was reached from; the first entry is its own
    Step move;            // in the cells of the parent's sorted layout
};

class LayoutStore {
public:
    enum class Added : std::uint8_t { New, Seen, Full };

    explicit LayoutStore(std::size_t maxBytes) : maxBytes_(maxBytes) { slots_.assign(InitialSlots, 0); }

    Added Add(const LayoutKey& key, std::uint32_t parent, Step move) {
        const std::uint32_t mark = Mark(key);
        if ((count_ + 1) * 4 > slots_.size() * 3 && !Grow())
            return slots_[Slot(key, mark)] == 0 ? Added::Full : Added::Seen;
        const std::size_t at = Slot(key, mark);
        if (slots_[at] != 0) return Added::Seen;
        if (count_ % BlockSize == 0) {
            if (Bytes() + BlockSize * sizeof(StoredLayout) > maxBytes_) return Added::Full;
            blocks_.push_back(std::make_unique<StoredLayout[]>(BlockSize));
        }
        (*this)[std::uint32_t(count_)] = StoredLayout{key, parent, move};
        slots_[at] = std::uint64_t(mark) << 32 | std::uint32_t(++count_);
        return Added::New;
    }

    StoredLayout& operator[](std::uint32_t i) { return blocks_[i / BlockSize][i % BlockSize]; }
    const StoredLayout& operator[](std::uint32_t i) const { return blocks_[i / BlockSize][i % BlockSize]; }

    std::size_t Size() const { return count_; }
    std::size_t Bytes() const {
        return slots_.size() * sizeof(std::uint64_t) + blocks_.size() * BlockSize * sizeof(StoredLayout);
    }

private:
    static constexpr int InitialBits = 12;
    static constexpr std::size_t InitialSlots = std::size_t(1) << InitialBits;
    static constexpr std::size_t BlockSize = 1 << 12;

    // 32 bits of the key's hash, kept in its slot: the slot's place comes from its top bits,
    // and a slot whose mark differs holds another layout without the entry being read.
    static std::uint32_t Mark(const LayoutKey& key) { return std::uint32_t(HashKeyWords(key) >> 32); }
    std::size_t Home(std::uint32_t mark) const { return std::size_t(mark) >> (32 - bits_); }

    // The slot holding the key, or the empty slot where it would go.
    std::size_t Slot(const LayoutKey& key, std::uint32_t mark) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = Home(mark);
        while (slots_[i] != 0 &&
               (std::uint32_t(slots_[i] >> 32) != mark || (*this)[std::uint32_t(slots_[i]) - 1].key != key))
            i = (i + 1) & mask;
        return i;
    }

    // Twice the slots, the entries placed again by their marks; the old slots are held while
    // the new fill.
    bool Grow() {
        const std::size_t bigger = slots_.size() * 2;
        if (Bytes() + bigger * sizeof(std::uint64_t) > maxBytes_) return false;
        std::vector<std::uint64_t> old(bigger, 0);
        old.swap(slots_);
        ++bits_;
        const std::size_t mask = bigger - 1;
        for (std::uint64_t slot : old) {
            if (slot == 0) continue;
            std::size_t i = Home(std::uint32_t(slot >> 32));
            while (slots_[i] != 0) i = (i + 1) & mask;
            slots_[i] = slot;
        }
        return true;
    }

    std::size_t maxBytes_;
    // A mark above the entry's number plus one; 0 for an empty slot.
    std::vector<std::uint64_t> slots_;
    int bits_ = InitialBits;
    std::vector<std::unique_ptr<StoredLayout[]>> blocks_;
    std::size_t count_ = 0;
};

} // namespace gaps_solver
