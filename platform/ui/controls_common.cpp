/*
 * Registers the control classes and holds what their procedures share: recognising a control by
 * its window procedure, remembering its font, reading its text and client area, and handing mouse
 * messages on to what lies beneath. Fonts are kept in one table keyed by window handle, filled by
 * SetControlFont, read by ControlFont while painting and cleared when TextControlProcedure sees
 * WM_NCDESTROY. The table does not own the fonts.
 */
#include <unordered_map>

#include "platform/ui/controls.h"
#include "platform/ui/ui_draw.h"

namespace platform::ui {
namespace {

std::unordered_map<std::uint32_t, HFONT>& Fonts() {
    static std::unordered_map<std::uint32_t, HFONT> fonts;
    return fonts;
}

void EnsureClass(const char* name, WNDPROC procedure, HBRUSH background) {
    WNDCLASS existing;
    // A class already registered with this procedure is left alone, so callers can ask before each
    // dialog.
    if (GetClassInfo(HINSTANCE(), name, &existing) && existing.lpfnWndProc == procedure) return;
    WNDCLASS wc;
    // Without CS_DBLCLKS the procedures would never receive WM_LBUTTONDBLCLK.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = procedure;
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    RegisterClass(&wc);
}

} // namespace

void EnsureControlClasses() {
    // Controls paint their whole area themselves, so no class brush erases under them
    // (a group box must not wipe the controls it frames).
    EnsureClass(kButtonClass, ButtonProcedure, HBRUSH());
    EnsureClass(kStaticClass, StaticProcedure, HBRUSH());
    EnsureClass(kScrollBarClass, ScrollBarProcedure, HBRUSH());
    EnsureClass(kEditClass, EditProcedure, HBRUSH());
}

bool HasProcedure(HWND window, WNDPROC procedure) {
    // Compares the current procedure, so a control that has been subclassed is no longer
    // recognised as its kind.
    return IsWindow(window) &&
           GetWindowLongPtr(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(procedure);
}

int ButtonKind(HWND window) {
    if (!HasProcedure(window, ButtonProcedure)) return -1;
    return static_cast<int>(static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) & BS_TYPEMASK);
}

bool IsPushButton(HWND window) {
    const int kind = ButtonKind(window);
    return kind == static_cast<int>(BS_PUSHBUTTON) || kind == static_cast<int>(BS_DEFPUSHBUTTON);
}

ControlFont::ControlFont(HWND window, HDC dc) : dc_(dc) {
    HFONT font = GetControlFont(window);
    if (!font) {
        owned_ = CreateUiFont();
        font = owned_;
    }
    previous_ = SelectObject(dc, font);
}

ControlFont::~ControlFont() {
    // The old font goes back first, because a font should not be deleted while selected. `owned_`
    // is set only for the font made here, so a font from WM_SETFONT is never deleted.
    if (previous_) SelectObject(dc_, previous_);
    if (owned_) DeleteObject(owned_);
}

void SetControlFont(HWND window, HFONT font) { Fonts()[window.value] = font; }

HFONT GetControlFont(HWND window) {
    auto it = Fonts().find(window.value);
    return it == Fonts().end() ? HFONT() : it->second;
}

void ForgetControlFont(HWND window) { Fonts().erase(window.value); }

LRESULT TextControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETTEXT: {
        // The default handling stores the text first, so the repaint shows the new one.
        const LRESULT result = DefWindowProc(window, message, wParam, lParam);
        InvalidateRect(window, nullptr, TRUE);
        return result;
    }
    case WM_GETFONT:
        return static_cast<LRESULT>(GetControlFont(window).value);
    case WM_NCDESTROY:
        ForgetControlFont(window);
        break;
    default:
        break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

bool PassMouseThrough(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Covers moves and the left and right buttons; the middle button and the wheel lie outside
    // this range.
    if (message < WM_MOUSEMOVE || message > WM_RBUTTONDBLCLK) return false;
    POINT screen{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ClientToScreen(window, &screen);
    const HWND parent = GetParent(window);
    HWND target = parent;
    bool below = false;
    // GetWindow walks from the top of the Z order down, so siblings met after `window` are the
    // ones beneath it.
    for (HWND sibling = GetWindow(parent, GW_CHILD); sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        if (sibling == window) {
            below = true;
            continue;
        }
        if (!below || !IsWindowVisible(sibling)) continue;
        RECT rect{};
        GetWindowRect(sibling, &rect);
        if (!PtInRect(&rect, screen)) continue;
        const bool transparent = HasProcedure(sibling, StaticProcedure) ||
                                 ButtonKind(sibling) == static_cast<int>(BS_GROUPBOX);
        // Another static or group box would only pass the message on again, so the search looks
        // past it.
        if (transparent) continue;
        target = sibling;
        break;
    }
    // A disabled target swallows the message, which still counts as handled.
    if (!target || !IsWindowEnabled(target)) return true;
    POINT local = screen;
    ScreenToClient(target, &local);
    // The position is repacked for the target's client area. Going through SHORT keeps negatives
    // intact: -3 travels as 0xFFFD and reads back as -3.
    SendMessage(target, message, wParam,
                MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(local.x)),
                           static_cast<WORD>(static_cast<SHORT>(local.y))));
    return true;
}

std::string TextOf(HWND window) {
    const int length = GetWindowTextLength(window);
    if (length <= 0) return {};
    // One extra place for the terminator, cut off again below: "OK" needs 3 characters and ends as
    // 2.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const int copied = GetWindowText(window, text.data(), length + 1);
    text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return text;
}

RECT ClientRectOf(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    return rect;
}

} // namespace platform::ui
