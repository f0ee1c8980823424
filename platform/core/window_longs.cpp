// Window longs (the fixed indices and the class's extra bytes) and window texts.
#include <cstring>

#include "platform/core/window.h"

namespace platform {

namespace {

// The whole value must fit inside the extra bytes: with 8 of them, an 8-byte T fits at offset 0
// but not at 4, where a 4-byte T still does. A negative offset is refused before the cast to
// size_t could turn it into a huge number. The bytes are copied, so the offset need not be
// aligned, and on failure the value stays as the caller set it.
template <class T> bool ReadExtra(const Window& window, int offset, T& value) {
    if (offset < 0 || static_cast<std::size_t>(offset) + sizeof(T) > window.extra.size()) return false;
    std::memcpy(&value, window.extra.data() + offset, sizeof(T));
    return true;
}

template <class T> bool WriteExtra(Window& window, int offset, T value) {
    if (offset < 0 || static_cast<std::size_t>(offset) + sizeof(T) > window.extra.size()) return false;
    std::memcpy(window.extra.data() + offset, &value, sizeof(T));
    return true;
}

// Reports through `known` whether the index exists, because 0 is also a valid stored value.
LONG_PTR ReadFixed(const Window& window, int index, bool& known) {
    known = true;
    switch (index) {
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(window.procedure);
    case GWLP_HINSTANCE: return static_cast<LONG_PTR>(window.instance.value);
    case GWLP_HWNDPARENT:
        return static_cast<LONG_PTR>(window.IsChild() ? window.parent.value : window.owner.value);
    case GWLP_ID: return window.id;
    // The style is put together from the stored bits and the live state flags. Writing a style
    // without WS_VISIBLE therefore does not hide a window: while it is visible, the bit reads back
    // as set.
    case GWL_STYLE:
        return static_cast<LONG_PTR>(static_cast<LONG>(
            window.style | (window.visible ? WS_VISIBLE : 0) | (window.enabled ? 0 : WS_DISABLED) |
            (window.minimized ? WS_MINIMIZE : 0) | (window.maximized ? WS_MAXIMIZE : 0)));
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(static_cast<LONG>(window.exStyle));
    case GWLP_USERDATA: return window.userData;
    default: known = false; return 0;
    }
}

bool WriteFixed(Window& window, int index, LONG_PTR value) {
    switch (index) {
    case GWLP_WNDPROC: window.procedure = reinterpret_cast<WNDPROC>(value); return true;
    case GWLP_HINSTANCE: window.instance = HINSTANCE(static_cast<std::uint32_t>(value)); return true;
    case GWLP_HWNDPARENT:
        // Only a window that is not a child takes a new owner here; for a child the value is
        // dropped and its parent stays, though the index still counts as handled.
        if (!window.IsChild()) window.owner = HWND(static_cast<std::uint32_t>(value));
        return true;
    case GWLP_ID: window.id = static_cast<int>(value); return true;
    case GWL_STYLE:
        // Visibility and the enabled state change through ShowWindow and EnableWindow.
        window.style = static_cast<DWORD>(value) & ~(WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE);
        return true;
    case GWL_EXSTYLE: window.exStyle = static_cast<DWORD>(value); return true;
    case GWLP_USERDATA: window.userData = value; return true;
    default: return false;
    }
}

} // namespace

} // namespace platform

using namespace platform;

LONG_PTR GetWindowLongPtr(HWND handle, int index) {
    Window* window = FindWindow(handle);
    if (!window) return 0;
    bool known = false;
    // An unknown negative index reads as 0, so the flag is not needed here.
    if (index < 0) return ReadFixed(*window, index, known);
    LONG_PTR value = 0;
    return ReadExtra(*window, index, value) ? value : 0;
}

// Returns the previous value. A result of 0 can mean a missing window, a bad index or an old value
// that was 0.
LONG_PTR SetWindowLongPtr(HWND handle, int index, LONG_PTR value) {
    Window* window = FindWindow(handle);
    if (!window) return 0;
    if (index < 0) {
        bool known = false;
        // Read before the write, which overwrites it.
        const LONG_PTR old = ReadFixed(*window, index, known);
        return known && WriteFixed(*window, index, value) ? old : 0;
    }
    LONG_PTR old = 0;
    // Reading the old value also checks the range, so nothing is written when the offset does not
    // fit.
    if (!ReadExtra(*window, index, old)) return 0;
    WriteExtra(*window, index, value);
    return old;
}

// Fixed indices go through the pointer-sized version and are narrowed. Extra bytes are read here
// at LONG size, so neighbouring LONG slots stay separate and the last one is reachable where a
// wider read would run past the end.
LONG GetWindowLong(HWND handle, int index) {
    Window* window = FindWindow(handle);
    if (!window) return 0;
    if (index < 0) return static_cast<LONG>(GetWindowLongPtr(handle, index));
    LONG value = 0;
    return ReadExtra(*window, index, value) ? value : 0;
}

LONG SetWindowLong(HWND handle, int index, LONG value) {
    Window* window = FindWindow(handle);
    if (!window) return 0;
    if (index < 0) return static_cast<LONG>(SetWindowLongPtr(handle, index, value));
    LONG old = 0;
    if (!ReadExtra(*window, index, old)) return 0;
    // Writes sizeof(LONG) bytes only, leaving the slot after it untouched.
    WriteExtra(*window, index, value);
    return old;
}

BOOL SetWindowText(HWND handle, LPCSTR text) {
    if (!FindWindow(handle)) return FALSE;
    // The text travels as a message, so the window's own procedure can handle or refuse it;
    // DefWindowProc is what stores it. A null text is sent as an empty one.
    return SendMessage(handle, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE : FALSE;
}

int GetWindowText(HWND handle, LPSTR buffer, int bufferSize) {
    // A negative size must stop here, since converting it to WPARAM would make it a huge capacity.
    if (!FindWindow(handle) || !buffer || bufferSize <= 0) return 0;
    // Leaves an empty string behind if the procedure answers WM_GETTEXT without writing anything.
    buffer[0] = '\0';
    return static_cast<int>(SendMessage(handle, WM_GETTEXT, static_cast<WPARAM>(bufferSize),
                                        reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND handle) {
    if (!FindWindow(handle)) return 0;
    return static_cast<int>(SendMessage(handle, WM_GETTEXTLENGTH, 0, 0));
}
