// Placeholder until the device-context code lands: window contexts cannot be opened yet.
#include "platform/gdi/window_dc.h"

namespace platform {

HDC OpenWindowDC(HWND, const WindowDrawTarget&, const IntRect*) { return HDC(); }
bool CloseWindowDC(HDC) { return false; }
const Surface* BitmapSurface(HBITMAP) { return nullptr; }

} // namespace platform
