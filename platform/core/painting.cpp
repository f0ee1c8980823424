// Invalid areas and the paint calls: InvalidateRect, UpdateWindow, BeginPaint / EndPaint with
// WM_ERASEBKGND, and the window device contexts of GetDC / ReleaseDC.
#include <algorithm>
#include <vector>

#include "platform/core/window.h"
#include "platform/core/window_target.h"
#include "platform/gdi/window_dc.h"

namespace platform {

namespace {

IntRect ClientBounds(const Window& window) {
    const IntRect client = ClientRectInWindow(window);
    return IntRect{0, 0, std::max(0, client.Width()), std::max(0, client.Height())};
}

std::vector<HDC>& ScreenContexts() {
    static std::vector<HDC> contexts;
    return contexts;
}

// Sends WM_PAINT now; an area the handler did not begin painting counts as painted after.
void PaintNow(HWND handle) {
    Window* window = FindWindow(handle);
    if (!window) return;
    const unsigned serial = window->paintSerial;
    CallProcedure(*window, WM_PAINT, 0, 0);
    if (Window* after = FindWindow(handle); after && after->paintSerial == serial) {
        ValidateWindowArea(*after);
    }
}

// A parent that does not clip its children paints over them wherever it paints, so those
// children are marked to paint again after it.
void InvalidateChildrenUnder(Window& window, const IntRect& area, bool erase) {
    if (window.style & WS_CLIPCHILDREN) return;
    for (HWND child : window.children) {
        Window* c = FindWindow(child);
        if (!c || !c->visible) continue;
        const IntRect mine{c->x, c->y, c->x + c->width, c->y + c->height};
        const IntRect overlap = Intersect(area, mine);
        if (overlap.Empty()) continue;
        InvalidateWindowArea(*c, IntRect{overlap.left - c->x, overlap.top - c->y,
                                         overlap.right - c->x, overlap.bottom - c->y}, erase);
    }
}

} // namespace

void InvalidateWindowArea(Window& window, const IntRect& clientRect, bool erase) {
    if (window.isDesktop || !IsShownOnScreen(window)) return;
    const IntRect area = Intersect(clientRect, ClientBounds(window));
    if (area.Empty()) return;
    window.invalid = Union(window.invalid, area);
    window.erasePending = window.erasePending || erase;
    InvalidateChildrenUnder(window, area, erase);
}

void InvalidateParentArea(Window& child) {
    Window* parent = FindWindow(child.parent);
    if (!parent) return;
    const IntRect area{child.x, child.y, child.x + child.width, child.y + child.height};
    InvalidateWindowArea(*parent, area, true);
}

void ValidateWindowArea(Window& window) {
    window.invalid = IntRect{};
    window.erasePending = false;
    ++window.paintSerial;
}

bool NeedsPaint(const Window& window) { return !window.invalid.Empty(); }

HWND FindWindowToPaint(HWND filter) {
    HWND found;
    bool searching = true;
    auto visit = [&](Window& w) {
        if (!searching || !IsShownOnScreen(w)) return;
        if (w.nonClientPending && !w.IsChild()) PaintNonClientNow(w);
        if (NeedsPaint(w) && (!filter || filter == w.handle)) {
            found = w.handle;
            searching = false;
        }
    };
    ForEachWindow(visit);
    return found;
}

} // namespace platform

using namespace platform;

BOOL InvalidateRect(HWND handle, const RECT* rect, BOOL erase) {
    if (!handle) {
        // No window: every window is repainted, as the platform does.
        for (HWND top : std::vector<HWND>(TopLevelOrder())) InvalidateRect(top, nullptr, erase);
        return TRUE;
    }
    Window* window = FindWindow(handle);
    if (!window) return FALSE;
    IntRect area = ClientBounds(*window);
    if (rect) area = IntRect{rect->left, rect->top, rect->right, rect->bottom};
    InvalidateWindowArea(*window, area, erase != FALSE);
    return TRUE;
}

