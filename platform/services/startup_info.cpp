// GetStartupInfo: the show state the launcher asked for, as the driver knows it.
#include "platform/drivers/driver.h"
#include "platform/kernel.h"

void GetStartupInfo(STARTUPINFO* info) {
    if (!info) return;
    *info = STARTUPINFO{};
    info->dwFlags = STARTF_USESHOWWINDOW;
    info->wShowWindow = static_cast<WORD>(platform::CurrentDriver().StartupShowCommand());
}
