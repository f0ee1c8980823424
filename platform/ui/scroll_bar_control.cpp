// The "SCROLLBAR" class and the scroll bar calls of user.h for it (SB_CTL). The bar does not
// move itself: it tells its parent what the user asked for with WM_HSCROLL / WM_VSCROLL, and
// the parent sets the new position, as on the platform. Only the dragged thumb follows the
// pointer while it is held.
#include "platform/ui/controls.h"
#include "platform/ui/dialog_navigation.h"
#include "platform/ui/scroll_bar_geometry.h"
#include "platform/ui/scroll_bar_paint.h"
#include "platform/ui/window_state_map.h"

namespace platform::ui {
namespace {

// One record per window. trackPosition and grabOffset mean something only while pressed is Thumb.
// position changes only through SetScrollPos and SetScrollRange, so dragging or clicking alone
// never alters it.
struct ScrollState {
    int minimum = 0, maximum = 100, position = 0;
    ScrollPart pressed = ScrollPart::None; // the part the mouse went down on
    bool pressedInside = false;            // the pointer is still over it
    int trackPosition = 0;                 // the thumb's value while dragged
    int grabOffset = 0;                    // pointer position within the thumb
    bool focused = false;
};

WindowStateMap<ScrollState>& States() {
    static WindowStateMap<ScrollState> states;
    return states;
}

bool IsVertical(HWND window) {
    return (static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) & SBS_VERT) != 0;
}

// Measured afresh at each call, so a resized bar needs no bookkeeping. A client rectangle starts
// at (0, 0), which makes right and bottom its width and height.
ScrollGeometry GeometryOf(HWND window, const ScrollState& state) {
    const RECT rect = ClientRectOf(window);
    ScrollGeometry g;
    const bool vertical = IsVertical(window);
    g.length = vertical ? rect.bottom : rect.right;
    g.thickness = vertical ? rect.right : rect.bottom;
    g.minimum = state.minimum;
    g.maximum = state.maximum;
    return g;
}

int AlongOf(HWND window, LPARAM lParam) {
    return IsVertical(window) ? GET_Y_LPARAM(lParam) : GET_X_LPARAM(lParam);
}

// Sent, not posted: the parent's handler runs before this returns and may call SetScrollPos on
// this very bar. The position travels in a 16-bit word, so -1 arrives as 65535 and 70000 as 4464.
// The bar's handle goes along so that a parent with several bars can tell them apart.
void Notify(HWND window, WORD code, int position = 0) {
    const UINT message = IsVertical(window) ? WM_VSCROLL : WM_HSCROLL;
    SendMessage(GetParent(window), message,
                MAKEWPARAM(code, static_cast<WORD>(position)), HandleToLParam(window));
}

// The LEFT and RIGHT codes serve vertical bars too, as they have the same values as the UP and
// DOWN ones. The thumb has codes of its own, sent by the mouse handlers.
WORD CodeFor(ScrollPart part) {
    switch (part) {
    case ScrollPart::LineBack: return SB_LINELEFT;
    case ScrollPart::LineForward: return SB_LINERIGHT;
    case ScrollPart::PageBack: return SB_PAGELEFT;
    case ScrollPart::PageForward: return SB_PAGERIGHT;
    default: return SB_ENDSCROLL;
    }
}

void Redraw(HWND window) { InvalidateRect(window, nullptr, FALSE); }

void OnButtonDown(HWND window, ScrollState& state, LPARAM lParam) {
    // Focus is taken before the hit test, so a click on a track without a thumb still moves it
    // here.
    if (GetWindowLong(window, GWL_STYLE) & WS_TABSTOP) SetFocus(window);
    const ScrollGeometry g = GeometryOf(window, state);
    const int along = AlongOf(window, lParam);
    const ScrollPart part = g.HitTest(along, state.position);
    if (part == ScrollPart::None) return;
    // Capture keeps the moves and the release coming when the pointer leaves the bar.
    SetCapture(window);
    state.pressed = part;
    state.pressedInside = true;
    if (part == ScrollPart::Thumb) {
        state.trackPosition = state.position;
        // Keeps the thumb from jumping to the pointer. Pressed at 46 on a thumb that starts at 40,
        // the offset is 6; a move to 60 then puts the leading edge at 54.
        state.grabOffset = along - g.ThumbStart(state.position);
    }
    Redraw(window);
    // The parent is told last, when the press is fully recorded, because its handler may change
    // this bar's position or range.
    if (part != ScrollPart::Thumb) Notify(window, CodeFor(part));
}

void OnMouseMove(HWND window, ScrollState& state, LPARAM lParam) {
    if (state.pressed == ScrollPart::None) return;
    const ScrollGeometry g = GeometryOf(window, state);
    const int along = AlongOf(window, lParam);
    if (state.pressed == ScrollPart::Thumb) {
        const int position = g.PositionForThumb(along - state.grabOffset);
        // Several pixels can give one value, and the parent hears only of changes. With a range of
        // 0 to 3 and 100 free pixels, offsets 0 to 16 all give 0.
        if (position != state.trackPosition) {
            state.trackPosition = position;
            Redraw(window);
            Notify(window, SB_THUMBTRACK, position);
        }
        return;
    }
    // Leaving the pressed part only changes its look; the press lasts until the release. The test
    // uses the current position, so a thumb that has paged to under the pointer also ends the
    // darkened track.
    const bool inside = g.HitTest(along, state.position) == state.pressed;
    if (inside != state.pressedInside) {
        state.pressedInside = inside;
        Redraw(window);
    }
}

void OnButtonUp(HWND window, ScrollState& state) {
    if (state.pressed == ScrollPart::None) return;
    const ScrollPart part = state.pressed;
    // Cleared before the capture goes, so that a WM_CAPTURECHANGED caused by the release finds
    // nothing pressed. The part is copied first for the test below.
    state.pressed = ScrollPart::None;
    ReleaseCapture();
    Redraw(window);
    // The thumb is drawn at state.position again from here on. Unless the parent answers with
    // SetScrollPos, it goes back to where the drag began.
    if (part == ScrollPart::Thumb) Notify(window, SB_THUMBPOSITION, state.trackPosition);
    Notify(window, SB_ENDSCROLL);
}

// A focused bar takes the arrows (all four, whichever way it lies), the Page keys and Home and
// End; everything else is the dialog's.
bool OnKey(HWND window, UINT message, WPARAM key) {
    // Key releases and Alt combinations are left to the dialog, as is a key the switch does not
    // know.
    if (message != WM_KEYDOWN) return HandleDialogKey(window, message, key);
    WORD code;
    switch (key) {
    case VK_LEFT:
    case VK_UP: code = SB_LINELEFT; break;
    case VK_RIGHT:
    case VK_DOWN: code = SB_LINERIGHT; break;
    case VK_PRIOR: code = SB_PAGELEFT; break;
    case VK_NEXT: code = SB_PAGERIGHT; break;
    case VK_HOME: code = SB_LEFT; break;
    case VK_END: code = SB_RIGHT; break;
    default: return HandleDialogKey(window, message, key);
    }
    Notify(window, code);
    // A key press sends the same pair as a click on an arrow: the step, then the end of scrolling.
    Notify(window, SB_ENDSCROLL);
    return true;
}

void Paint(HWND window, const ScrollState& state) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    // EndPaint is called even without a context, to close what BeginPaint opened.
    if (dc) {
        ScrollBarLook look;
        look.geometry = GeometryOf(window, state);
        look.vertical = IsVertical(window);
        // During a drag the thumb shows the dragged value, whatever position the parent has set
        // meanwhile.
        look.position = state.pressed == ScrollPart::Thumb ? state.trackPosition : state.position;
        look.pressed = state.pressedInside ? state.pressed : ScrollPart::None;
        look.enabled = IsWindowEnabled(window) != FALSE;
        look.focused = state.focused;
        PaintScrollBar(dc, look);
    }
    EndPaint(window, &ps);
}

