// The "BUTTON" class: push and default push buttons, check boxes, radio buttons, group boxes
// and owner-drawn buttons.
#include "platform/ui/button_paint.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog_navigation.h"
#include "platform/ui/window_state_map.h"

namespace platform::ui {
namespace {

// The hit-test answer that passes the mouse on to the windows underneath.
constexpr LRESULT kHitTransparent = -1;

// Interaction state for one button window. Mouse and Space presses are tracked separately but
// share `pushed`, so each input path ends its own press and then clears the pressed look.
struct ButtonState {
    UINT check = BST_UNCHECKED;
    bool pushed = false;   // drawn pressed: the mouse is held down on it, or Space is down
    bool tracking = false; // the mouse was pressed on it and is captured
    // Set by the key-down of Space, so a key-up counts as a click only if the press began on this
    // button.
    bool spaceDown = false;
    bool focused = false;
};

WindowStateMap<ButtonState>& States() {
    static WindowStateMap<ButtonState> states;
    return states;
}

// The kind is read from the style each time and not cached, because BM_SETSTYLE can change it
// while the button lives.
DWORD KindOf(HWND window) { return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) & BS_TYPEMASK; }

// No erase is requested: WM_ERASEBKGND is answered without drawing, and Paint covers the button.
void Redraw(HWND window) { InvalidateRect(window, nullptr, FALSE); }

// The early return matters during a drag: each mouse move calls this, but only crossing the
// button's edge causes a repaint.
void SetPushed(HWND window, ButtonState& state, bool pushed) {
    if (state.pushed == pushed) return;
    state.pushed = pushed;
    Redraw(window);
}

// Changes the mark without telling the parent, so BM_SETCHECK from program code raises no
// BN_CLICKED; only Click sends that.
void SetCheck(HWND window, UINT check) {
    ButtonState& state = States().Ensure(window);
    if (state.check == check) return;
    state.check = check;
    Redraw(window);
}

// An automatic radio button checks itself and clears the others of its group.
void CheckRadioInGroup(HWND window) {
    // ButtonKind answers -1 for windows that are not buttons, so other controls in the group are
    // left alone, as are radio buttons of another kind.
    for (HWND other : GroupOf(window)) {
        if (other != window && ButtonKind(other) == static_cast<int>(BS_AUTORADIOBUTTON)) {
            SetCheck(other, BST_UNCHECKED);
        }
    }
    SetCheck(window, BST_CHECKED);
}

// The single end point for the mouse, Space and BM_CLICK. Disabled buttons and group boxes stop
// here, so none of the three routes can make them report a click.
void Click(HWND window) {
    if (!IsWindowEnabled(window)) return;
    const DWORD kind = KindOf(window);
    if (kind == BS_GROUPBOX) return;
    if (kind == BS_AUTORADIOBUTTON) CheckRadioInGroup(window);
    if (kind == BS_AUTOCHECKBOX) {
        ButtonState& state = States().Ensure(window);
        SetCheck(window, state.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    }
    const int id = GetDlgCtrlID(window);
    // Sent after the check mark has changed, so a parent that asks for BM_GETCHECK in its handler
    // sees the new value. The handler may destroy this button, so callers must not touch its
    // ButtonState after Click returns.
    SendMessage(GetParent(window), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                HandleToLParam(window));
}

// The coordinates are read as signed because a captured mouse can be left of or above the button.
// PtInRect leaves out the right and bottom edges: in a button 75 pixels wide, x = 74 is inside,
// while 75 and -1 are outside.
bool Inside(HWND window, LPARAM lParam) {
    const RECT rect = ClientRectOf(window);
    return PtInRect(&rect, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}) != FALSE;
}

void Paint(HWND window, const ButtonState& state) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    if (dc) {
        ButtonLook look;
        look.kind = KindOf(window);
        look.text = TextOf(window);
        look.pushed = state.pushed;
        look.checked = state.check == BST_CHECKED;
        look.focused = state.focused;
        look.enabled = IsWindowEnabled(window) != FALSE;
        look.defaultFrame = look.kind == BS_DEFPUSHBUTTON;
        look.rect = ClientRectOf(window);
        // The parent draws this kind. The item lives on this stack frame, so it must go by
        // SendMessage, which returns only after the parent has drawn; a posted message would carry
        // a dangling pointer.
        if (look.kind == BS_OWNERDRAW) {
            DRAWITEMSTRUCT item;
            item.CtlType = ODT_BUTTON;
            item.CtlID = static_cast<UINT>(GetDlgCtrlID(window));
            item.itemAction = ODA_DRAWENTIRE;
            item.itemState = (state.pushed ? ODS_SELECTED : 0) | (state.focused ? ODS_FOCUS : 0) |
                             (look.enabled ? 0 : ODS_DISABLED);
            item.hwndItem = window;
            item.hDC = dc;
            item.rcItem = look.rect;
            SendMessage(GetParent(window), WM_DRAWITEM, item.CtlID,
                        reinterpret_cast<LPARAM>(&item));
        } else {
            ControlFont font(window, dc);
            PaintButton(dc, look);
        }
    }
    EndPaint(window, &ps);
}