BOOL ValidateRect(HWND handle, const RECT* rect) {
    Window* window = FindWindow(handle);
    if (!window) return FALSE;
    if (!rect) {
        ValidateWindowArea(*window);
        return TRUE;
    }
    // A rectangle area can only shrink to a rectangle when it covers whole sides.
    const IntRect cut{rect->left, rect->top, rect->right, rect->bottom};
    IntRect& invalid = window->invalid;
    if (Intersect(invalid, cut).Empty()) return TRUE;
    if (cut.left <= invalid.left && cut.right >= invalid.right) {
        if (cut.top <= invalid.top) invalid.top = std::max(invalid.top, cut.bottom);
        if (cut.bottom >= invalid.bottom) invalid.bottom = std::min(invalid.bottom, cut.top);
    } else if (cut.top <= invalid.top && cut.bottom >= invalid.bottom) {
        if (cut.left <= invalid.left) invalid.left = std::max(invalid.left, cut.right);
        if (cut.right >= invalid.right) invalid.right = std::min(invalid.right, cut.left);
    }
    if (invalid.Empty()) ValidateWindowArea(*window);
    return TRUE;
}

BOOL GetUpdateRect(HWND handle, RECT* rect, BOOL erase) {
    Window* window = FindWindow(handle);
    if (!window) return FALSE;
    const IntRect& r = window->invalid;
    if (rect) *rect = r.Empty() ? RECT{} : RECT{r.left, r.top, r.right, r.bottom};
    if (erase && !r.Empty() && window->erasePending) {
        const HDC dc = GetDC(handle);
        window->erasePending = false;
        SendMessage(handle, WM_ERASEBKGND, HandleToWParam(dc), 0);
        ReleaseDC(handle, dc);
    }
    return r.Empty() ? FALSE : TRUE;
}

BOOL UpdateWindow(HWND handle) {
    Window* window = FindWindow(handle);
    if (!window) return FALSE;
    // The window first, then whatever of its descendants needs painting, asked as each one's
    // turn comes: a parent's paint can leave the children it covered to paint in this pass.
    std::vector<HWND> order;
    auto collect = [&](Window& w) { order.push_back(w.handle); };
    ForEachWindowBelow(*window, collect);
    for (HWND h : order) {
        Window* w = FindWindow(h);
        if (!w || !IsShownOnScreen(*w)) continue;
        if (w->nonClientPending && !w->IsChild()) PaintNonClientNow(*w);
        if ((w = FindWindow(h)) != nullptr && NeedsPaint(*w)) PaintNow(h);
    }
    return TRUE;
}

HDC BeginPaint(HWND handle, PAINTSTRUCT* paint) {
    Window* window = FindWindow(handle);
    if (!window || !paint) return HDC();
    if (window->nonClientPending && !window->IsChild()) {
        PaintNonClientNow(*window);
        if ((window = FindWindow(handle)) == nullptr) return HDC();
    }
    const IntRect update = window->invalid;
    const bool erase = window->erasePending;
    ValidateWindowArea(*window);
    // Children painted since the area was marked are about to be painted over.
    if (!update.Empty()) InvalidateChildrenUnder(*window, update, erase);
    WindowDrawTarget target;
    if (!QueryDrawTarget(handle, true, target)) return HDC();
    // An empty update area gives a context that draws nothing.
    IntRect clip{-2, -2, -1, -1};
    if (!update.Empty()) {
        clip = IntRect{update.left + target.originX, update.top + target.originY,
                       update.right + target.originX, update.bottom + target.originY};
    }
    const HDC dc = OpenWindowDC(handle, target, &clip);
    *paint = PAINTSTRUCT{};
    paint->hdc = dc;
    if (!update.Empty()) paint->rcPaint = RECT{update.left, update.top, update.right, update.bottom};
    if (erase && dc) {
        const LRESULT erased = SendMessage(handle, WM_ERASEBKGND, HandleToWParam(dc), 0);
        paint->fErase = erased ? FALSE : TRUE;
    }
    return dc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* paint) {
    if (!paint) return FALSE;
    if (paint->hdc) ReleaseWindowDC(paint->hdc);
    return TRUE;
}

HDC GetDC(HWND handle) {
    if (!handle) {
        // The screen: a context nothing shows, good for measuring and as a reference.
        const HDC dc = CreateCompatibleDC(HDC());
        if (dc) ScreenContexts().push_back(dc);
        return dc;
    }
    WindowDrawTarget target;
    if (!QueryDrawTarget(handle, true, target)) return HDC();
    return OpenWindowDC(handle, target, nullptr);
}

int ReleaseDC(HWND, HDC dc) {
    auto& screen = ScreenContexts();
    if (const auto at = std::find(screen.begin(), screen.end(), dc); at != screen.end()) {
        screen.erase(at);
        DeleteDC(dc);
        return 1;
    }
    return ReleaseWindowDC(dc) ? 1 : 0;
}
