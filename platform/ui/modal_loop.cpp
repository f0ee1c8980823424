// The modal loop every dialog and message box runs: the one message queue, with the owner
// disabled until the dialog ends.
#include "platform/core/modal.h"
#include "platform/ui/dialog_state.h"

namespace platform::ui {

INT_PTR RunModal(HWND dialog, HWND owner, DialogState& state, INT_PTR quitAnswer) {
    const bool disableOwner = owner && IsWindowEnabled(owner);
    if (disableOwner) EnableWindow(owner, FALSE);
    NoteModalOpened(dialog);
    while (!state.ended && IsWindow(dialog)) {
        MSG msg;
        const BOOL got = GetMessage(&msg, HWND(), 0, 0);
        if (got <= 0) {
            // The program is ending: the outer loop must see the quit message too.
            if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    if (!state.ended) {
        state.ended = true;
        state.result = quitAnswer;
    }
    NoteModalClosed(dialog);
    // The owner is enabled again before the dialog goes, so that it takes the activation.
    if (disableOwner) EnableWindow(owner, TRUE);
    if (owner) SetActiveWindow(owner);
    return state.result;
}

} // namespace platform::ui
