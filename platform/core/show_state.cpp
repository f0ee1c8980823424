// ShowWindow and the shown, zoomed, iconic and enabled states.
#include "platform/core/window.h"

namespace platform {

namespace {

// Skips children and windows without a native window. Hidden wins over minimised, and minimised
// over maximised, so a window with both flags set is told as Minimized and keeps its maximized
// flag for the restore.
void TellShowState(Window& window) {
    if (window.IsChild() || !window.native) return;
    ShowState state = ShowState::Hidden;
    if (window.visible) {
        state = window.minimized ? ShowState::Minimized
                : window.maximized ? ShowState::Maximized : ShowState::Normal;
    }
    CurrentDriver().SetShowState(window.native, state);
}

// Keeps only the normal placement, so callers run it before they change either flag. A 640x480
// window maximised and then minimised still has 640x480 saved, because the second call returns
// early.
void SaveRestorePlacement(Window& window) {
    if (window.minimized || window.maximized) return;
    window.restoreX = window.x, window.restoreY = window.y;
    window.restoreWidth = window.width, window.restoreHeight = window.height;
}

// Shows a hidden window; answers false if it was gone by the end.
bool Reveal(HWND handle) {
    Window* window = FindWindow(handle);
    if (!window || window->visible) return window != nullptr;
    SendMessage(handle, WM_SHOWWINDOW, TRUE, 0);
    if ((window = FindWindow(handle)) == nullptr) return false;
    window->visible = true;
    if (!window->IsChild() && !window->everShown) {
        window->everShown = true;
        // Tells the desktop the size limits before it maps the window.
        QueryMinMax(*window);
        if ((window = FindWindow(handle)) == nullptr) return false;
    }
    window->nonClientPending = !window->IsChild();
    // Everything inside comes into view with it.
    auto invalidate = [](Window& w) {
        // The whole size is clipped to the client area there, and a window not shown on screen is
        // ignored, which is why visible is set before this walk.
        if (w.visible) InvalidateWindowArea(w, IntRect{0, 0, w.width, w.height}, true);
    };
    ForEachWindowBelow(*window, invalidate);
    if (window->IsChild()) InvalidateParentArea(*window);
    return true;
}

// Clears visible before telling the driver, since TellShowState reads it, then gives up capture,
// focus and activation in that order.
void Conceal(Window& window) {
    const HWND handle = window.handle;
    SendMessage(handle, WM_SHOWWINDOW, FALSE, 0);
    Window* w = FindWindow(handle);
    if (!w || !w->visible) return;
    w->visible = false;
    if (w->IsChild()) InvalidateParentArea(*w);
    TellShowState(*w);
    const InputFocus focus = Focus();
    // Hiding a top-level window ends a capture held anywhere in its tree; hiding a child ends only
    // a capture it holds itself.
    if (focus.capture && TopLevelOf(focus.capture) == TopLevelOf(handle) &&
        (focus.capture == handle || !w->IsChild())) {
        ReleaseCapture();
    }
    if (focus.focus == handle) SetFocus(w->IsChild() ? w->parent : HWND());
    if (!w->IsChild() && Focus().active == handle) {
        // A visible owner comes first, then the topmost other window that is visible and not
        // minimised; with neither, next stays empty.
        HWND next;
        if (Window* owner = FindWindow(w->owner); owner && owner->visible) next = owner->handle;
        for (HWND top : TopLevelOrder()) {
            if (next) break;
            Window* other = FindWindow(top);
            if (other && top != handle && other->visible && !other->minimized) next = top;
        }
        SetActiveWindow(next);
    }
}

int ScreenWidthHeight(bool height) {
    int w = 0, h = 0;
    CurrentDriver().ScreenSize(w, h);
    return height ? h : w;
}

// An iconic window may come straight here: SaveRestorePlacement then leaves alone the placement
// saved when it was minimised.
void Maximize(Window& window) {
    const HWND handle = window.handle;
    SaveRestorePlacement(window);
    const bool wasMinimized = window.minimized;
    window.minimized = false;
    window.maximized = true;
    if (window.IsChild()) {
        Window* parent = FindWindow(window.parent);
        RECT client{};
        if (parent) GetClientRect(parent->handle, &client);
        ApplyPlacement(window, 0, 0, client.right, client.bottom, true, true, false);
    } else {
        const MINMAXINFO limits = QueryMinMax(window);
        Window* w = FindWindow(handle);
        if (!w) return;
        // The limits are outer sizes, decorations included. A maximum of zero or less falls back
        // to the screen: 0 by 600 on a 1024 by 768 screen gives 1024 by 600.
        const int width = limits.ptMaxSize.x > 0 ? limits.ptMaxSize.x : ScreenWidthHeight(false);
        const int height = limits.ptMaxSize.y > 0 ? limits.ptMaxSize.y : ScreenWidthHeight(true);
        const RECT surface = SurfaceRectFromOuter(*w, limits.ptMaxPosition.x, limits.ptMaxPosition.y, width, height);
        // Compared before ApplyPlacement overwrites the old size; when nothing changes size,
        // SIZE_MAXIMIZED is sent separately below.
        const bool sameSize = surface.right - surface.left == w->width && surface.bottom - surface.top == w->height;
        // The desktop is told the state alone (by ShowWindow) and gives the window its
        // maximised size itself: told that size first, it would keep it as the window's
        // normal one and give it back on a restore.
        ApplyPlacement(*w, surface.left, surface.top, surface.right - surface.left,
                       surface.bottom - surface.top, true, true, false);
        if (sameSize || wasMinimized) {
            if (Window* again = FindWindow(handle)) SendSizeMessage(*again, SIZE_MAXIMIZED);
        }
    }
}

} // namespace

// Undoes one state per call. For a window maximised and then minimised, the first call clears
// minimized and sends SIZE_MAXIMIZED, and the second puts back the saved placement. Only that
// second path uses tellDriver.
void RestoreWindowState(Window& window, bool tellDriver) {
    const HWND handle = window.handle;
    if (window.minimized) {
        // An iconic window comes back in the state it was minimised from.
        window.minimized = false;
        SendSizeMessage(window, window.maximized ? SIZE_MAXIMIZED : SIZE_RESTORED);
        return;
    }
    if (!window.maximized) return;
    window.maximized = false;
    const bool sameSize = window.width == window.restoreWidth && window.height == window.restoreHeight;
    ApplyPlacement(window, window.restoreX, window.restoreY, window.restoreWidth,
                   window.restoreHeight, true, true, tellDriver);
    if (sameSize) {
        if (Window* again = FindWindow(handle)) SendSizeMessage(*again, SIZE_RESTORED);
    }
}

void MaximizeWindowState(Window& window) { Maximize(window); }

// Leaves the placement and the maximized flag alone, so RestoreWindowState can bring the window
// back by clearing one flag. A repeated call sends no second SIZE_MINIMIZED.
void MinimizeWindowState(Window& window) {
    if (window.minimized) return;
    SaveRestorePlacement(window);
    window.minimized = true;
    SendSizeMessage(window, SIZE_MINIMIZED);
}

void DesktopMinimized(Window& window) {
    // A window without a minimise box cannot be minimised by the player, nor one disabled
    // while a modal dialog runs over it. Some window managers offer it anyway, and iconify
    // the owner with its dialog; the desktop shows such a window again as it was.
    if (!window.enabled || !(window.style & WS_MINIMIZEBOX)) {
        // No flag has changed, so the driver hears the state the window already had. SW_MINIMIZE
        // in ShowWindow makes no such check.
        TellShowState(window);
        return;
    }
    MinimizeWindowState(window);
}

namespace {
} // namespace

} // namespace platform

