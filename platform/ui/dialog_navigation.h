// How the keyboard moves through a dialog: the controls in tab order, radio groups, the
// dialog a control belongs to, and the dialog keys (Enter, Escape, Tab, arrows, mnemonics)
// that controls hand to their dialog when they do not use a key themselves.
#pragma once

#include <vector>

#include "platform/user.h"

namespace platform::ui {

// Child windows in their order (the template's order, which is the tab order).
std::vector<HWND> ChildControls(HWND parent);
// The controls of the group `control` belongs to: from the nearest control at or before it
// marked WS_GROUP (or the first control) up to the next one marked WS_GROUP.
std::vector<HWND> GroupOf(HWND control);
// The dialog a control (or the dialog itself) belongs to, or 0.
HWND DialogOf(HWND window);
// Whether keyboard focus may rest on the control (visible, enabled, not a static or group box).
bool CanTakeFocus(HWND control);

// A key message from a control or the dialog itself. Answers whether the dialog used it.
bool HandleDialogKey(HWND from, UINT message, WPARAM key);

// Focus moves to `control` (called from WM_SETFOCUS of controls); a push button with the focus
// takes over the default button's dark frame, as on the platform.
void NoteControlFocused(HWND control);

} // namespace platform::ui
