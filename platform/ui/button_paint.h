// How each kind of button looks, drawn into a context from a plain description so the drawing
// can be tested and reused (the message boxes' buttons are ordinary push buttons).
#pragma once

#include <string>

#include "platform/user.h"

namespace platform::ui {

struct ButtonLook {
    DWORD kind = BS_PUSHBUTTON;
    std::string text;
    RECT rect{};
    bool pushed = false;
    bool checked = false;
    bool focused = false;
    bool enabled = true;
    bool defaultFrame = false; // the dark frame of the button Enter presses
};

// Draws with the font already selected.
void PaintButton(HDC dc, const ButtonLook& look);

} // namespace platform::ui
