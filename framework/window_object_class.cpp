// The shared window class and the framework's start-up.
#include <cstdlib>

#include "framework/window_object.h"
#include "platform/kernel.h"

HINSTANCE ModuleInstance;
std::int32_t StartupShowState = SW_SHOWNORMAL;

LRESULT OWindowProc(HWND window, UINT message, WPARAM first, LPARAM second) {
    auto* object = reinterpret_cast<OWindow*>(GetWindowLongPtr(window, OWindowObjectSlot));
    const LRESULT answer = object ? object->WndProc(message, first, second) : 0;
    // A handler cannot give 0 as its final answer, since 0 also runs the default procedure. The
    // object is not used after WndProc returns.
    if (answer != 0) return answer;
    return DefWindowProc(window, message, first, second);
}

bool RegisterOWindowClass() {
    WNDCLASS windowClass;
    // The redraw styles repaint the whole window when its size changes. CS_DBLCLKS delivers the
    // second press of a double click as WM_LBUTTONDBLCLK, which OWindow::WndProc leaves to default
    // handling.
    windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    windowClass.lpfnWndProc = OWindowProc;
    windowClass.cbClsExtra = 0;
    // One pointer-sized slot for the bound object.
    windowClass.cbWndExtra = sizeof(LONG_PTR);
    // ModuleInstance must already be set, as InitWindowFramework does first.
    windowClass.hInstance = ModuleInstance;
    windowClass.hIcon = LoadIcon(ModuleInstance, MAKEINTRESOURCE(OWindowIconId));
    windowClass.hCursor = LoadCursor(HINSTANCE(), MAKEINTRESOURCE(IDC_ARROW));
    windowClass.hbrBackground = SysColorBrushValue(COLOR_WINDOW);
    windowClass.lpszMenuName = nullptr;
    windowClass.lpszClassName = OWindowClassName;
    return RegisterClass(&windowClass) != 0;
}

namespace {

std::int32_t LauncherShowState() {
    STARTUPINFO info;
    GetStartupInfo(&info);
    // The show state in STARTUPINFO counts only when the launcher set this flag.
    if (info.dwFlags & STARTF_USESHOWWINDOW) return info.wShowWindow;
    return SW_SHOWNORMAL;
}

} // namespace

void InitWindowFramework() {
    ModuleInstance = GetModuleHandle(nullptr);
    StartupShowState = LauncherShowState();
    WNDCLASS existing;
    if (GetClassInfo(ModuleInstance, OWindowClassName, &existing)) return;
    // Nothing of the program can work without its window class.
    if (!RegisterOWindowClass()) std::exit(1);
}
