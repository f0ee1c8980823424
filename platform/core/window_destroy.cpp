// DestroyWindow: owned windows and children go first, each with WM_DESTROY and WM_NCDESTROY;
// focus, capture and activation move away; the record is freed once no procedure of the
// window is running any more, so a window may destroy itself inside its own handler.
#include <algorithm>

#include "platform/core/nonclient.h"
#include "platform/core/timers.h"
#include "platform/core/window.h"

namespace platform {

namespace {

// Climbs parent links from `handle` towards `ancestor`, so a window contains itself. The climb
// ends at a top-level window: owner links are not followed, and an owned pop-up is not inside its
// owner.
bool Contains(Window& ancestor, HWND handle) {
    for (Window* w = FindWindow(handle); w; w = w->IsChild() ? FindWindow(w->parent) : nullptr) {
        if (w == &ancestor) return true;
    }
    return false;
}

void LetGoOfInput(Window& window) {
    InputFocus& focus = Focus();
    if (focus.capture && Contains(window, focus.capture)) ReleaseCapture();
    if (focus.focus && Contains(window, focus.focus)) {
        Window* parent = window.IsChild() ? FindWindow(window.parent) : nullptr;
        // Focus lost inside a child goes to its parent; a top-level window leaves it with nobody.
        SetFocus(parent ? parent->handle : HWND());
    }
    if (focus.active == window.handle) {
        // The owner takes over, or else the topmost other shown window.
        HWND next;
        if (Window* owner = FindWindow(window.owner); owner && owner->visible) next = owner->handle;
        for (HWND top : TopLevelOrder()) {
            Window* w = FindWindow(top);
            // Also ends the loop on its first pass when a visible owner was already chosen.
            if (next) break;
            if (w && w != &window && w->visible && !w->destroying) next = top;
        }
        SetActiveWindow(next);
    }
}

void Destroy(HWND handle) {
    Window* window = FindWindow(handle);
    if (!window || window->destroying) return;
    // Set before any message goes out, so a handler that calls DestroyWindow on this window again
    // gets FALSE instead of a second teardown.
    window->destroying = true;

    if (!window->IsChild()) {
        // Collected first, because each Destroy ends in RetireWindow, which erases from the
        // TopLevelOrder list being walked.
        std::vector<HWND> owned;
        for (HWND top : TopLevelOrder()) {
            if (Window* w = FindWindow(top); w && w->owner == handle) owned.push_back(top);
        }
        for (HWND w : owned) Destroy(w);
    }
    // Handlers run by the nested calls may have removed this window, so the pointer is looked up
    // afresh.
    if ((window = FindWindow(handle)) == nullptr) return;
    if (window->visible) {
        if (window->IsChild()) {
            InvalidateParentArea(*window);
        } else if (window->native) {
            CurrentDriver().SetShowState(window->native, ShowState::Hidden);
        }
        window->visible = false;
    }
    LetGoOfInput(*window);

    if ((window = FindWindow(handle)) == nullptr) return;
    // A copy, since each child erases itself from `window->children` as it goes.
    const std::vector<HWND> children = window->children;
    for (HWND child : children) Destroy(child);

    // The handle still resolves during both messages, so handlers can use the window.
    SendMessage(handle, WM_DESTROY, 0, 0);
    SendMessage(handle, WM_NCDESTROY, 0, 0);
    KillWindowTimers(handle);
    window = FindWindow(handle);
    if (!window) return;

    if (Window* parent = FindWindow(window->parent)) std::erase(parent->children, handle);
    if (window->menu && !window->IsChild() && NonClient().destroyMenu) {
        NonClient().destroyMenu(window->menu);
    }
    if (window->native) CurrentDriver().DestroyNativeWindow(window->native);
    // A record outliving this call, while its procedure runs, then no longer asks the driver about
    // a native window that is gone.
    window->native = 0;
    RetireSurface(std::move(window->surface));
    // Frees the record at once when its callDepth is zero, so `window` must not be touched
    // afterwards.
    RetireWindow(window);
}

} // namespace

} // namespace platform

using namespace platform;

BOOL DestroyWindow(HWND handle) {
    Window* window = FindWindow(handle);
    if (!window || window->isDesktop || window->destroying) return FALSE;
    Destroy(handle);
    return TRUE;
}

BOOL IsWindow(HWND handle) { return FindWindow(handle) ? TRUE : FALSE; }
