// An open drop-down: a child window laid over the frame's client area, above everything else
// in it, showing one pop-up menu and its highlighted item. When it closes, whatever it
// covered is painted again.
#pragma once

#include "platform/ui/menu_layout.h"

namespace platform::ui {

class DropDown {
public:
    DropDown() = default;
    DropDown(const DropDown&) = delete;
    DropDown& operator=(const DropDown&) = delete;
    ~DropDown();

    // Opens below the bar at client x `left` (moved in to fit the client area).
    void Open(HWND frame, HMENU popup, int left);
    void Close(HWND frame);
    bool IsOpen() const { return window_ != HWND(); }
    HWND Window() const { return window_; }

    bool Contains(POINT screen) const;
    // The item under a screen point, or -1.
    int ItemAt(POINT screen) const;
    int Selected() const { return selected_; }
    void Select(int index);
    // Moves the highlight to the next (or previous) item that is not a separator, wrapping.
    void Step(int direction);
    bool IsSelectable(int index) const;
    // Selectable, not greyed and not a further pop-up.
    bool IsChoosable(int index) const;
    UINT CommandOf(int index) const;
    // The next item after the highlight marked with `letter`; `unique` tells whether it is
    // the only one.
    int FindMnemonic(char letter, bool& unique) const;

    // Paints the open drop-down whose window this is (its window procedure's WM_PAINT).
    static void PaintWindow(HWND window);

private:
    const MenuItem* ItemOf(int index) const;

    HWND frame_;
    HWND window_;
    HMENU popup_;
    DropDownLayout layout_;
    int selected_ = -1;
};

} // namespace platform::ui
