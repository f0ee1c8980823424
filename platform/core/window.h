// The window manager's own records: window classes, windows and the state they share (the
// tree of top-level windows, focus, capture, activation). Internal to platform/.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/int_rect.h"
#include "platform/base/surface.h"
#include "platform/core/current_driver.h"
#include "platform/user.h"

namespace platform {

struct WindowClass {
    std::string name;
    UINT style = 0;
    WNDPROC procedure = nullptr;
    int classExtra = 0;
    int windowExtra = 0;
    HINSTANCE instance;
    HICON icon;
    HCURSOR cursor;
    HBRUSH background;
    std::string menuName;
    bool system = false; // registered by the platform's own controls; survives test resets
};

struct Window {
    HWND handle;
    std::shared_ptr<const WindowClass> windowClass;
    WNDPROC procedure = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string text;
    HWND parent; // child windows only
    HWND owner;  // top-level windows only
    std::vector<HWND> children; // stacking order, top first (creation order unless restacked)
    int id = 0;                 // child id
    HMENU menu;                 // top-level windows only
    HINSTANCE instance;
    LONG_PTR userData = 0;
    std::vector<std::uint8_t> extra;

    // Placement: a child's rectangle in its parent's client coordinates; a top-level
    // window's surface rectangle on the screen.
    int x = 0, y = 0, width = 0, height = 0;
    bool visible = false;
    bool enabled = true;
    bool minimized = false;
    bool maximized = false;
    int restoreX = 0, restoreY = 0, restoreWidth = 0, restoreHeight = 0;
    bool everShown = false;
    // The surface's size limits last given to the desktop: min width, height, max width, height.
    std::array<int, 4> toldLimits = {-1, -1, -1, -1};

    // Painting: the invalid area in client coordinates and whether it wants erasing.
    IntRect invalid;
    bool erasePending = false;
    bool nonClientPending = false;
    unsigned paintSerial = 0; // counts BeginPaint/ValidateRect, to spot handlers that skip them

    // Top-level windows: the pixels of the whole window and the desktop's window for them.
    std::unique_ptr<Surface> surface;
    NativeWindowId native = 0;
    IntRect dirty;

    // Lifetime: a window destroyed while its procedure runs stays in memory until it returns.
    int callDepth = 0;
    bool destroying = false;
    bool dead = false;
    bool isDesktop = false;

    bool IsChild() const { return (style & WS_CHILD) != 0 && parent; }
};

// ---- Lookup and state shared by the core's files ----
Window* FindWindow(HWND handle); // live windows only (not dying ones' stale handles)
// The desktop window (made at first use); its client area is the screen.
Window& DesktopWindow();
// Top-level windows, topmost first.
std::vector<HWND>& TopLevelOrder();
Window* TopLevelOf(Window* window);
HWND TopLevelOf(HWND window);
// Finds the top-level window shown in a native window.
Window* FindByNative(NativeWindowId id);
// Calls fn(Window&) for every live window, parents before children; top-level windows
// topmost first, children bottom first.
template <class Fn> void ForEachWindow(Fn&& fn);

std::uint32_t AddWindow(std::unique_ptr<Window> window);
// Takes a dead window out of the table; frees it once no procedure of it is running.
void RetireWindow(Window* window);
// Frees a retired window whose last procedure call has returned.
void ReleaseIfRetired(Window* window);

struct InputFocus {
    HWND focus;
    HWND active;
    HWND capture;
};
InputFocus& Focus();

// Forgets every window, class (but the platform's own), queued message and modal record.
void ResetWindowManager();

// ---- Geometry helpers ----
int MenuBarHeight(const Window& window);
// The dialog frame we draw around a caption-less pop-up that asks for one (0 for others).
inline constexpr int kDialogFrameThickness = 3;
int DialogFrameThickness(const Window& window);
// Where the client area starts in the window's own coordinates (frame and menu bar before it).
POINT ClientOffset(const Window& window);
// The client rectangle in the window's own coordinates (frame and menu bar excluded).
IntRect ClientRectInWindow(const Window& window);
// Screen position of the window's top-left and of its client area's top-left.
POINT WindowScreenOrigin(const Window& window);
POINT ClientScreenOrigin(const Window& window);
// Position of the window's top-left inside its top-level surface.
POINT SurfaceOrigin(const Window& window);
// The visible state of the window and all its ancestors.
bool IsShownOnScreen(const Window& window);
bool IsEnabledChain(const Window& window);

// The desktop's decorations around a top-level window (none for children).
FrameExtents OuterExtents(const Window& window);
// An outer rectangle (decorations included) as the surface's rectangle.
RECT SurfaceRectFromOuter(const Window& window, int x, int y, int width, int height);
// Applies a new placement: sends WM_SIZE / WM_MOVE as needed, tells the driver, repaints.
void ApplyPlacement(Window& window, int x, int y, int width, int height, bool move, bool size,
                    bool tellDriver);
// State changes shared by ShowWindow and the desktop's own minimise, maximise and restore.
void RestoreWindowState(Window& window, bool tellDriver);
void MaximizeWindowState(Window& window);
void MinimizeWindowState(Window& window);
// The desktop minimised the window: it is minimised, or shown again where the player may not.
void DesktopMinimized(Window& window);
// The desktop framed the window anew: the window hears of its placement again.
void WindowFrameChanged(Window& window);
// Sends WM_GETMINMAXINFO and answers the record (defaults filled in first).
MINMAXINFO QueryMinMax(Window& window);
// Sends WM_SIZE with the size type and the current client size.
void SendSizeMessage(Window& window, WPARAM sizeType);

// ---- Message delivery ----
// Calls the window's procedure; the window may be gone when it returns (look it up again).
LRESULT CallProcedure(Window& window, UINT message, WPARAM wParam, LPARAM lParam);
// Sends WM_NCPAINT now (the menu bar is drawn by the default procedure).
void PaintNonClientNow(Window& window);

// ---- Painting helpers ----
void InvalidateWindowArea(Window& window, const IntRect& clientRect, bool erase);
// Marks the parent's area under a child (its rectangle in parent client coordinates).
void InvalidateParentArea(Window& child);
void ValidateWindowArea(Window& window);
bool NeedsPaint(const Window& window);
// The first window that needs painting, parents first, topmost first (0 if none).
HWND FindWindowToPaint(HWND filter);
void RetireSurface(std::unique_ptr<Surface> surface);
void FreeRetiredSurfaces();

template <class Fn> void ForEachWindowBelow(Window& window, Fn& fn) {
    // `fn` may run window procedures that destroy windows, so go by handle afterwards.
    const HWND handle = window.handle;
    fn(window);
    Window* again = FindWindow(handle);
    if (!again) return;
    // Children from the bottom of the stack up, so that painting in this order leaves the
    // upper of two overlapping siblings on top.
    const std::vector<HWND> children = again->children;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (Window* w = FindWindow(*it)) ForEachWindowBelow(*w, fn);
    }
}

template <class Fn> void ForEachWindow(Fn&& fn) {
    const std::vector<HWND> order = TopLevelOrder();
    for (HWND top : order) {
        if (Window* w = FindWindow(top)) ForEachWindowBelow(*w, fn);
    }
}

} // namespace platform
