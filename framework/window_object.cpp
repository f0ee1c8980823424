/*
 * Binds an object to a system window and turns its messages into virtual calls. Create stores the
 * object's address in the window's slot, WndProc unpacks the parameters and picks the handler, and
 * the destructor clears the slot. The object must stay at one address while bound. Most base
 * handlers answer 1, which ends the message there without the system's default handling.
 */
#include "framework/window_object.h"

HWND OWindow::Create(const char* title, DWORD style, std::int16_t x, std::int16_t y,
                     std::int16_t width, std::int16_t height, HWND parent, HMENU menu,
                     HINSTANCE instance, void* creationParameter) {
    // The 16-bit values widen with their sign, so a position left of the screen stays left.
    const HWND window = CreateWindowEx(0, OWindowClassName, title, style, x, y, width, height,
                                       parent, menu, instance, creationParameter);
    Handle = window;
    if (window) SetWindowLongPtr(window, OWindowObjectSlot, reinterpret_cast<LONG_PTR>(this));
    return window;
}

void OWindow::SetCaption(const char* text) {
    SetWindowText(Handle, text);
}

LRESULT OWindow::OnCommand(std::uint16_t) {
    return 1;
}

// The two halves of the second parameter are unpacked for every message but used only by some; for
// WM_SIZE they are width and height. A low word of 0xFFFB reads as -5.
LRESULT OWindow::WndProc(UINT message, WPARAM first, LPARAM second) {
    // Positions are signed: a captured mouse left of or above the window reports negatives.
    const auto x = std::int16_t(LOWORD(static_cast<std::uintptr_t>(second)));
    const auto y = std::int16_t(HIWORD(static_cast<std::uintptr_t>(second)));
    switch (message) {
    case WM_MOVE:
        return OnMove(x, y);
    case WM_SIZE:
        return OnSize(first, x, y);
    case WM_PAINT:
        return OnPaint();
    case WM_ERASEBKGND:
        return OnEraseBackground(HandleFromParam<HDC>(first));
    case WM_COMMAND: {
        // Code 0 is a menu command or button click, 1 an accelerator. Control notifications
        // (scroll, edit, ...) are not commands.
        const WORD notification = HIWORD(first);
        if (notification != 0 && notification != 1) return 0;
        return OnCommand(LOWORD(first));
    }
    case WM_MOUSEMOVE:
        return OnMouseMove(first, x, y);
    case WM_LBUTTONDOWN:
        return OnLButtonDown(first, x, y);
    case WM_LBUTTONUP:
        return OnLButtonUp(first, x, y);
    case WM_RBUTTONDOWN:
        return OnRButtonDown(first, x, y);
    default:
        return 0;
    }
}

// Answering 0 lets the default procedure erase with the class brush. An override that fills the
// background itself must answer nonzero, or its work is erased again.
LRESULT OWindow::OnEraseBackground(HDC) {
    return 0;
}

LRESULT OWindow::OnLButtonDown(WPARAM, std::int16_t, std::int16_t) {
    return 1;
}

LRESULT OWindow::OnLButtonUp(WPARAM, std::int16_t, std::int16_t) {
    return 1;
}

LRESULT OWindow::OnRButtonDown(WPARAM, std::int16_t, std::int16_t) {
    return 1;
}

LRESULT OWindow::OnMouseMove(WPARAM, std::int16_t, std::int16_t) {
    return 1;
}

LRESULT OWindow::OnMove(std::int16_t, std::int16_t) {
    return 1;
}

LRESULT OWindow::OnPaint() {
    PAINTSTRUCT paint;
    // BeginPaint also marks the area as painted, without which WM_PAINT would keep coming. It
    // sends any pending erase request first, so OnEraseBackground runs before Paint.
    const HDC dc = BeginPaint(Handle, &paint);
    Paint(dc, paint);
    EndPaint(Handle, &paint);
    return 1;
}

LRESULT OWindow::OnSize(WPARAM, std::int16_t, std::int16_t) {
    return 1;
}

void OWindow::Paint(HDC, PAINTSTRUCT&) {}

OWindow::~OWindow() {
    // The slot is cleared only if it still holds this object, so a window since bound to another
    // object keeps that binding. The window itself is not destroyed here.
    if (Handle && GetWindowLongPtr(Handle, OWindowObjectSlot) == reinterpret_cast<LONG_PTR>(this))
        SetWindowLongPtr(Handle, OWindowObjectSlot, 0);
}

bool TWindowEx::IsMaximized() const {
    return IsZoomed(Handle) != FALSE;
}

bool TWindowEx::IsMinimized() const {
    return IsIconic(Handle) != FALSE;
}
