// MonitorFromRect and GetMonitorInfo over the driver's list of displays. A display's handle is
// its place in that list; the list is asked again at every call, so a display that has gone
// makes its handle fail.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/core/current_driver.h"
#include "platform/user.h"

using namespace platform;

namespace {

std::int64_t OverlapArea(const RECT& r, const IntRect& screen) {
    const std::int64_t w = std::int64_t(std::min<LONG>(r.right, screen.right)) -
                           std::max<LONG>(r.left, screen.left);
    const std::int64_t h = std::int64_t(std::min<LONG>(r.bottom, screen.bottom)) -
                           std::max<LONG>(r.top, screen.top);
    return w > 0 && h > 0 ? w * h : 0;
}

// How far the rectangle lies from the display, along the axis where it lies furthest.
std::int64_t Distance(const RECT& r, const IntRect& screen) {
    const auto gap = [](std::int64_t low, std::int64_t high, std::int64_t from, std::int64_t to) {
        if (high <= from) return from - high;
        if (low >= to) return low - to;
        return std::int64_t{0};
    };
    return std::max(gap(r.left, r.right, screen.left, screen.right),
                    gap(r.top, r.bottom, screen.top, screen.bottom));
}

RECT ToRect(const IntRect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }

} // namespace

HMONITOR MonitorFromRect(const RECT* rect, DWORD flags) {
    if (!rect) return HMONITOR();
    const std::vector<ScreenArea> screens = CurrentDriver().Screens();
    if (screens.empty()) return HMONITOR();
    std::size_t best = screens.size();
    std::int64_t bestArea = 0;
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const std::int64_t area = OverlapArea(*rect, screens[i].bounds);
        if (area > bestArea) best = i, bestArea = area;
    }
    if (best == screens.size()) {
        if (flags == MONITOR_DEFAULTTOPRIMARY) best = 0;
        if (flags == MONITOR_DEFAULTTONEAREST) {
            std::int64_t nearest = std::numeric_limits<std::int64_t>::max();
            for (std::size_t i = 0; i < screens.size(); ++i) {
                const std::int64_t d = Distance(*rect, screens[i].bounds);
                if (d < nearest) best = i, nearest = d;
            }
        }
    }
    return best < screens.size() ? HMONITOR(static_cast<std::uint32_t>(best + 1)) : HMONITOR();
}

BOOL GetMonitorInfo(HMONITOR monitor, MONITORINFO* info) {
    if (!monitor || !info) return FALSE;
    const std::vector<ScreenArea> screens = CurrentDriver().Screens();
    const std::size_t index = monitor.value - 1;
    if (index >= screens.size()) return FALSE;
    info->rcMonitor = ToRect(screens[index].bounds);
    info->rcWork = ToRect(screens[index].work);
    info->dwFlags = index == 0 ? MONITORINFOF_PRIMARY : 0;
    return TRUE;
}
