// The keyboard focus, the active top-level window and mouse capture.
#include <algorithm>

#include "platform/core/window.h"

using namespace platform;

// Returns the previous holder, or null when the handle finds no window or names the desktop. The
// new holder is stored before either message goes out, so a handler that calls GetFocus already
// sees the result.
HWND SetFocus(HWND handle) {
    InputFocus& state = Focus();
    const HWND old = state.focus;
    if (!handle) {
        if (!old) return HWND();
        state.focus = HWND();
        SendMessage(old, WM_KILLFOCUS, 0, 0);
        return old;
    }
    Window* window = FindWindow(handle);
    if (!window || window->isDesktop) return HWND();
    // Focusing a window of another top-level window activates that one first.
    if (Window* top = TopLevelOf(window); top && top->handle != state.active) {
        SetActiveWindow(top->handle);
    }
    // Activation sends messages, and their handlers may destroy this window or move the focus. So
    // the handle is looked up again and the previous holder is read afresh instead of taken from
    // `old`.
    if (!FindWindow(handle)) return HWND();
    const HWND previous = state.focus;
    if (previous == handle) return previous;
    state.focus = handle;
    if (previous) SendMessage(previous, WM_KILLFOCUS, HandleToWParam(handle), 0);
    // The WM_KILLFOCUS handler may have moved the focus on; this window must not then be told that
    // it has it.
    if (state.focus == handle) SendMessage(handle, WM_SETFOCUS, HandleToWParam(previous), 0);
    return previous;
}

HWND GetFocus() { return FindWindow(Focus().focus) ? Focus().focus : HWND(); }

HWND GetActiveWindow() { return FindWindow(Focus().active) ? Focus().active : HWND(); }

// A child's handle stands for its top-level window. `active` is stored before SetFocus is called,
// so SetFocus finds the window already active and does not call back here.
HWND SetActiveWindow(HWND handle) {
    InputFocus& state = Focus();
    const HWND old = GetActiveWindow();
    Window* window = nullptr;
    if (handle) {
        window = TopLevelOf(FindWindow(handle));
        if (!window || window->isDesktop) return HWND();
        handle = window->handle;
    }
    if (handle == old) return old;
    if (handle) {
        auto& order = TopLevelOrder();
        std::erase(order, handle);
        order.insert(order.begin(), handle);
    }
    state.active = handle;
    if (old) SendMessage(old, WM_ACTIVATE, WA_INACTIVE, HandleToLParam(handle));
    if (!handle) {
        if (state.focus) SetFocus(HWND());
        return old;
    }
    // The WM_ACTIVATE handler of the old window may have activated another one, which then keeps
    // its place.
    if (state.active != handle) return old;
    SendMessage(handle, WM_ACTIVATE, WA_ACTIVE, HandleToLParam(old));
    // Keys must reach the active window even when its procedure keeps WM_ACTIVATE to itself.
    if (state.active == handle && TopLevelOf(GetFocus()) != handle && FindWindow(handle)) {
        SetFocus(handle);
    }
    return old;
}

BOOL SetForegroundWindow(HWND handle) {
    if (!FindWindow(handle)) return FALSE;
    SetActiveWindow(handle);
    return TRUE;
}

HWND SetCapture(HWND handle) {
    InputFocus& state = Focus();
    const HWND old = GetCapture();
    Window* window = FindWindow(handle);
    if (!window || window->isDesktop) return old;
    if (old == handle) return old;
    state.capture = handle;
    Window* top = TopLevelOf(window);
    // The old grab is let go only when the capture moves to another top-level window.
    if (Window* oldTop = TopLevelOf(FindWindow(old)); oldTop && oldTop != top && oldTop->native) {
        CurrentDriver().SetPointerGrab(oldTop->native, false);
    }
    if (top && top->native) CurrentDriver().SetPointerGrab(top->native, true);
    if (old) SendMessage(old, WM_CAPTURECHANGED, 0, HandleToLParam(handle));
    return old;
}

BOOL ReleaseCapture() {
    InputFocus& state = Focus();
    const HWND old = GetCapture();
    // Cleared before WM_CAPTURECHANGED is sent, so the handler already finds no capture.
    state.capture = HWND();
    if (!old) return TRUE;
    if (Window* top = TopLevelOf(FindWindow(old)); top && top->native) {
        CurrentDriver().SetPointerGrab(top->native, false);
    }
    SendMessage(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture() { return FindWindow(Focus().capture) ? Focus().capture : HWND(); }
