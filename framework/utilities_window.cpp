// The window measurements of the utilities, apart from the pure helpers because they alone
// need the window system.
#include "framework/utilities.h"
#include "platform/user.h"

namespace {

// A window that cannot be asked measures as an empty rectangle at the origin.
RECT OuterRect(HWND window) {
    RECT rect{};
    if (!GetWindowRect(window, &rect)) rect = RECT{};
    return rect;
}

RECT ClientRect(HWND window) {
    RECT rect{};
    if (!GetClientRect(window, &rect)) rect = RECT{};
    return rect;
}

} // namespace

std::int16_t WindowLeft(HWND window) { return std::int16_t(OuterRect(window).left); }

std::int16_t WindowTop(HWND window) { return std::int16_t(OuterRect(window).top); }

std::int16_t WindowWidth(HWND window) { return RectangleWidth(OuterRect(window)); }

std::int16_t WindowHeight(HWND window) { return RectangleHeight(OuterRect(window)); }

std::int16_t ClientWidth(HWND window) { return RectangleWidth(ClientRect(window)); }

std::int16_t ClientHeight(HWND window) { return RectangleHeight(ClientRect(window)); }
