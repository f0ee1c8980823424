// The "EDIT" class, one line: characters are typed at the end and Backspace takes the last one
// back. Focus from the keyboard selects the whole text, so what is typed next replaces it, as a
// player expects of a box that holds a suggestion. The dialog keys (Enter, Escape, Tab, the
// arrows) go on to the dialog.
#include <algorithm>
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/dialog_navigation.h"
#include "platform/ui/ui_draw.h"
#include "platform/ui/window_state_map.h"

namespace platform::ui {
namespace {

// Also what EM_LIMITTEXT with 0 goes back to.
constexpr std::size_t kDefaultLimit = 256;
constexpr int kInnerMargin = 3;

// What a box remembers besides its text, which stays in the window and is read through TextOf. The
// selection is all or nothing, so one flag is enough for it.
struct EditState {
    bool focused = false;
    bool allSelected = false;
    std::size_t limit = kDefaultLimit;
};

WindowStateMap<EditState>& States() {
    static WindowStateMap<EditState> states;
    return states;
}

DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)); }

void Redraw(HWND window) { InvalidateRect(window, nullptr, FALSE); }

// Stores the text before telling the parent, so a parent that reads the box while handling
// EN_CHANGE gets the new text. Typing comes through here; WM_SETTEXT does not, so text set by the
// program sends no EN_CHANGE from this code.
void Changed(HWND window, const std::string& text) {
    SetWindowText(window, text.c_str());
    Redraw(window);
    const HWND parent = GetParent(window);
    if (parent) {
        const int id = GetDlgCtrlID(window);
        SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(EN_CHANGE)),
                    HandleToLParam(window));
    }
}

// With everything selected the edit starts from an empty text: a character replaces the whole text
// and Backspace clears it. The limit is then compared with the empty text too, so a full box can
// still be overtyped. With limit 6, "Player" refuses an A when unselected but becomes "A" when
// selected.
void Type(HWND window, EditState& state, char c) {
    std::string text = state.allSelected ? std::string() : TextOf(window);
    state.allSelected = false;
    if (c == '\b') {
        if (!text.empty()) text.pop_back();
    } else {
        // Enter, Tab and Escape also arrive as characters and are dropped here. The cast lets
        // bytes from 0x80 up through where char is signed.
        if (static_cast<unsigned char>(c) < 0x20) return;
        if ((StyleOf(window) & ES_NUMBER) && (c < '0' || c > '9')) return;
        if (text.size() >= state.limit) return;
        text.push_back(c);
    }
    Changed(window, text);
}

void Paint(HWND window, const EditState& state) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    if (dc) {
        RECT rect = ClientRectOf(window);
        FillSysColour(dc, rect, IsWindowEnabled(window) ? COLOR_WINDOW : COLOR_BTNFACE);
        // BF_ADJUST shrinks the rectangle to the inside of the edge, so the text area taken from
        // it below does not run over the border.
        DrawEdge(dc, &rect, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
        // Has to come before the measuring below, which depends on the font in the context.
        ControlFont font(window, dc);
        const std::string text = TextOf(window);
        RECT inner = rect;
        inner.left += kInnerMargin;
        inner.right -= kInnerMargin;
        SIZE extent{};
        GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &extent);
        const int lineHeight = LineHeight(dc);
        // Centres the line: 20 pixels of room and a 13 pixel line leave 3 above and 4 below.
        const int top = inner.top + ((inner.bottom - inner.top) - lineHeight) / 2;
        RECT textRect{inner.left, top, inner.right, top + lineHeight};
        COLORREF colour = GetSysColor(IsWindowEnabled(window) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
        if (state.focused && state.allSelected && !text.empty()) {
            RECT selection{inner.left, top, std::min(inner.left + extent.cx, inner.right), top + lineHeight};
            FillSysColour(dc, selection, COLOR_HIGHLIGHT);
            colour = GetSysColor(COLOR_HIGHLIGHTTEXT);
        }
        DrawColouredText(dc, text, textRect, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX, colour);
        if (state.focused && !state.allSelected) {
            // The caret: always after the last character, where typing goes.
            const int x = std::min(inner.left + extent.cx + 1, inner.right - 1);
            DrawLine(dc, x, top, x, top + lineHeight, GetSysColor(COLOR_WINDOWTEXT));
        }
    }
    // Runs even without a context, so each BeginPaint is matched.
    EndPaint(window, &ps);
}

bool IsDialogKey(WPARAM key) {
    return key == VK_RETURN || key == VK_ESCAPE || key == VK_TAB || key == VK_UP || key == VK_DOWN;
}

} // namespace

LRESULT EditProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    EditState& state = States().Ensure(window);
    switch (message) {
    case WM_PAINT:
        Paint(window, state);
        return 0;
    case WM_ERASEBKGND:
        // Paint fills the whole client area itself, so erasing first would just flicker.
        return 1;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // The focus must move before the flag is set, because WM_SETFOCUS selects everything. This
        // way a single click ends with the caret and a double click with the whole text selected.
        if (GetFocus() != window) SetFocus(window);
        state.allSelected = message == WM_LBUTTONDBLCLK;
        Redraw(window);
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // Letters and digits are the box's own; the keys that move about the dialog are not.
        if (message == WM_SYSKEYDOWN || IsDialogKey(wParam)) {
            // Alt combinations go to the dialog whatever the key, which is how its mnemonics work
            // from inside the box. Either way the key goes no further; typing arrives separately
            // as WM_CHAR.
            if (HandleDialogKey(window, message, wParam)) return 0;
        }
        return 0;
    case WM_CHAR:
        if (IsWindowEnabled(window)) Type(window, state, static_cast<char>(wParam));
        return 0;
    case WM_SYSCHAR:
        return 0;
    case WM_SETFOCUS:
        state.focused = true;
        state.allSelected = true;
        NoteControlFocused(window);
        Redraw(window);
        return 0;
    case WM_KILLFOCUS:
        state.focused = false;
        Redraw(window);
        return 0;
    case WM_ENABLE:
        Redraw(window);
        return 0;
    case WM_SETTEXT: {
        // The new text must be stored before the redraw is asked for. The selection flag is left
        // alone, so a selected suggestion stays selected when it is replaced.
        const LRESULT result = DefWindowProc(window, message, wParam, lParam);
        Redraw(window);
        return result;
    }
    case EM_SETSEL:
        // The range 0 to -1 means the whole text; any other range clears the selection, as a part
        // cannot be selected.
        state.allSelected = wParam == 0 && lParam == -1;
        Redraw(window);
        return 0;
    case EM_LIMITTEXT:
        state.limit = wParam == 0 ? kDefaultLimit : static_cast<std::size_t>(wParam);
        return 0;
    case WM_SETFONT:
        SetControlFont(window, HandleFromParam<HFONT>(wParam));
        if (lParam) Redraw(window);
        return 0;
    case WM_NCDESTROY:
        // `state` refers to the erased entry from here on and must not be used again; the message
        // still goes on to TextControlProcedure.
        States().Erase(window);
        break;
    default:
        break;
    }
    // The font and the rest, as the other text controls have them.
    return TextControlProcedure(window, message, wParam, lParam);
}

} // namespace platform::ui
