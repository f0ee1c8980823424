// Calling window procedures, and the default window procedure: texts, closing, erasing with
// the class brush, painting what nobody paints, and handing the menu keys and the menu bar's
// presses to the menu code.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/core/input_router.h"
#include "platform/core/message_queue.h"
#include "platform/core/nonclient.h"
#include "platform/core/window.h"
#include "platform/core/window_target.h"
#include "platform/gdi.h"
#include "platform/gdi/window_dc.h"

namespace platform {

// Every call into the window's procedure is counted in callDepth. RetireWindow keeps the record of
// a destroyed window while that count is above zero, so the window may vanish from the table
// during the call without its memory going away.
LRESULT CallProcedure(Window& window, UINT message, WPARAM wParam, LPARAM lParam) {
    const WNDPROC procedure = window.procedure;
    const HWND handle = window.handle;
    ++window.callDepth;
    const LRESULT result =
        procedure ? procedure(handle, message, wParam, lParam) : DefWindowProc(handle, message, wParam, lParam);
    // The count drops first because ReleaseIfRetired does nothing while it is above zero. With
    // nested calls only the outermost one frees the record, and `window` must not be touched after
    // that.
    --window.callDepth;
    ReleaseIfRetired(&window);
    return result;
}

namespace {

// The menu belongs to the top-level window, so a key pressed in a child is handed to the window at
// the top of its parent chain. Returns false if there is no menu or no menu code is hooked up.
bool PassMenuKey(HWND handle, unsigned key) {
    Window* top = TopLevelOf(FindWindow(handle));
    if (!top || !top->menu || !NonClient().menuKey) return false;
    return NonClient().menuKey(top->handle, top->menu, key);
}

LRESULT CopyText(const Window& window, WPARAM size, LPARAM buffer) {
    char* out = reinterpret_cast<char*>(buffer);
    if (!out || size == 0) return 0;
    // One place is kept for the terminator: "Notes" with a size of 4 gives "Not" and returns 3.
    const std::size_t count = std::min<std::size_t>(window.text.size(), size - 1);
    std::memcpy(out, window.text.data(), count);
    out[count] = '\0';
    return static_cast<LRESULT>(count);
}

// The platform's dialog frame: a raised edge with a ring of face colour inside it.
void PaintDialogFrame(HDC dc, const Window& window) {
    RECT rect{0, 0, window.width, window.height};
    DrawEdge(dc, &rect, EDGE_RAISED, BF_RECT | BF_ADJUST);
    const HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    // Starts at 2 because the raised edge takes two pixels and BF_ADJUST has already moved the
    // rectangle inside it. A thickness of 3 thus adds one ring, and 2 or less adds none.
    for (int ring = 2; ring < DialogFrameThickness(window); ++ring) {
        FrameRect(dc, &rect, face);
        InflateRect(&rect, -1, -1);
    }
}

void PaintNonClient(Window& window) {
    const bool menuBar = window.menu && NonClient().paintMenuBar;
    // A window with a menu has a frame thickness of 0, so the frame and the menu bar are not both
    // painted.
    const bool frame = DialogFrameThickness(window) > 0;
    if (window.IsChild() || (!menuBar && !frame)) return;
    const HWND handle = window.handle;
    WindowDrawTarget target;
    if (!QueryDrawTarget(handle, false, target)) return;
    const HDC dc = OpenWindowDC(handle, target, nullptr);
    if (!dc) return;
    if (frame) PaintDialogFrame(dc, window);
    if (menuBar) NonClient().paintMenuBar(handle, window.menu, dc);
    ReleaseWindowDC(dc);
}

} // namespace

void PaintNonClientNow(Window& window) {
    // Cleared before the message, so that a resize made by the handler can set it again without
    // being lost.
    window.nonClientPending = false;
    SendMessage(window.handle, WM_NCPAINT, 1, 0);
}

} // namespace platform

using namespace platform;

// Calls the procedure directly, without the queue, and returns when it is done. A missing or dead
// window gives 0, which a procedure may also return.
LRESULT SendMessage(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = FindWindow(handle);
    if (!window) return 0;
    return CallProcedure(*window, message, wParam, lParam);
}

// Runs the given procedure instead of the window's own, as a subclass does to reach the one it
// replaced. The call is counted as in CallProcedure, so the window may be destroyed inside it.
// Without a window there is no record to hold, and the procedure is called all the same.
LRESULT CallWindowProc(WNDPROC procedure, HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!procedure) return 0;
    Window* window = FindWindow(handle);
    if (!window) return procedure(handle, message, wParam, lParam);
    ++window->callDepth;
    const LRESULT result = procedure(handle, message, wParam, lParam);
    --window->callDepth;
    ReleaseIfRetired(window);
    return result;
}

