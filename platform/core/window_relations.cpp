// The tree seen from outside: parents, owners, siblings, children, the desktop window, the
// window under a point, and a frame's menu bar handle.
#include <algorithm>

#include "platform/core/window.h"

using namespace platform;

// A child answers with its stored parent. Any other window names its owner only if it has WS_POPUP
// and the owner still resolves, so an owned window without that style gets a null handle here,
// while GW_OWNER in GetWindow still reports the owner.
HWND GetParent(HWND handle) {
    Window* window = FindWindow(handle);
    if (!window) return HWND();
    if (window->IsChild()) return window->parent;
    return (window->style & WS_POPUP) && FindWindow(window->owner) ? window->owner : HWND();
}

HWND GetDesktopWindow() { return DesktopWindow().handle; }

int GetDlgCtrlID(HWND handle) {
    Window* window = FindWindow(handle);
    return window && window->IsChild() ? window->id : 0;
}

HWND GetWindow(HWND handle, UINT relation) {
    Window* window = FindWindow(handle);
    if (!window) return HWND();
    if (relation == GW_CHILD) {
        // Handles that no longer resolve are skipped, so the answer is the first live child, not
        // simply the front of the list.
        for (HWND child : window->children) {
            if (FindWindow(child)) return child;
        }
        return HWND();
    }
    if (relation == GW_OWNER) return window->IsChild() ? HWND() : window->owner;
    // Top-level windows count as each other's siblings; a child switches to its parent's list
    // below.
    const std::vector<HWND>* siblings = &TopLevelOrder();
    if (window->IsChild()) {
        Window* parent = FindWindow(window->parent);
        if (!parent) return HWND();
        siblings = &parent->children;
    }
    if (siblings->empty()) return HWND();
    switch (relation) {
    case GW_HWNDFIRST: return siblings->front();
    case GW_HWNDLAST: return siblings->back();
    case GW_HWNDNEXT:
    case GW_HWNDPREV: {
        const auto at = std::find(siblings->begin(), siblings->end(), handle);
        if (at == siblings->end()) return HWND();
        // With siblings A, B, C, the next after B is C and the previous is A; stepping past either
        // end gives a null handle.
        if (relation == GW_HWNDNEXT) return at + 1 == siblings->end() ? HWND() : *(at + 1);
        return at == siblings->begin() ? HWND() : *(at - 1);
    }
    default: return HWND();
    }
}

HWND WindowFromPoint(POINT screen) {
    for (HWND top : TopLevelOrder()) {
        Window* window = FindWindow(top);
        if (!window || !window->visible || window->minimized) continue;
        POINT origin = WindowScreenOrigin(*window);
        // Right and bottom edges are exclusive: a window at x 100 with width 50 takes points 100
        // to 149.
        if (screen.x < origin.x || screen.y < origin.y || screen.x >= origin.x + window->width ||
            screen.y >= origin.y + window->height) {
            continue;
        }
        // Each pass goes one level deeper. Child positions count from the parent's client area, so
        // that origin is worked out anew every time, and the descent ends at the window with no
        // visible child under the point.
        for (;;) {
            const POINT client = ClientScreenOrigin(*window);
            Window* hit = nullptr;
            for (HWND child : window->children) {
                Window* c = FindWindow(child);
                if (!c || !c->visible) continue;
                const int x = screen.x - client.x, y = screen.y - client.y;
                if (x >= c->x && y >= c->y && x < c->x + c->width && y < c->y + c->height) {
                    hit = c;
                    // Earlier children lie above later ones, so the first match wins.
                    break;
                }
            }
            if (!hit) return window->handle;
            window = hit;
        }
    }
    return HWND();
}

BOOL SetMenu(HWND handle, HMENU menu) {
    Window* window = FindWindow(handle);
    if (!window || window->IsChild() || window->isDesktop) return FALSE;
    // Measured before the handle is replaced, since only a changed bar height moves the client
    // area; swapping menus of equal height just leaves the non-client part to be repainted.
    const int before = MenuBarHeight(*window);
    window->menu = menu;
    window->nonClientPending = true;
    if (MenuBarHeight(*window) != before) {
        // The client area changed size: its owner hears of it as of a resize.
        InvalidateWindowArea(*window, ClientRectInWindow(*window), true);
        SendSizeMessage(*window, window->maximized ? SIZE_MAXIMIZED : SIZE_RESTORED);
    }
    return TRUE;
}

HMENU GetMenu(HWND handle) {
    Window* window = FindWindow(handle);
    return window && !window->IsChild() ? window->menu : HMENU();
}

BOOL DrawMenuBar(HWND handle) {
    Window* window = FindWindow(handle);
    if (!window || window->IsChild()) return FALSE;
    // A window that is not on screen still answers TRUE, with nothing painted.
    if (IsShownOnScreen(*window)) PaintNonClientNow(*window);
    return TRUE;
}
