// What the dialog manager keeps for each dialog window (and each message box, which is a
// dialog built on the fly): its procedure, how it ended, its font and dialog units, the
// default button and the control that had the focus last.
#pragma once

#include <memory>

#include "platform/user.h"

namespace platform::ui {

inline constexpr const char* kDialogClass = "#32770";
// Bytes of window storage a dialog carries (DWLP_MSGRESULT, DWLP_DLGPROC, DWLP_USER).
inline constexpr int kDialogExtraBytes = 24;

struct DialogState {
    DLGPROC procedure = nullptr;
    bool ended = false;
    INT_PTR result = 0;
    HFONT font;
    int baseUnitX = 8, baseUnitY = 16; // average character width and height of the font
    int defaultId = IDOK;
    bool hasDefaultButton = false;
    HWND lastFocus;
};

void EnsureDialogClass();
LRESULT DialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Made before the dialog window exists, so the messages of its creation find it.
std::shared_ptr<DialogState> NewDialogState();
void AttachDialogState(HWND dialog, std::shared_ptr<DialogState> state);
std::shared_ptr<DialogState> FindDialogState(HWND dialog);

// Runs the dialog's modal loop until EndDialog (or WM_QUIT, which is posted again and ends
// the loop with `quitAnswer`); the owner is disabled meanwhile. Answers the result.
INT_PTR RunModal(HWND dialog, HWND owner, DialogState& state, INT_PTR quitAnswer);

// The button Enter presses and the dialog's first focus.
HWND DefaultButton(HWND dialog);
// The control the focus goes to when the dialog opens: the default push button if there is
// one that can take it, otherwise the first control that can.
HWND InitialFocus(HWND dialog);

} // namespace platform::ui
