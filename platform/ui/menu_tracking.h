// The menu loop: while the player is in the menus (after a press on the bar, Alt, F10 or
// Alt + letter) this runs its own loop over the message queue, takes the mouse and the keys,
// opens drop-downs over the frame's client area and, when an item is chosen, posts its
// WM_COMMAND to the frame.
#pragma once

#include "platform/ui/menu_paint.h"

namespace platform::ui {

// What the bar of `frame` shows now: the highlighted item and how, or -1.
struct BarState {
    int item = -1;
    BarHighlight look = BarHighlight::None;
};
BarState CurrentBarState(HWND frame);

// A press on the bar at window coordinates.
void TrackFromMouse(HWND frame, HMENU bar, POINT windowPoint);
// Alt or F10 (key 0 or VK_F10), or Alt + letter. Answers whether the bar took the key.
bool TrackFromKey(HWND frame, HMENU bar, unsigned key);

// Installs the non-client hooks through which the window manager reaches the menus.
void InstallMenuHooks();

// Sent to the frame when the menu loop has nothing to do (MSGF_MENU).
inline constexpr WPARAM kIdleInMenu = 2;

} // namespace platform::ui