bool OnMouse(HWND window, ButtonState& state, UINT message, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
    // The control class asks for double clicks, so the second press of a fast pair arrives as
    // WM_LBUTTONDBLCLK. Treating it as a plain press makes two quick clicks toggle a check box
    // twice.
    case WM_LBUTTONDBLCLK:
        if (KindOf(window) == BS_GROUPBOX) return true;
        if (CanTakeFocus(window)) SetFocus(window);
        SetCapture(window);
        state.tracking = true;
        SetPushed(window, state, true);
        return true;
    case WM_MOUSEMOVE:
        // Dragging off the button lifts it and dragging back presses it again, for as long as the
        // press is tracked.
        if (state.tracking) SetPushed(window, state, Inside(window, lParam));
        return true;
    case WM_LBUTTONUP: {
        if (!state.tracking) return true;
        // Decided before the state is reset below, since SetPushed clears `pushed`.
        const bool clicked = state.pushed && Inside(window, lParam);
        // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED back to this window; that
        // handler then finds nothing to cancel.
        state.tracking = false;
        SetPushed(window, state, false);
        ReleaseCapture();
        if (clicked) Click(window);
        return true;
    }
    // Capture taken away in the middle of a press cancels it: the button comes up and no click is
    // sent.
    case WM_CAPTURECHANGED:
        if (state.tracking) {
            state.tracking = false;
            SetPushed(window, state, false);
        }
        return true;
    default:
        return false;
    }
}

// Answers true when the key was used. Key-ups other than the Space release that ends a press
// answer false and go on to the default handling; other key-downs are offered to the dialog's
// navigation.
bool OnKey(HWND window, ButtonState& state, UINT message, WPARAM key) {
    const DWORD kind = KindOf(window);
    if (key == VK_SPACE && kind != BS_GROUPBOX) {
        if (message == WM_KEYDOWN) {
            state.spaceDown = true;
            SetPushed(window, state, true);
            return true;
        }
        if (message == WM_KEYUP && state.spaceDown) {
            // Both fields are reset before Click, whose parent handler may destroy the button.
            state.spaceDown = false;
            SetPushed(window, state, false);
            Click(window);
            return true;
        }
    }
    if (message == WM_KEYUP || message == WM_SYSKEYUP) return false;
    return HandleDialogKey(window, message, key);
}

} // namespace

LRESULT ButtonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Comes before the state lookup, so mouse messages over a group box are handed on without
    // touching its own state.
    if (KindOf(window) == BS_GROUPBOX && PassMouseThrough(window, message, wParam, lParam)) return 0;
    ButtonState& state = States().Ensure(window);
    switch (message) {
    case WM_PAINT:
        Paint(window, state);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_NCHITTEST:
        // A group box frames other controls; clicks inside it belong to them.
        if (KindOf(window) == BS_GROUPBOX) return kHitTransparent;
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        OnMouse(window, state, message, lParam);
        return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
        if (OnKey(window, state, message, wParam)) return 0;
        break;
    case WM_CHAR:
    case WM_SYSCHAR:
        return 0; // keys were handled on key-down
    case WM_SETFOCUS:
        state.focused = true;
        Redraw(window);
        NoteControlFocused(window);
        return 0;
    case WM_KILLFOCUS:
        state.focused = false;
        state.spaceDown = false;
        // Losing focus abandons a Space press but keeps a mouse press: with Space held `tracking`
        // is false, so the button comes up; during a drag `pushed` stays as it was.
        SetPushed(window, state, state.tracking && state.pushed);
        // SetPushed repaints only on a change, but the focus mark has to go in either case.
        Redraw(window);
        return 0;
    case WM_ENABLE:
        Redraw(window);
        return 0;
    case WM_SETFONT:
        SetControlFont(window, HandleFromParam<HFONT>(wParam));
        if (lParam) Redraw(window);
        return 0;
    case BM_GETCHECK:
        return static_cast<LRESULT>(state.check);
    case BM_SETCHECK:
        // Any value other than BST_CHECKED, including BST_INDETERMINATE, is stored as unchecked.
        SetCheck(window, wParam == BST_CHECKED ? BST_CHECKED : BST_UNCHECKED);
        return 0;
    case BM_GETSTATE:
        // A checked button that is pressed and focused answers 1 | 4 | 8 = 13.
        return static_cast<LRESULT>(state.check | (state.pushed ? 0x0004u : 0u) |
                                    (state.focused ? 0x0008u : 0u));
    case BM_SETSTATE:
        // Changes only the look; no click follows.
        SetPushed(window, state, wParam != 0);
        return 0;
    case BM_SETSTYLE: {
        // Only the push / default push distinction changes at run time.
        const DWORD style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
        const DWORD kind = static_cast<DWORD>(wParam) & BS_TYPEMASK;
        // Only the type bits are replaced: style 0x50010000 with BS_DEFPUSHBUTTON (1) becomes
        // 0x50010001, keeping child, visible and tab stop.
        SetWindowLong(window, GWL_STYLE, static_cast<LONG>((style & ~BS_TYPEMASK) | kind));
        if (lParam) Redraw(window);
        return 0;
    }
    case BM_CLICK:
        Click(window);
        return 0;
    case WM_NCDESTROY:
        // `state` dangles from here on. The break lets TextControlProcedure forget the font as
        // well.
        States().Erase(window);
        break;
    default:
        break;
    }
    return TextControlProcedure(window, message, wParam, lParam);
}

} // namespace platform::ui
