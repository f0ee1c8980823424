// System measurements, the double-click time, and the pointer and key state.
#include "platform/core/current_driver.h"
#include "platform/core/input_router.h"
#include "platform/user.h"

using namespace platform;

int GetSystemMetrics(int index) {
    int width = 0, height = 0;
    switch (index) {
    case SM_CXSCREEN: CurrentDriver().ScreenSize(width, height); return width;
    case SM_CYSCREEN: CurrentDriver().ScreenSize(width, height); return height;
    case SM_CYCAPTION: return 19;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CYMENU: return 19;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    default: return 0;
    }
}

UINT GetDoubleClickTime() { return 500; }

BOOL GetCursorPos(POINT* point) {
    if (!point) return FALSE;
    *point = CursorScreenPosition();
    return TRUE;
}

// The high bit is set while the key is down.
SHORT GetKeyState(int virtualKey) {
    return IsKeyDown(static_cast<UINT>(virtualKey)) ? static_cast<SHORT>(0x8000u) : 0;
}
