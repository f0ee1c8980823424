/*
 * Keeps hotspot pointers in the order they were registered, walking forwards for actions and
 * backwards for searches, so the latest match wins. The destructor deletes whatever is still
 * listed, while DeleteAll only forgets the pointers. A hotspot destroyed elsewhere must therefore
 * be off the list before the list goes.
 */
#include "table/hotspot_collection.h"

#include <algorithm>

#include "table/hotspot.h"

TCollectionOfHotspots::TCollectionOfHotspots() { items.reserve(InitialCapacity); }

TCollectionOfHotspots::~TCollectionOfHotspots() {
    // A hotspot's destructor may look at the list; take each one out before destroying it.
    while (!items.empty()) {
        Hotspot* last = items.back();
        items.pop_back();
        delete last;
    }
}

void TCollectionOfHotspots::Insert(Hotspot* h) {
    // Asks for room ten items at a time: a full list of 10 gets space for at least 20.
    if (items.size() == items.capacity()) items.reserve(items.size() + Growth);
    items.push_back(h);
}

std::int16_t TCollectionOfHotspots::Count() const { return std::int16_t(items.size()); }

Hotspot* TCollectionOfHotspots::At(std::int16_t i) const {
    if (i < 0 || std::size_t(i) >= items.size()) return nullptr;
    return items[std::size_t(i)];
}

std::int16_t TCollectionOfHotspots::IndexOf(const Hotspot* h) const {
    const auto found = std::find(items.begin(), items.end(), h);
    return found == items.end() ? std::int16_t(-1) : std::int16_t(found - items.begin());
}

Hotspot* TCollectionOfHotspots::LastThat(const std::function<bool(Hotspot&)>& test) const {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (test(**it)) return *it;
    }
    return nullptr;
}

// The size is read again at each step, so items the action appends are visited in the same walk.
void TCollectionOfHotspots::ForEach(const std::function<void(Hotspot&)>& action) const {
    // By index, so an action that appends does not invalidate the walk.
    for (std::size_t i = 0; i < items.size(); ++i) action(*items[i]);
}

void TCollectionOfHotspots::DeleteAll() { items.clear(); }
