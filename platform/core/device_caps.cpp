// What a context reports about its device: the screen's size, 32-bit colour, 96 pixels per
// inch (the resolution dialog units and point sizes are reckoned in). It is the window
// manager's answer, beside GetSystemMetrics, since the drawing code knows no screen.
#include "platform/core/current_driver.h"
#include "platform/gdi/device_context.h"

using namespace platform;

int GetDeviceCaps(HDC dc, int index) {
    gdi::DeviceContext* context = gdi::FindDC(dc);
    if (dc && !context) return 0;
    switch (index) {
    case HORZRES:
    case VERTRES: {
        int width = 0, height = 0;
        CurrentDriver().ScreenSize(width, height);
        return index == HORZRES ? width : height;
    }
    case BITSPIXEL: return 32;
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    default: return 0;
    }
}