LRESULT DefWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = FindWindow(handle);
    if (!window) return 0;
    switch (message) {
    case WM_NCCREATE: return TRUE;
    case WM_CLOSE: DestroyWindow(handle); return 0;
    case WM_SETTEXT: {
        const char* text = reinterpret_cast<const char*>(lParam);
        window->text = text ? text : "";
        if (!window->IsChild() && window->native) {
            CurrentDriver().SetTitle(window->native, window->text);
        }
        return TRUE;
    }
    case WM_GETTEXT: return CopyText(*window, wParam, lParam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(window->text.size());
    case WM_ERASEBKGND: {
        const HBRUSH brush = window->windowClass ? window->windowClass->background : HBRUSH();
        // Returning 0 reports that the background was not erased.
        if (!brush) return 0;
        RECT client;
        GetClientRect(handle, &client);
        FillRect(HandleFromParam<HDC>(wParam), &client, brush);
        return 1;
    }
    // Nothing is drawn, but the BeginPaint and EndPaint pair marks the area as painted, so the
    // request does not keep coming back.
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(handle, &paint);
        EndPaint(handle, &paint);
        return 0;
    }
    case WM_NCPAINT: PaintNonClient(*window); return 0;
    case WM_NCHITTEST: {
        const POINT origin = WindowScreenOrigin(*window);
        // The message carries screen coordinates, read as signed values because they can be
        // negative; they are made relative to the window, as ClientRectInWindow is.
        const int x = GET_X_LPARAM(lParam) - origin.x, y = GET_Y_LPARAM(lParam) - origin.y;
        const IntRect client = ClientRectInWindow(*window);
        if (x >= client.left && x < client.right && y >= client.top && y < client.bottom)
            return HTCLIENT;
        // The menu bar is the strip just above the client area. With a bar 20 high and no frame,
        // client.top is 20, so y from 0 to 19 is HTMENU and -1 is HTBORDER. Without a bar the
        // strip is empty.
        return y >= client.top - MenuBarHeight(*window) && y < client.top ? HTMENU : HTBORDER;
    }
    case WM_NCLBUTTONDOWN:
        if (wParam == static_cast<WPARAM>(HTMENU) && window->menu && NonClient().trackMenuBar) {
            const POINT origin = WindowScreenOrigin(*window);
            NonClient().trackMenuBar(handle, window->menu, GET_X_LPARAM(lParam) - origin.x,
                                     GET_Y_LPARAM(lParam) - origin.y);
        }
        return 0;
    case WM_ACTIVATE:
        // A zero low word means deactivation. Focus that already sits on this window or one of its
        // children is left alone.
        if (LOWORD(wParam) != 0) {
            HWND focus = GetFocus();
            if (TopLevelOf(focus) != handle) SetFocus(handle);
        }
        return 0;
    case WM_CANCELMODE:
        if (GetCapture() == handle) ReleaseCapture();
        return 0;
    case WM_SYSKEYDOWN:
        // Bit 29 says that Alt is held. The close request is posted, so it is handled after this
        // key message has returned.
        if (wParam == VK_F4 && (lParam & (LPARAM(1) << 29))) {
            if (Window* top = TopLevelOf(window)) PostMessage(top->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
            return 0;
        }
        if (wParam == VK_F10) PassMenuKey(handle, VK_F10);
        return 0;
    case WM_SYSKEYUP:
        // Key 0 stands for Alt pressed and released by itself, with no letter to look up.
        if (wParam == VK_MENU && AltPressedAlone()) PassMenuKey(handle, 0);
        return 0;
    case WM_SYSCHAR:
        // The limit comes first because isalnum accepts only values that fit an unsigned char.
        // Letters are passed on in upper case, so 'f' and 'F' choose the same menu.
        if (wParam < 128 && std::isalnum(static_cast<int>(wParam))) {
            PassMenuKey(handle, static_cast<unsigned>(std::toupper(static_cast<int>(wParam))));
        }
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits are not part of the command: 0xF063 is handled as 0xF060, SC_CLOSE.
        switch (wParam & 0xFFF0) {
        // Goes out as WM_CLOSE so the window's own procedure can decline; only the default
        // handling destroys it.
        case SC_CLOSE: SendMessage(handle, WM_CLOSE, 0, 0); break;
        case SC_MINIMIZE: ShowWindow(handle, SW_MINIMIZE); break;
        case SC_MAXIMIZE: ShowWindow(handle, SW_MAXIMIZE); break;
        case SC_RESTORE: ShowWindow(handle, SW_RESTORE); break;
        case SC_KEYMENU: PassMenuKey(handle, static_cast<unsigned>(lParam)); break;
        default: break;
        }
        return 0;
    default: return 0;
    }
}
