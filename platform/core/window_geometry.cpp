// Where windows are: their rectangles, client areas, coordinate conversions, and the changes
// of placement with the WM_MOVE / WM_SIZE / WM_GETMINMAXINFO messages that go with them.
#include <algorithm>
#include <array>
#include <cstring>

#include "platform/core/nonclient.h"
#include "platform/core/window.h"

namespace platform {

int MenuBarHeight(const Window& window) {
    if (window.IsChild() || window.isDesktop || !window.menu || !NonClient().menuBarHeight) return 0;
    const int height = NonClient().menuBarHeight(window.handle, window.menu, window.width);
    return std::clamp(height, 0, window.height);
}

int DialogFrameThickness(const Window& window) {
    if (window.IsChild() || window.isDesktop || window.menu) return 0;
    // A captioned window gets its frame from the desktop; a caption-less pop-up that asks
    // for a dialog frame is framed by us, as the platform does.
    if (!(window.style & WS_POPUP) || (window.style & WS_CAPTION) == WS_CAPTION) return 0;
    const bool framed = (window.exStyle & WS_EX_DLGMODALFRAME) || (window.style & WS_DLGFRAME);
    return framed ? std::min({kDialogFrameThickness, window.width / 2, window.height / 2}) : 0;
}

POINT ClientOffset(const Window& window) {
    const int frame = DialogFrameThickness(window);
    return POINT{frame, frame + MenuBarHeight(window)};
}

IntRect ClientRectInWindow(const Window& window) {
    const int frame = DialogFrameThickness(window);
    return IntRect{frame, frame + MenuBarHeight(window), window.width - frame,
                   window.height - frame};
}

POINT WindowScreenOrigin(const Window& window) {
    if (window.isDesktop) return POINT{0, 0};
    if (!window.IsChild()) return POINT{window.x, window.y};
    const Window* parent = FindWindow(window.parent);
    POINT origin = parent ? ClientScreenOrigin(*parent) : POINT{0, 0};
    origin.x += window.x;
    origin.y += window.y;
    return origin;
}

POINT ClientScreenOrigin(const Window& window) {
    POINT origin = WindowScreenOrigin(window);
    const POINT offset = ClientOffset(window);
    origin.x += offset.x;
    origin.y += offset.y;
    return origin;
}

POINT SurfaceOrigin(const Window& window) {
    if (!window.IsChild()) return POINT{0, 0};
    const Window* parent = FindWindow(window.parent);
    if (!parent) return POINT{window.x, window.y};
    const POINT origin = SurfaceOrigin(*parent);
    const POINT offset = ClientOffset(*parent);
    return POINT{origin.x + offset.x + window.x, origin.y + offset.y + window.y};
}

bool IsShownOnScreen(const Window& window) {
    for (const Window* w = &window; w; w = w->IsChild() ? FindWindow(w->parent) : nullptr) {
        if (!w->visible || w->dead) return false;
    }
    return true;
}

bool IsEnabledChain(const Window& window) {
    for (const Window* w = &window; w; w = w->IsChild() ? FindWindow(w->parent) : nullptr) {
        if (!w->enabled || w->dead) return false;
    }
    return true;
}

FrameExtents OuterExtents(const Window& window) {
    if (window.IsChild() || window.isDesktop || !window.native) return FrameExtents{};
    return CurrentDriver().GetFrameExtents(window.native);
}

MINMAXINFO QueryMinMax(Window& window) {
    int screenWidth = 0, screenHeight = 0;
    CurrentDriver().ScreenSize(screenWidth, screenHeight);
    const FrameExtents ext = OuterExtents(window);
    MINMAXINFO info;
    info.ptMaxSize = POINT{screenWidth, screenHeight};
    info.ptMaxPosition = POINT{0, 0};
    info.ptMinTrackSize = POINT{112 + ext.left + ext.right, 27 + ext.top + ext.bottom};
    info.ptMaxTrackSize = POINT{screenWidth + 2 * (ext.left + ext.right + 8),
                                screenHeight + 2 * (ext.top + ext.bottom + 8)};
    const HWND handle = window.handle;
    SendMessage(handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    // The desktop enforces the limits while the user drags a border, so it hears of them
    // before the window first shows and whenever the answer changes. They are the restored
    // window's: many window managers drop the borders of a maximised one, and limits worked
    // out from that thinner frame would hold the window larger once it is restored.
    Window* again = FindWindow(handle);
    const bool toldBefore = again && again->toldLimits[0] >= 0;
    if (again && again->everShown && again->native && !again->IsChild() &&
        !(again->maximized && toldBefore)) {
        const FrameExtents now = OuterExtents(*again);
        const int horizontal = now.left + now.right, vertical = now.top + now.bottom;
        const std::array<int, 4> limits = {
            std::max(0, static_cast<int>(info.ptMinTrackSize.x) - horizontal),
            std::max(0, static_cast<int>(info.ptMinTrackSize.y) - vertical),
            std::max(0, static_cast<int>(info.ptMaxTrackSize.x) - horizontal),
            std::max(0, static_cast<int>(info.ptMaxTrackSize.y) - vertical)};
        if (limits != again->toldLimits) {
            again->toldLimits = limits;
            CurrentDriver().SetSizeLimits(again->native, limits[0], limits[1], limits[2], limits[3]);
        }
    }
    return info;
}

void SendSizeMessage(Window& window, WPARAM sizeType) {
    LPARAM size = 0;
    if (sizeType != SIZE_MINIMIZED) {
        const IntRect client = ClientRectInWindow(window);
        size = MAKELPARAM(static_cast<WORD>(std::max(0, client.Width())),
                          static_cast<WORD>(std::max(0, client.Height())));
    }
    SendMessage(window.handle, WM_SIZE, sizeType, size);
}

void ApplyPlacement(Window& window, int x, int y, int width, int height, bool move, bool size,
                    bool tellDriver) {
    width = std::max(0, width);
    height = std::max(0, height);
    const bool moved = move && (x != window.x || y != window.y);
    const bool sized = size && (width != window.width || height != window.height);
    const bool topLevel = !window.IsChild();
    if (tellDriver && topLevel && window.native) {
        if (move) CurrentDriver().SetPosition(window.native, x, y);
        if (size) CurrentDriver().SetSize(window.native, width, height);
    }
    if (!moved && !sized) return;
    if (!topLevel && window.visible) InvalidateParentArea(window);
    if (moved) window.x = x, window.y = y;
    if (sized) {
        window.width = width;
        window.height = height;
        if (topLevel && window.surface && window.surface->keeper) {
            // The display server holds the pixels and keeps its own picture's top-left.
            window.surface->keeper->Resize(*window.surface, width, height);
            window.nonClientPending = true;
        } else if (topLevel && window.surface) {
            Surface resized(width, height);
            const Surface& old = *window.surface;
            const int rows = std::min(old.height, height), columns = std::min(old.width, width);
            // A window sized to nothing has no pixels to copy (and no rows to copy them to).
            for (int row = 0; columns > 0 && row < rows; ++row) {
                std::memcpy(resized.Row(row), old.Row(row), sizeof(std::uint32_t) * columns);
            }
            *window.surface = std::move(resized);
            window.nonClientPending = true;
        }
    }
    if (window.visible) {
        if (!topLevel) InvalidateParentArea(window);
        if (sized || !topLevel) InvalidateWindowArea(window, ClientRectInWindow(window), true);
    }
    const HWND handle = window.handle;
    if (moved) {
        const POINT origin = topLevel ? ClientScreenOrigin(window) : POINT{window.x, window.y};
        SendMessage(handle, WM_MOVE, 0,
                    MAKELPARAM(static_cast<WORD>(origin.x), static_cast<WORD>(origin.y)));
    }
    Window* again = FindWindow(handle);
    if (sized && again) {
        SendSizeMessage(*again, again->maximized ? SIZE_MAXIMIZED
                                : again->minimized ? SIZE_MINIMIZED : SIZE_RESTORED);
    }
}

void WindowFrameChanged(Window& window) {
    // A window manager changes its frame with the window's state (many drop the borders of a
    // maximised window), and may say so only after it said the state changed. The surface
    // stays, the window rectangle around it is another: the window hears of its placement
    // again, as of any change of its rectangle, and the desktop of limits from the new frame.
    const HWND handle = window.handle;
    QueryMinMax(window);
    Window* again = FindWindow(handle);
    if (!again || again->minimized) return;
    const POINT origin = ClientScreenOrigin(*again);
    SendMessage(handle, WM_MOVE, 0,
                MAKELPARAM(static_cast<WORD>(origin.x), static_cast<WORD>(origin.y)));
    if ((again = FindWindow(handle)) != nullptr) {
        SendSizeMessage(*again, again->maximized ? SIZE_MAXIMIZED : SIZE_RESTORED);
    }
}

// Outer rectangle (the desktop's decorations included) to the surface's rectangle.
RECT SurfaceRectFromOuter(const Window& window, int x, int y, int width, int height) {
    const FrameExtents ext = OuterExtents(window);
    return RECT{x + ext.left, y + ext.top, x + width - ext.right, y + height - ext.bottom};
}

} // namespace platform

using namespace platform;

BOOL MoveWindow(HWND handle, int x, int y, int width, int height, BOOL repaint) {
    return SetWindowPos(handle, HWND(), x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

namespace {

// Moves a window within its siblings: to the top for HWND_TOP, else just below `after`.
void Restack(Window& window, HWND after) {
    std::vector<HWND>* siblings = &TopLevelOrder();
    if (window.IsChild()) {
        Window* parent = FindWindow(window.parent);
        if (!parent) return;
        siblings = &parent->children;
    }
    if (after == window.handle) return;
    if (after && std::find(siblings->begin(), siblings->end(), after) == siblings->end()) return;
    std::erase(*siblings, window.handle);
    auto at = after ? std::find(siblings->begin(), siblings->end(), after) + 1 : siblings->begin();
    siblings->insert(at, window.handle);
    if (window.IsChild() && window.visible) {
        InvalidateWindowArea(window, IntRect{0, 0, window.width, window.height}, true);
    }
}

// The desktop window is the screen: its outer and its client rectangle alike.
RECT ScreenRect() {
    int w = 0, h = 0;
    CurrentDriver().ScreenSize(w, h);
    return RECT{0, 0, w, h};
}

} // namespace

BOOL SetWindowPos(HWND handle, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
    Window* window = FindWindow(handle);
    if (!window || window->isDesktop) return FALSE;
    if (!(flags & SWP_NOZORDER)) Restack(*window, insertAfter);
    const bool move = !(flags & SWP_NOMOVE), size = !(flags & SWP_NOSIZE);
    if (!window->IsChild()) {
        const RECT outer = {x, y, x + width, y + height};
        RECT surface = SurfaceRectFromOuter(*window, outer.left, outer.top, width, height);
        if (!size) {
            surface.right = surface.left + window->width;
            surface.bottom = surface.top + window->height;
        }
        if (!move) OffsetRect(&surface, window->x - surface.left, window->y - surface.top);
        if (window->maximized || window->minimized) {
            // A placement change of a zoomed or iconic window applies when it is restored.
            window->restoreX = surface.left, window->restoreY = surface.top;
            window->restoreWidth = surface.right - surface.left;
            window->restoreHeight = surface.bottom - surface.top;
            return TRUE;
        }
        ApplyPlacement(*window, surface.left, surface.top, surface.right - surface.left,
                       surface.bottom - surface.top, move, size, true);
    } else {
        ApplyPlacement(*window, x, y, width, height, move, size, false);
    }
    window = FindWindow(handle);
    if (window && (flags & SWP_SHOWWINDOW)) ShowWindow(handle, SW_SHOWNA);
    if (window && (flags & SWP_HIDEWINDOW)) ShowWindow(handle, SW_HIDE);
    return TRUE;
}

BOOL GetWindowRect(HWND handle, RECT* rect) {
    Window* window = FindWindow(handle);
    if (!window || !rect) return FALSE;
    if (window->isDesktop) {
        *rect = ScreenRect();
        return TRUE;
    }
    const POINT origin = WindowScreenOrigin(*window);
    const FrameExtents ext = OuterExtents(*window);
    *rect = RECT{origin.x - ext.left, origin.y - ext.top, origin.x + window->width + ext.right,
                 origin.y + window->height + ext.bottom};
    return TRUE;
}

BOOL GetClientRect(HWND handle, RECT* rect) {
    Window* window = FindWindow(handle);
    if (!window || !rect) return FALSE;
    if (window->isDesktop) {
        *rect = ScreenRect();
        return TRUE;
    }
    const IntRect client = ClientRectInWindow(*window);
    *rect = RECT{0, 0, std::max(0, client.Width()), std::max(0, client.Height())};
    return TRUE;
}

BOOL ClientToScreen(HWND handle, POINT* point) {
    Window* window = FindWindow(handle);
    if (!window || !point) return FALSE;
    const POINT origin = ClientScreenOrigin(*window);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL ScreenToClient(HWND handle, POINT* point) {
    Window* window = FindWindow(handle);
    if (!window || !point) return FALSE;
    const POINT origin = ClientScreenOrigin(*window);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}