using namespace platform;

// Answers whether the window was visible before, not whether the call worked. The state changes
// first and Reveal follows, so a hidden window is already maximised or iconic when WM_SHOWWINDOW
// arrives. The driver is told after Reveal, because until then the state would read as Hidden.
BOOL ShowWindow(HWND handle, int command) {
    Window* window = FindWindow(handle);
    if (!window || window->isDesktop) return FALSE;
    const BOOL wasVisible = window->visible ? TRUE : FALSE;
    // Replaced before the switch, which has no case for SW_SHOWDEFAULT and would answer FALSE.
    if (command == SW_SHOWDEFAULT) command = CurrentDriver().StartupShowCommand();
    bool activate = true;
    switch (command) {
    case SW_HIDE:
        if (window->visible) Conceal(*window);
        return wasVisible;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        if (window->minimized || window->maximized) RestoreWindowState(*window, true);
        break;
    case SW_SHOWMAXIMIZED:
        if (!window->maximized || window->minimized) Maximize(*window);
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        activate = command == SW_SHOWMINIMIZED;
        MinimizeWindowState(*window);
        break;
    case SW_SHOWNOACTIVATE:
    case SW_SHOWNA: activate = false; break;
    case SW_SHOW: break;
    default: return FALSE;
    }
    if (!Reveal(handle)) return wasVisible;
    window = FindWindow(handle);
    if (!window) return wasVisible;
    TellShowState(*window);
    if (!window->IsChild() && activate && !window->minimized && window->enabled) {
        SetActiveWindow(handle);
    }
    if (window->minimized && !window->IsChild() && Focus().active == handle) {
        SetActiveWindow(HWND());
    }
    return wasVisible;
}

// A child with its own visible flag set still answers FALSE while an ancestor is hidden.
BOOL IsWindowVisible(HWND handle) {
    Window* window = FindWindow(handle);
    return window && IsShownOnScreen(*window) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND handle) {
    Window* window = FindWindow(handle);
    return window && window->maximized && !window->minimized ? TRUE : FALSE;
}

BOOL IsIconic(HWND handle) {
    Window* window = FindWindow(handle);
    return window && window->minimized ? TRUE : FALSE;
}

// Answers whether the window was disabled before the call; asking for the state it already has
// sends no message.
BOOL EnableWindow(HWND handle, BOOL enable) {
    Window* window = FindWindow(handle);
    if (!window) return FALSE;
    const BOOL wasDisabled = window->enabled ? FALSE : TRUE;
    const bool now = enable != FALSE;
    if (window->enabled == now) return wasDisabled;
    if (!now) {
        // A disabled window keeps neither the mouse nor the keyboard.
        SendMessage(handle, WM_CANCELMODE, 0, 0);
        if ((window = FindWindow(handle)) == nullptr) return wasDisabled;
        const HWND focus = GetFocus();
        // Climbs from the focus window, so focus in a descendant is taken away too. The climb ends
        // at the first window that is not a child and so never passes from a dialog to its owner.
        for (HWND w = focus; w; w = GetParent(w)) {
            if (w == handle) {
                SetFocus(HWND());
                break;
            }
            if (!FindWindow(w) || !FindWindow(w)->IsChild()) break;
        }
        if ((window = FindWindow(handle)) == nullptr) return wasDisabled;
    }
    // Set before WM_ENABLE goes out, so its handler reads the new state.
    window->enabled = now;
    SendMessage(handle, WM_ENABLE, now ? TRUE : FALSE, 0);
    return wasDisabled;
}

// Reads the window's own flag alone; a disabled parent does not change the answer for its child.
BOOL IsWindowEnabled(HWND handle) {
    Window* window = FindWindow(handle);
    return window && window->enabled ? TRUE : FALSE;
}
