// The positions a search has already met, each stored whole (a few 64-bit words), so two
// positions are the same entry only when they are the same position: no hash collision can
// make the search skip a position it has not seen. Each entry carries one byte the search may
// use as it likes (what it has proved about the position). Open addressing, doubled as it
// fills, never past the bytes it is allowed; a table that would need more says so instead of
// growing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

#include "solver/key_hash.h"

template <int Words>
class VisitedStates {
public:
    using Key = std::array<std::uint64_t, Words>;
    enum class Added : std::uint8_t { New, Seen, Full };

    explicit VisitedStates(std::size_t maxBytes) : maxBytes_(maxBytes) { Allocate(InitialSlots); }

    // A key of all zero bits marks an empty slot: every game's key sets a bit that is always
    // one.
    Added Add(const Key& key) {
        std::uint8_t* note = nullptr;
        return Add(key, note);
    }

    // `note` points at the entry's byte (0 for a new entry) until the table next grows.
    Added Add(const Key& key, std::uint8_t*& note) {
        if ((count_ + 1) * 4 > slots_ * 3 && !Grow()) {
            const std::size_t at = Find(key);
            if (IsEmpty(table_[at])) return Added::Full;
            note = &notes_[at];
            return Added::Seen;
        }
        const std::size_t at = Find(key);
        note = &notes_[at];
        if (!IsEmpty(table_[at])) return Added::Seen;
        table_[at] = key;
        ++count_;
        return Added::New;
    }

    bool Contains(const Key& key) const { return !IsEmpty(table_[Find(key)]); }

    std::size_t Size() const { return count_; }
    std::size_t Bytes() const { return slots_ * SlotBytes; }

    // What the caller holds beside the table (its stack, its move lists), counted against the
    // same bytes whenever the table would grow.
    void SetOtherBytes(std::size_t bytes) { otherBytes_ = bytes; }

private:
    static constexpr std::size_t InitialSlots = 1024;
    static constexpr std::size_t SlotBytes = sizeof(Key) + 1;

    // The slot holding the key, or the empty slot where it would go.
    std::size_t Find(const Key& key) const {
        std::size_t i = Hash(key) & (slots_ - 1);
        while (!IsEmpty(table_[i]) && table_[i] != key) i = (i + 1) & (slots_ - 1);
        return i;
    }

    static bool IsEmpty(const Key& key) {
        for (std::uint64_t w : key) {
            if (w != 0) return false;
        }
        return true;
    }

    static std::size_t Hash(const Key& key) { return std::size_t(HashKeyWords(key)); }

    void Allocate(std::size_t slots) {
        table_ = std::make_unique<Key[]>(slots); // value-initialised: all empty
        notes_ = std::make_unique<std::uint8_t[]>(slots);
        slots_ = slots;
        count_ = 0;
    }

    bool Grow() {
        const std::size_t bigger = slots_ * 2;
        // The old table is still held while the new one fills.
        if ((bigger + slots_) * SlotBytes + otherBytes_ > maxBytes_) return false;
        std::unique_ptr<Key[]> table;
        std::unique_ptr<std::uint8_t[]> notes;
        try {
            table = std::make_unique<Key[]>(bigger); // value-initialised: all empty
            notes = std::make_unique<std::uint8_t[]>(bigger);
        } catch (const std::bad_alloc&) {
            return false; // the system had less than the budget: the table is full
        }
        std::unique_ptr<Key[]> old = std::move(table_);
        std::unique_ptr<std::uint8_t[]> oldNotes = std::move(notes_);
        const std::size_t oldSlots = slots_;
        table_ = std::move(table);
        notes_ = std::move(notes);
        slots_ = bigger;
        count_ = 0;
        for (std::size_t i = 0; i < oldSlots; ++i) {
            if (IsEmpty(old[i])) continue;
            const std::size_t at = Find(old[i]);
            table_[at] = old[i];
            notes_[at] = oldNotes[i];
            ++count_;
        }
        return true;
    }

    std::size_t maxBytes_;
    std::size_t otherBytes_ = 0;
    std::unique_ptr<Key[]> table_;
    std::unique_ptr<std::uint8_t[]> notes_;
    std::size_t slots_ = 0;
    std::size_t count_ = 0;
};
