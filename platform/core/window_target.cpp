// Where a window's pixels live in its top-level surface and which parts of them it may draw,
// and the changed areas waiting to be handed to the driver.
#include "platform/core/window_target.h"

#include "platform/core/window.h"
#include "platform/gdi/window_dc.h"

namespace platform {

namespace {

// The whole window, non-client parts included, in its top-level surface's coordinates.
IntRect SurfaceRectOf(const Window& window) {
    const POINT origin = SurfaceOrigin(window);
    return IntRect{origin.x, origin.y, origin.x + window.width, origin.y + window.height};
}

// Cuts `hole` out of every rectangle of the list, keeping it free of overlaps.
void Subtract(std::vector<IntRect>& rects, const IntRect& hole) {
    if (hole.Empty()) return;
    std::vector<IntRect> out;
    for (const IntRect& r : rects) {
        const IntRect cut = Intersect(r, hole);
        if (cut.Empty()) {
            out.push_back(r);
            continue;
        }
        // Up to four pieces remain. The bands above and below take the full width, so the side
        // pieces span only the rows of the cut and nothing overlaps. Cutting {20,30,60,70} from
        // {0,0,100,100} leaves {0,0,100,30}, {0,70,100,100}, {0,30,20,70} and {60,30,100,70}.
        if (r.top < cut.top) out.push_back({r.left, r.top, r.right, cut.top});
        if (cut.bottom < r.bottom) out.push_back({r.left, cut.bottom, r.right, r.bottom});
        if (r.left < cut.left) out.push_back({r.left, cut.top, cut.left, cut.bottom});
        if (cut.right < r.right) out.push_back({cut.right, cut.top, r.right, cut.bottom});
    }
    rects = std::move(out);
}

// Set by NoteDrawn and cleared by PresentPending, which can then return without walking the
// windows when nothing was drawn.
bool& AnyDirty() {
    static bool dirty = false;
    return dirty;
}

} // namespace

bool QueryDrawTarget(HWND handle, bool clientArea, WindowDrawTarget& out) {
    Window* window = FindWindow(handle);
    if (!window || window->isDesktop) return false;
    Window* top = TopLevelOf(window);
    if (!top || !top->surface) return false;
    out = WindowDrawTarget{};
    out.surface = top->surface.get();
    out.topLevel = top->handle;
    const POINT origin = SurfaceOrigin(*window);
    const IntRect client = clientArea ? ClientRectInWindow(*window)
                                      : IntRect{0, 0, window->width, window->height};
    // The origin is never clipped, so drawing coordinates stay right even when part of the window
    // lies outside its parent.
    out.originX = origin.x + client.left;
    out.originY = origin.y + client.top;
    if (!IsShownOnScreen(*window)) return true;

    IntRect area{origin.x + client.left, origin.y + client.top, origin.x + client.right,
                 origin.y + client.bottom};
    area = Intersect(area, IntRect{0, 0, top->surface->width, top->surface->height});
    // Every ancestor's client area trims the rectangle, not just the direct parent's: a grandchild
    // reaching past its grandparent's edge is cut there too.
    for (Window* w = window; w->IsChild();) {
        Window* parent = FindWindow(w->parent);
        if (!parent) break;
        const POINT p = SurfaceOrigin(*parent);
        const IntRect c = ClientRectInWindow(*parent);
        area = Intersect(area, IntRect{p.x + c.left, p.y + c.top, p.x + c.right, p.y + c.bottom});
        w = parent;
    }
    if (area.Empty()) return true;
    out.visible.push_back(area);
    if (clientArea && (window->style & WS_CLIPCHILDREN)) {
        for (HWND child : window->children) {
            Window* c = FindWindow(child);
            if (c && c->visible) Subtract(out.visible, SurfaceRectOf(*c));
        }
    }
    if (window->IsChild() && (window->style & WS_CLIPSIBLINGS)) {
        // Siblings earlier in the list lie above this one.
        if (Window* parent = FindWindow(window->parent)) {
            for (HWND sibling : parent->children) {
                // Only siblings above this window are cut out: in the list A, B, C, window B loses
                // A's area but not C's.
                if (sibling == handle) break;
                Window* s = FindWindow(sibling);
                if (s && s->visible) Subtract(out.visible, SurfaceRectOf(*s));
            }
        }
    }
    return true;
}

void NoteDrawn(HWND topLevel, const IntRect& surfaceRect) {
    Window* window = FindWindow(topLevel);
    if (!window || !window->surface) return;
    const IntRect area =
        Intersect(surfaceRect, IntRect{0, 0, window->surface->width, window->surface->height});
    if (area.Empty()) return;
    // One rectangle is kept per window, so separate drawings before a present are merged into it.
    window->dirty = Union(window->dirty, area);
    AnyDirty() = true;
}

void PresentPending() {
    if (!AnyDirty()) return;
    // Cleared before the walk, so that an area noted while the driver is presenting sets it again
    // for the next call.
    AnyDirty() = false;
    for (HWND top : TopLevelOrder()) {
        Window* window = FindWindow(top);
        if (!window || window->dirty.Empty()) continue;
        const IntRect dirty = window->dirty;
        // Emptied before the visibility test, so a hidden window's pending area is dropped rather
        // than kept for later.
        window->dirty = IntRect{};
        if (window->visible && window->native && window->surface) {
            CurrentDriver().Present(window->native, *window->surface, dirty);
        }
    }
}

bool ReleaseWindowDC(HDC dc) {
    const std::optional<DrawnArea> drawn = CloseWindowDC(dc);
    if (!drawn) return false;
    // The area has to be noted before PresentPending runs, or it would wait for a later call.
    // Closing a context that drew nothing still presents what other windows have pending.
    if (!drawn->area.Empty()) NoteDrawn(drawn->topLevel, drawn->area);
    PresentPending();
    return true;
}

} // namespace platform
