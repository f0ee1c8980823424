// The platform's own control classes: "BUTTON", "STATIC", "SCROLLBAR" and
// "EDIT". Each is a window
// class with its own window procedure, registered at first use by the dialog manager and
// the message boxes; they tell their parent about clicks and scroll requests with WM_COMMAND,
// WM_HSCROLL and WM_DRAWITEM as the platform does.
#pragma once

#include <string>
#include <vector>

#include "platform/user.h"

namespace platform::ui {

inline constexpr const char* kButtonClass = "BUTTON";
inline constexpr const char* kStaticClass = "STATIC";
inline constexpr const char* kScrollBarClass = "SCROLLBAR";
inline constexpr const char* kEditClass = "EDIT";

void EnsureControlClasses();

LRESULT ButtonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT StaticProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ScrollBarProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT EditProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Whether the window runs the given procedure (how a control's class is recognised).
bool HasProcedure(HWND window, WNDPROC procedure);
// The button kind (BS_xxx) of a "BUTTON" window, or -1 for anything else.
int ButtonKind(HWND window);
bool IsPushButton(HWND window); // a push or default push button

// The window's font (WM_SETFONT), selected into a context for a scope; when the window has
// none, a UI font is made for the scope.
class ControlFont {
public:
    ControlFont(HWND window, HDC dc);
    ControlFont(const ControlFont&) = delete;
    ControlFont& operator=(const ControlFont&) = delete;
    ~ControlFont();

private:
    HDC dc_;
    HFONT owned_;
    HGDIOBJ previous_;
};
// What the controls with a text and a font (buttons and statics) answer alike, after their own
// messages: a new text repaints the whole control, WM_GETFONT answers the font it was given,
// and a control going away forgets it. Anything else goes to DefWindowProc.
LRESULT TextControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Remembers the font a control was given; the caller keeps it alive.
void SetControlFont(HWND window, HFONT font);
HFONT GetControlFont(HWND window);
void ForgetControlFont(HWND window);

// Group boxes and statics let the mouse through to the control under them (a group box
// lies over the controls it frames). Until the window manager skips such windows itself,
// they hand each mouse message on: to the next sibling below that holds the point, else to
// the parent. Answers whether `message` was a mouse message.
bool PassMouseThrough(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

std::string TextOf(HWND window);
RECT ClientRectOf(HWND window);

} // namespace platform::ui
