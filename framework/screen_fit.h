// Bringing a stored window placement back onto the desktop before the window is made from it.
#pragma once

#include <cstdint>

// The outer rectangle (x, y, width, height) is moved onto the display that holds most of it
// (the nearest display when none does), made at least the minimum size and at most that
// display's work area, and moved inside the work area. A placement that already fits is
// left as it is. Where the minimum does not fit the work area, the minimum wins and the
// window starts at the work area's top-left corner.
void FitPlacementOnScreen(std::int32_t& x, std::int32_t& y, std::int32_t& width,
                          std::int32_t& height, std::int32_t minWidth, std::int32_t minHeight);
