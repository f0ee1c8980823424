// A table of owned objects addressed by handle values that carry a generation count, so a
// stale or forged value finds nothing instead of freed memory. Every kind of handle the
// platform hands out (windows, GDI objects, menus, keys, resources) lives in one of these.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

template <class Object> class HandleTable {
public:
    // Values are (generation << 20) | (index + 1): never 0, and never with the top bit set, so
    // they cannot collide with the platform's predefined handles such as HKEY_CURRENT_USER.
    static constexpr std::uint32_t kIndexBits = 20;
    static constexpr std::uint32_t kIndexMask = (1u << kIndexBits) - 1;
    static constexpr std::uint32_t kGenerationLimit = 1u << (31 - kIndexBits);

    std::uint32_t Add(std::unique_ptr<Object> object) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            if (slots_.size() >= kIndexMask) return 0;
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.push_back(Slot{});
        }
        Slot& slot = slots_[index];
        slot.object = std::move(object);
        return (slot.generation << kIndexBits) | (index + 1);
    }

    Object* Get(std::uint32_t value) const {
        const Slot* slot = Find(value);
        return slot ? slot->object.get() : nullptr;
    }

    // Takes the object out; the value goes stale at once.
    std::unique_ptr<Object> Remove(std::uint32_t value) {
        Slot* slot = const_cast<Slot*>(Find(value));
        if (!slot) return nullptr;
        std::unique_ptr<Object> object = std::move(slot->object);
        slot->generation = slot->generation + 1 < kGenerationLimit ? slot->generation + 1 : 1;
        free_.push_back(static_cast<std::uint32_t>(slot - slots_.data()));
        return object;
    }

    // Calls fn(value, object&) for every live object, in index order.
    template <class Fn> void ForEach(Fn&& fn) const {
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].object) {
                fn((slots_[i].generation << kIndexBits) | static_cast<std::uint32_t>(i + 1),
                   *slots_[i].object);
            }
        }
    }

    void Clear() {
        slots_.clear();
        free_.clear();
    }

private:
    struct Slot {
        std::unique_ptr<Object> object;
        std::uint32_t generation = 1;
    };

    const Slot* Find(std::uint32_t value) const {
        if (value == 0 || (value & 0x80000000u)) return nullptr;
        std::uint32_t index = (value & kIndexMask) - 1;
        if (index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[index];
        if (!slot.object || slot.generation != (value >> kIndexBits)) return nullptr;
        return &slot;
    }

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

// The one table of a kind, made at first use and never destroyed. Modules keep contexts and
// bitmaps in objects of static storage whose destructors release them; when the process
// ends through exit() those run after a table made later would already be gone, and would
// find freed slots still holding their objects and free them a second time.
template <class Object> HandleTable<Object>& LastingHandleTable() {
    static auto* table = new HandleTable<Object>();
    return *table;
}

} // namespace platform
