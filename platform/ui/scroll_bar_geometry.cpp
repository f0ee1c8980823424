/*
 * Splits a bar into arrow, track and arrow, and converts between values and thumb pixels.
 * ThumbStart and PositionForThumb are inverses up to rounding, both working on the free pixels:
 * the track less the thumb. HitTest builds on ThumbStart, so a caller that draws with it gets
 * parts that match the clicks.
 */
#include "platform/ui/scroll_bar_geometry.h"

#include <algorithm>

namespace platform::ui {

// A bar 20 long and 16 thick gets two arrows of 10 and no track.
int ScrollGeometry::ArrowLength() const { return std::max(0, std::min(thickness, length / 2)); }

int ScrollGeometry::ThumbLength() const {
    const int track = TrackEnd() - TrackStart();
    if (maximum <= minimum || track < thickness) return 0;
    return std::max(thickness, 6);
}

int ScrollGeometry::Clamp(int position) const {
    // Sorted first, since std::clamp requires low <= high and a caller may give a reversed range.
    const int low = std::min(minimum, maximum), high = std::max(minimum, maximum);
    return std::clamp(position, low, high);
}

int ScrollGeometry::ThumbStart(int position) const {
    const int free = TrackEnd() - TrackStart() - ThumbLength();
    if (ThumbLength() == 0 || free <= 0) return TrackStart();
    // The product is 64-bit because range times pixels can exceed an int. Length 100 and thickness
    // 16 leave 52 free pixels, so 50 of 0 to 100 starts at 16 + 26 = 42.
    const long long offset = static_cast<long long>(Clamp(position) - minimum) * free;
    return TrackStart() + static_cast<int>(offset / (maximum - minimum));
}

int ScrollGeometry::PositionForThumb(int thumbStart) const {
    const int free = TrackEnd() - TrackStart() - ThumbLength();
    if (ThumbLength() == 0 || free <= 0) return minimum;
    const long long offset = std::clamp(thumbStart - TrackStart(), 0, free);
    const long long range = maximum - minimum;
    // Adding free / 2 rounds to the nearest value: edge 42 in that bar gives (2600 + 26) / 52 =
    // 50.
    return Clamp(minimum + static_cast<int>((offset * range + free / 2) / free));
}

ScrollPart ScrollGeometry::HitTest(int along, int position) const {
    if (along < 0 || along >= length) return ScrollPart::None;
    if (along < TrackStart()) return ScrollPart::LineBack;
    if (along >= TrackEnd()) return ScrollPart::LineForward;
    if (ThumbLength() == 0) return ScrollPart::None;
    const int thumb = ThumbStart(position);
    if (along < thumb) return ScrollPart::PageBack;
    if (along < thumb + ThumbLength()) return ScrollPart::Thumb;
    return ScrollPart::PageForward;
}

} // namespace platform::ui
