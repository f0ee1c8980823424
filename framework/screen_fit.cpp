/*
 * Chooses a display for the wanted rectangle, then fits the horizontal and vertical axes
 * separately into its work area. The sums are made in 64 bits, since a start near the 32-bit limit
 * plus an extent would overflow. When the display cannot be queried or its work area is empty, the
 * placement stays unchanged.
 */
#include "framework/screen_fit.h"

#include <algorithm>
#include <limits>

#include "platform/user.h"

namespace {

LONG ToLong(std::int64_t value) {
    return static_cast<LONG>(std::clamp<std::int64_t>(value, std::numeric_limits<LONG>::min(),
                                                      std::numeric_limits<LONG>::max()));
}

// One axis: the extent between the minimum and the room, then the start inside the room.
void FitAxis(std::int32_t& start, std::int32_t& extent, std::int32_t minimum, LONG low,
             LONG high) {
    const std::int64_t room = std::int64_t(high) - low;
    std::int64_t fitted = std::min<std::int64_t>(extent, room);
    // Applied after the limit of the room so that the minimum wins; the floor of 1 rules out a
    // zero or negative extent.
    fitted = std::max<std::int64_t>(fitted, std::max(minimum, 1));
    std::int64_t at = start;
    // The far edge is pulled in first and the near edge last, so an oversized window still starts
    // at low. In a room from 0 to 1000, start 900 with extent 300 moves to 700; with a minimum of
    // 1200 the start becomes -200 here and then 0.
    at = std::min<std::int64_t>(at, std::int64_t(high) - fitted);
    at = std::max<std::int64_t>(at, low);
    start = static_cast<std::int32_t>(at);
    extent = static_cast<std::int32_t>(fitted);
}

} // namespace

void FitPlacementOnScreen(std::int32_t& x, std::int32_t& y, std::int32_t& width,
                          std::int32_t& height, std::int32_t minWidth, std::int32_t minHeight) {
    // The display is chosen for the window as it would at least be shown.
    const RECT wanted{ToLong(x), ToLong(y),
                      ToLong(std::int64_t(x) + std::max({width, minWidth, 1})),
                      ToLong(std::int64_t(y) + std::max({height, minHeight, 1}))};
    MONITORINFO display{};
    if (!GetMonitorInfo(MonitorFromRect(&wanted, MONITOR_DEFAULTTONEAREST), &display)) return;
    const RECT& work = display.rcWork;
    if (work.right <= work.left || work.bottom <= work.top) return;
    FitAxis(x, width, minWidth, work.left, work.right);
    FitAxis(y, height, minHeight, work.top, work.bottom);
}
