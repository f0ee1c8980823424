// Where the parts of a scroll bar lie and how a thumb position maps to a value. Measured
// along the bar: x for a horizontal bar, y for a vertical one.
#pragma once

namespace platform::ui {

enum class ScrollPart { None, LineBack, PageBack, Thumb, PageForward, LineForward };

struct ScrollGeometry {
    int length = 0;    // along the bar
    int thickness = 0; // across it
    int minimum = 0, maximum = 100;

    int ArrowLength() const;
    int TrackStart() const { return ArrowLength(); }
    int TrackEnd() const { return length - ArrowLength(); }
    // The thumb is square, as on a classic bar without a page size; 0 when it cannot fit.
    int ThumbLength() const;
    int ThumbStart(int position) const;
    ScrollPart HitTest(int along, int position) const;
    // The value for a thumb whose leading edge is at `thumbStart`, rounded and clamped.
    int PositionForThumb(int thumbStart) const;
    int Clamp(int position) const;
};

} // namespace platform::ui
