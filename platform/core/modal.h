// Modal windows (dialogs and message boxes) announce themselves here, so that the focus rules,
// the test interface and the headless driver know which one is innermost. Every modal loop
// runs over the one message queue with GetMessage and DispatchMessage.
#pragma once

#include "platform/types.h"

namespace platform {

// Called by a modal loop once its window exists and is shown, just before it starts looping.
// Runs the test interface's handler for the next modal window, if one is registered.
void NoteModalOpened(HWND modal);
// Called when the modal loop has ended, before the window is destroyed.
void NoteModalClosed(HWND modal);
// The innermost modal window now running, or 0.
HWND InnermostModal();

// With the headless driver, a modal loop that waits for input when none can ever arrive would
// hang. GetMessage then calls this hook instead of blocking; the test interface sets it to
// note the modal window as unanswered and end it as if Escape had been pressed (IDCANCEL to
// a dialog, the cancel or default answer to a message box). Without a hook, GetMessage
// answers 0 (as for WM_QUIT) so a headless program never blocks forever.
using StarvedHook = void (*)(HWND innermostModal);
void SetStarvedHook(StarvedHook hook);

} // namespace platform
