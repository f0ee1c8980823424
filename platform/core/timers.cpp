// SetTimer and KillTimer. A timer is a window, an id, a period and the tick it is next due at;
// nothing is queued for it, so a killed timer can never deliver a late WM_TIMER and a window
// that is gone (its handle stale) fires nothing.
#include "platform/core/timers.h"

#include <algorithm>
#include <vector>

#include "platform/core/current_driver.h"
#include "platform/core/message_queue.h"
#include "platform/core/window.h"

namespace platform {

namespace {

struct Timer {
    HWND window;
    UINT_PTR id = 0;
    UINT period = 0;
    std::uint32_t due = 0;
    TIMERPROC procedure = nullptr;
};

std::vector<Timer>& Timers() {
    static std::vector<Timer> timers;
    return timers;
}

// How far `tick` lies after `now` on a clock that wraps (negative: before it).
std::int32_t Ahead(std::uint32_t tick, std::uint32_t now) {
    return static_cast<std::int32_t>(tick - now);
}

bool Passes(const Timer& t, HWND window, UINT low, UINT high) {
    if (window && t.window != window) return false;
    if ((low != 0 || high != 0) && (WM_TIMER < low || WM_TIMER > high)) return false;
    return true;
}

// Timers of windows that have gone since are forgotten on the way.
void DropOrphans() {
    std::erase_if(Timers(), [](const Timer& t) {
        const Window* w = FindWindow(t.window);
        return !w || w->destroying;
    });
}

} // namespace

bool TakeDueTimer(MSG* out, HWND window, UINT low, UINT high, bool remove) {
    if (Timers().empty()) return false;
    DropOrphans();
    const std::uint32_t now = CurrentDriver().Tick();
    Timer* first = nullptr;
    for (Timer& t : Timers()) {
        if (!Passes(t, window, low, high) || Ahead(t.due, now) > 0) continue;
        if (!first || Ahead(t.due, first->due) < 0) first = &t;
    }
    if (!first) return false;
    *out = Stamp(first->window, WM_TIMER, first->id, reinterpret_cast<LPARAM>(first->procedure));
    if (remove) first->due = now + first->period;
    return true;
}

std::uint32_t NextTimerDue(HWND window, UINT low, UINT high) {
    DropOrphans();
    const std::uint32_t now = CurrentDriver().Tick();
    std::uint32_t next = UINT32_MAX;
    bool any = false;
    for (const Timer& t : Timers()) {
        if (!Passes(t, window, low, high)) continue;
        if (!any || Ahead(t.due, next) < 0) next = t.due;
        any = true;
    }
    if (!any) return UINT32_MAX;
    // A due tick that happens to be the "no limit" value would wait for ever.
    if (Ahead(next, now) < 0) next = now;
    return next == UINT32_MAX ? UINT32_MAX - 1 : next;
}

void KillWindowTimers(HWND window) {
    std::erase_if(Timers(), [window](const Timer& t) { return t.window == window; });
}

void ResetTimers() { Timers().clear(); }

} // namespace platform

using namespace platform;

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT milliseconds, TIMERPROC procedure) {
    const Window* w = FindWindow(window);
    if (!w || w->destroying) return 0;
    const UINT period = std::clamp<UINT>(milliseconds, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    const std::uint32_t due = CurrentDriver().Tick() + period;
    std::vector<Timer>& timers = Timers();
    const auto same = std::find_if(timers.begin(), timers.end(), [&](const Timer& t) {
        return t.window == window && t.id == id;
    });
    // Set again, a timer starts its period afresh.
    if (same != timers.end()) {
        same->period = period;
        same->due = due;
        same->procedure = procedure;
    } else {
        timers.push_back(Timer{window, id, period, due, procedure});
    }
    return id != 0 ? id : 1;
}

BOOL KillTimer(HWND window, UINT_PTR id) {
    const auto removed = std::erase_if(Timers(), [&](const Timer& t) {
        return t.window == window && t.id == id;
    });
    return removed > 0 ? TRUE : FALSE;
}