// Gives null for a window's own WS_HSCROLL or WS_VSCROLL bars and for windows of another
// procedure. Without that check Ensure would make a record for whatever handle a caller passes.
ScrollState* ControlState(HWND window, int bar) {
    if (bar != SB_CTL || !HasProcedure(window, ScrollBarProcedure)) return nullptr;
    return &States().Ensure(window);
}

// Paints before it returns, where Redraw leaves the painting to a later WM_PAINT.
void RedrawNow(HWND window) {
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
}

} // namespace

LRESULT ScrollBarProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Made by the first message that arrives. Records are held by pointer, so this reference stays
    // valid when other bars are added during a nested call, but not after Erase.
    ScrollState& state = States().Ensure(window);
    switch (message) {
    case WM_PAINT:
        Paint(window, state);
        return 0;
    case WM_ERASEBKGND:
        // Claims the background as erased: Paint covers the whole client area, and a separate
        // erase would flicker.
        return 1;
    case WM_LBUTTONDOWN:
    // The second press of a fast pair comes as a double click; without this case every other quick
    // click would be lost.
    case WM_LBUTTONDBLCLK:
        OnButtonDown(window, state, lParam);
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(window, state, lParam);
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp(window, state);
        return 0;
    case WM_CAPTURECHANGED:
        // Another window took the capture: the press is dropped and the thumb returns to
        // state.position, with no message to the parent.
        if (state.pressed != ScrollPart::None) {
            state.pressed = ScrollPart::None;
            Redraw(window);
        }
        return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
        if (OnKey(window, message, wParam)) return 0;
        break;
    case WM_CHAR:
    case WM_SYSCHAR:
        return 0;
    case WM_SETFOCUS:
        state.focused = true;
        Redraw(window);
        NoteControlFocused(window);
        return 0;
    case WM_KILLFOCUS:
        state.focused = false;
        Redraw(window);
        return 0;
    case WM_ENABLE:
        Redraw(window);
        return 0;
    case SBM_SETPOS:
        return SetScrollPos(window, SB_CTL, static_cast<int>(wParam), static_cast<BOOL>(lParam));
    case SBM_GETPOS:
        return state.position;
    case SBM_SETRANGE:
        // FALSE means no repaint: the new range shows at the next painting.
        SetScrollRange(window, SB_CTL, static_cast<int>(wParam), static_cast<int>(lParam), FALSE);
        return 0;
    case SBM_GETRANGE:
        if (wParam) *reinterpret_cast<int*>(wParam) = state.minimum;
        if (lParam) *reinterpret_cast<int*>(lParam) = state.maximum;
        return 0;
    case WM_NCDESTROY:
        // `state` refers to freed memory from here on; only the arguments may be used after this.
        States().Erase(window);
        break;
    default:
        break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

} // namespace platform::ui

