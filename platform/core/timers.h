// Window timers as the message queue sees them: WM_TIMER is made, not posted, when the queue
// has nothing else to hand out, and the queue's wait for input ends when the next one is due.
#pragma once

#include <cstdint>

#include "platform/user.h"

namespace platform {

// The earliest due timer that passes the filter, as its WM_TIMER; when taken (`remove`), that
// timer is next due one period from now. A timer that fell behind fires once, not once for
// each period missed.
bool TakeDueTimer(MSG* out, HWND window, UINT low, UINT high, bool remove);
// The tick at which the next timer passing the filter is due; UINT32_MAX when none is live.
std::uint32_t NextTimerDue(HWND window, UINT low, UINT high);
// A window being destroyed takes its timers with it.
void KillWindowTimers(HWND window);
void ResetTimers();

} // namespace platform
