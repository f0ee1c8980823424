// The dialog building steps the template dialogs and the message boxes share.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/dialog_state.h"

namespace platform::ui {

// The font's average character width and height: four horizontal and eight vertical dialog
// units to them.
struct DialogUnits {
    int baseX = 6;
    int baseY = 13;
    RECT ToPixels(int x, int y, int width, int height) const;
};
DialogUnits MeasureDialogUnits(HFONT font);

// Dialogs belong to the top-level window of the owner they are given.
HWND TopLevelOwner(HWND owner);

// Screen position of a window of `size` placed at `offset` from the owner's client area (or
// the screen's top-left without an owner), or centred on the owner (or the screen); kept on
// the screen.
POINT PlaceOnScreen(HWND owner, POINT offset, SIZE size, bool centre);

// A hidden dialog window with the given client size, carrying `state`.
HWND CreateDialogWindow(HINSTANCE instance, DWORD style, const std::string& caption, POINT at,
                        SIZE client, HWND owner, std::shared_ptr<DialogState> state);

// Shows an initialised dialog, gives the focus to its first control when asked to, and runs
// its modal loop. Answers the dialog's result.
INT_PTR ShowAndRun(HWND dialog, HWND owner, DialogState& state, BOOL focusDefault,
                   INT_PTR quitAnswer);

} // namespace platform::ui