using namespace platform::ui;

BOOL SetScrollRange(HWND window, int bar, int minimum, int maximum, BOOL redraw) {
    ScrollState* state = ControlState(window, bar);
    if (!state) return FALSE;
    state->minimum = minimum;
    state->maximum = maximum;
    // Clamp reads only the range, so length and thickness can stay 0.
    ScrollGeometry g;
    g.minimum = minimum;
    g.maximum = maximum;
    // A position of 50 becomes 10 when the range shrinks to 0 to 10. The parent is not notified.
    state->position = g.Clamp(state->position);
    if (redraw) RedrawNow(window);
    return TRUE;
}

// A drag in progress carries on from trackPosition, which this leaves alone. The answer 0 can mean
// either an old position of 0 or a window that is not a scroll bar.
int SetScrollPos(HWND window, int bar, int position, BOOL redraw) {
    ScrollState* state = ControlState(window, bar);
    if (!state) return 0;
    const int previous = state->position;
    ScrollGeometry g;
    g.minimum = state->minimum;
    g.maximum = state->maximum;
    state->position = g.Clamp(position);
    if (redraw) RedrawNow(window);
    return previous;
}

int GetScrollPos(HWND window, int bar) {
    ScrollState* state = ControlState(window, bar);
    // During a drag this is still the last position set, not the dragged value, which the parent
    // gets with SB_THUMBTRACK.
    return state ? state->position : 0;
}

BOOL GetScrollRange(HWND window, int bar, int* minimum, int* maximum) {
    ScrollState* state = ControlState(window, bar);
    if (!state) return FALSE;
    if (minimum) *minimum = state->minimum;
    if (maximum) *maximum = state->maximum;
    return TRUE;
}
