// Hooks through which the menu code serves a frame's non-client area: the menu bar above the
// client area, its drawing, its mouse and keyboard handling. The window manager calls them
// from DefWindowProc and its geometry code; the menu code installs them at first use.
#pragma once

#include "platform/types.h"

namespace platform {

struct NonClientHooks {
    // Height of the menu bar of a top-level window whose menu is `menu`, laid out for the given
    // window width (0 when there is no menu).
    int (*menuBarHeight)(HWND window, HMENU menu, int windowWidth) = nullptr;
    // Draws the bar into a whole-window context (origin at the window's top-left).
    void (*paintMenuBar)(HWND window, HMENU menu, HDC windowDC) = nullptr;
    // A press in the bar at window coordinates; runs the menu's modal tracking loop.
    void (*trackMenuBar)(HWND window, HMENU menu, int x, int y) = nullptr;
    // Alt, F10 or Alt + letter (key is the virtual key or the letter; 0 for Alt alone).
    // Answers whether a menu consumed it.
    bool (*menuKey)(HWND window, HMENU menu, unsigned key) = nullptr;
    // A menu handle is being destroyed with its window.
    void (*destroyMenu)(HMENU menu) = nullptr;
};

NonClientHooks& NonClient();

} // namespace platform
