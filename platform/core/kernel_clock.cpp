// The tick clock and waiting (both owned by the driver), the module handle and start-up
// information.
#include "platform/core/current_driver.h"
#include "platform/core/window_target.h"
#include "platform/kernel.h"
#include "platform/user.h"

using namespace platform;

DWORD GetTickCount() { return CurrentDriver().Tick(); }

void Sleep(DWORD milliseconds) {
    // What was drawn before the wait is on the screen during it.
    PresentPending();
    Driver& driver = CurrentDriver();
    driver.SleepUntil(driver.Tick() + milliseconds);
}

HMODULE GetModuleHandle(LPCSTR) {
    // One module: the program, whose resources are linked into it.
    return HMODULE(0x00400000u);
}

void GetStartupInfo(STARTUPINFO* info) {
    if (!info) return;
    info->cb = sizeof(STARTUPINFO);
    const int show = CurrentDriver().StartupShowCommand();
    info->dwFlags = show == SW_SHOWDEFAULT ? 0 : STARTF_USESHOWWINDOW;
    info->wShowWindow = static_cast<WORD>(show);
}
