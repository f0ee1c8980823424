// The ordered list of hotspots a table view keeps: first painted first, last hit first.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "table/table_forward.h"

// The list does not create hotspots. Whoever registers them removes them all at once with
// DeleteAll; whatever is still listed when the list goes is destroyed, last to first.
class TCollectionOfHotspots {
public:
    TCollectionOfHotspots();
    TCollectionOfHotspots(const TCollectionOfHotspots&) = delete;
    TCollectionOfHotspots& operator=(const TCollectionOfHotspots&) = delete;
    ~TCollectionOfHotspots();

    // Appends at the end.
    void Insert(Hotspot* h);
    std::int16_t Count() const;
    // 0 <= i < Count.
    Hotspot* At(std::int16_t i) const;
    // -1 when absent.
    std::int16_t IndexOf(const Hotspot* h) const;
    // Scans from the last item to the first; the first item the test holds for, or nullptr.
    Hotspot* LastThat(const std::function<bool(Hotspot&)>& test) const;
    // Visits the items first to last.
    void ForEach(const std::function<void(Hotspot&)>& action) const;
    // Forgets every item without destroying it.
    void DeleteAll();

    static constexpr std::size_t InitialCapacity = 10;
    static constexpr std::size_t Growth = 10;

private:
    std::vector<Hotspot*> items;
};
