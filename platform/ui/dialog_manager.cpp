// The dialog window class: the dialog procedure is asked first, and what it leaves unhandled
// gets the dialog manager's default handling (the grey background, the close box as Cancel,
// the dialog keys, the default button). Also the dialog item calls of user.h.
#include <cstdio>
#include <unordered_map>

#include "platform/core/modal.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog_navigation.h"
#include "platform/ui/dialog_state.h"

namespace platform::ui {
namespace {

// Built on first use and keyed by the window handle's value. The entries are shared pointers, so a
// caller that holds a copy can go on using the state after WM_NCDESTROY has taken it out of the
// map.
std::unordered_map<std::uint32_t, std::shared_ptr<DialogState>>& States() {
    static std::unordered_map<std::uint32_t, std::shared_ptr<DialogState>> states;
    return states;
}

constexpr WORD kHasDefaultId = 0x534B; // the high word of a DM_GETDEFID answer

// Messages whose answer is the dialog procedure's own return value rather than the one it
// stored at DWLP_MSGRESULT.
bool AnswersDirectly(UINT message) { return message == WM_INITDIALOG; }

// The remembered control counts only while it still exists, is a direct child of this dialog and
// can take the focus; it may have been disabled or hidden since. If InitialFocus finds nothing
// either, the focus stays where it is.
void RestoreFocus(HWND dialog, DialogState* state) {
    HWND target = state ? state->lastFocus : HWND();
    if (!IsWindow(target) || GetParent(target) != dialog || !CanTakeFocus(target)) {
        target = InitialFocus(dialog);
    }
    if (target) SetFocus(target);
}

LRESULT DefaultHandling(HWND dialog, DialogState* state, UINT message, WPARAM wParam,
                        LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND: {
        RECT client{};
        GetClientRect(dialog, &client);
        FillRect(HandleFromParam<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    case WM_INITDIALOG:
        return TRUE;
    // Posted, so the command is handled after the current message is done. Answering 0 here keeps
    // WM_CLOSE from DefWindowProc, which would destroy the window without asking the procedure.
    case WM_CLOSE:
        // The close box means Cancel; the procedure decides what Cancel does.
        PostMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                    HandleToLParam(GetDlgItem(dialog, IDCANCEL)));
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // A key the dialog has no use for goes on to DefWindowProc.
        if (HandleDialogKey(dialog, message, wParam)) return 0;
        break;
    case WM_CHAR:
    case WM_SYSCHAR:
        return 0; // dialog keys act on key-down; a dialog has no menu bar for Alt letters
    case WM_SETFOCUS:
        RestoreFocus(dialog, state);
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) RestoreFocus(dialog, state);
        return 0;
    case DM_GETDEFID:
        if (!state) return 0;
        // The low word carries the id, so a default id of 1 is answered as 0x534B0001.
        return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(state->defaultId), kHasDefaultId));
    case DM_SETDEFID:
        if (state) {
            // The id must be stored before NoteControlFocused runs, because that function reads it
            // to decide which button gets the dark frame.
            state->defaultId = static_cast<int>(wParam);
            state->hasDefaultButton = true;
            NoteControlFocused(GetFocus());
        }
        return TRUE;
    case WM_NCDESTROY:
        // The raw `state` pointer outlives this erase because DialogProcedure holds a shared copy
        // for the length of the call. DefWindowProc still gets the message afterwards.
        States().erase(dialog.value);
        break;
    default:
        break;
    }
    return DefWindowProc(dialog, message, wParam, lParam);
}

// A negative kind means the item is no button, so a missing item and a control of another class
// both come back as a null handle.
HWND ButtonOf(HWND dialog, int id) {
    HWND item = GetDlgItem(dialog, id);
    return ButtonKind(item) >= 0 ? item : HWND();
}

} // namespace

void EnsureDialogClass() {
    WNDCLASS existing;
    // Repeated calls are harmless: the class is registered only when it is missing or the one
    // found has a different procedure.
    if (GetClassInfo(HINSTANCE(), kDialogClass, &existing) &&
        existing.lpfnWndProc == DialogProcedure) {
        return;
    }
    WNDCLASS wc;
    wc.lpfnWndProc = DialogProcedure;
    // DialogProcedure stores its answers in this extra window storage, at DWLP_MSGRESULT.
    wc.cbWndExtra = kDialogExtraBytes;
    wc.hbrBackground = SysColorBrushValue(COLOR_BTNFACE);
    wc.lpszClassName = kDialogClass;
    RegisterClass(&wc);
}

std::shared_ptr<DialogState> NewDialogState() { return std::make_shared<DialogState>(); }

void AttachDialogState(HWND dialog, std::shared_ptr<DialogState> state) {
    // Assignment replaces an entry already held under the same handle value.
    States()[dialog.value] = std::move(state);
}

std::shared_ptr<DialogState> FindDialogState(HWND dialog) {
    auto it = States().find(dialog.value);
    return it == States().end() ? nullptr : it->second;
}

LRESULT DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Held for the call: the procedure may destroy its own dialog.
    std::shared_ptr<DialogState> state = FindDialogState(dialog);
    if (state && state->procedure) {
        // Cleared before each call, so a procedure that reports a message as handled without
        // storing an answer yields 0 and not the answer to an earlier message.
        SetWindowLongPtr(dialog, DWLP_MSGRESULT, 0);
        const INT_PTR handled = state->procedure(dialog, message, wParam, lParam);
        // WM_INITDIALOG returns here even when the answer is 0, so the default handling never
        // overrides a procedure's FALSE.
        if (AnswersDirectly(message)) return handled;
        // The stored answer lives in the window itself and can't be read once the procedure has
        // destroyed it.
        if (handled) return IsWindow(dialog) ? GetWindowLongPtr(dialog, DWLP_MSGRESULT) : 0;
        if (!IsWindow(dialog)) return 0;
    }
    return DefaultHandling(dialog, state.get(), message, wParam, lParam);
}

HWND DefaultButton(HWND dialog) {
    std::shared_ptr<DialogState> state = FindDialogState(dialog);
    return ButtonOf(dialog, state ? state->defaultId : IDOK);
}

// Tries the default button, then the first control with WS_TABSTOP, then any control that can take
// the focus. defaultId starts as IDOK in every state, so hasDefaultButton is what tells a default
// that was really set from that initial value.
HWND InitialFocus(HWND dialog) {
    std::shared_ptr<DialogState> state = FindDialogState(dialog);
    if (state && state->hasDefaultButton) {
        HWND button = DefaultButton(dialog);
        if (CanTakeFocus(button)) return button;
    }
    for (HWND control : ChildControls(dialog)) {
        if (CanTakeFocus(control) && (GetWindowLong(control, GWL_STYLE) & WS_TABSTOP)) {
            return control;
        }
    }
    for (HWND control : ChildControls(dialog)) {
        if (CanTakeFocus(control)) return control;
    }
    return HWND();
}

} // namespace platform::ui

using namespace platform::ui;

// Only records the result and wakes the loop; the window is not destroyed here. The flag and
// result are set before the message is posted, so a loop that wakes up finds them in place. A
// second call overwrites the first result.
BOOL EndDialog(HWND dialog, INT_PTR result) {
    std::shared_ptr<DialogState> state = FindDialogState(dialog);
    if (!state) return FALSE;
    state->ended = true;
    state->result = result;
    // The dialog stops counting as the running modal window at once, though its loop only
    // notices after the message being handled returns.
    platform::NoteModalClosed(dialog);
    // Wakes the modal loop should it be waiting for input.
    PostMessage(dialog, WM_NULL, 0, 0);
    return TRUE;
}

HWND GetDlgItem(HWND dialog, int id) {
    for (HWND control : ChildControls(dialog)) {
        // Only the low 16 bits are compared, so looking for id -1 finds a control whose id is
        // 0xFFFF. With duplicate ids the first child in order wins.
        if (static_cast<WORD>(GetDlgCtrlID(control)) == static_cast<WORD>(id)) return control;
    }
    return HWND();
}

BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text) {
    HWND item = GetDlgItem(dialog, id);
    return item ? SetWindowText(item, text) : FALSE;
}

UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int bufferSize) {
    HWND item = GetDlgItem(dialog, id);
    if (!item) {
        // Leaves the caller an empty string instead of old buffer contents when the item is
        // missing.
        if (buffer && bufferSize > 0) buffer[0] = '\0';
        return 0;
    }
    const int copied = GetWindowText(item, buffer, bufferSize);
    return copied > 0 ? static_cast<UINT>(copied) : 0;
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    // Sixteen bytes hold the longest results, "-2147483648" and "4294967295", with their
    // terminator.
    char text[16];
    if (isSigned) {
        std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    } else {
        std::snprintf(text, sizeof text, "%u", value);
    }
    return SetDlgItemText(dialog, id, text);
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    // Stays FALSE through every early return, which is how a caller tells a failure from a real 0.
    // With isSigned, " -12 " succeeds and comes back as 4294967284, the same bits as -12; "12a"
    // fails, and so does "-5" when isSigned is not set.
    if (translated) *translated = FALSE;
    HWND item = GetDlgItem(dialog, id);
    if (!item) return 0;
    const std::string text = TextOf(item);
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (isSigned && i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return 0;
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Checked after each digit, so the value can't overflow however long the text is.
        if (value > 0xFFFFFFFFll) return 0;
    }
    while (i < text.size() && text[i] == ' ') ++i;
    if (i != text.size()) return 0;
    if (negative) value = -value;
    // The signed range is narrower than the check in the loop: "-2147483648" passes here,
    // "2147483648" does not.
    if (isSigned && (value < -2147483648ll || value > 2147483647ll)) return 0;
    if (translated) *translated = TRUE;
    return static_cast<UINT>(value);
}

BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
    bool found = false;
    for (HWND control : ChildControls(dialog)) {
        const int id = GetDlgCtrlID(control);
        // Other controls inside the id range, such as labels, are passed over. If checkId matches
        // no button in the range, all the buttons there end up unchecked and the answer is FALSE.
        if (id < firstId || id > lastId || ButtonKind(control) < 0) continue;
        SendMessage(control, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
        found = found || id == checkId;
    }
    return found ? TRUE : FALSE;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND button = ButtonOf(dialog, id);
    if (!button) return FALSE;
    SendMessage(button, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    HWND button = ButtonOf(dialog, id);
    // A missing button gives 0, the same answer as an unchecked one.
    return button ? static_cast<UINT>(SendMessage(button, BM_GETCHECK, 0, 0)) : 0;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND item = GetDlgItem(dialog, id);
    return item ? SendMessage(item, message, wParam, lParam) : 0;
}

BOOL MapDialogRect(HWND dialog, RECT* rect) {
    std::shared_ptr<DialogState> state = FindDialogState(dialog);
    if (!state || !rect) return FALSE;
    auto scale = [](LONG value, int unit, int divisor) {
        // Multiplied in 64 bits so that large coordinates don't overflow. With a base width of 6,
        // x = 7 gives (42 + 2) / 4 = 11, and x = -5 gives (-30 - 2) / 4 = -8, which is -7.5
        // rounded away from zero.
        const long long scaled = static_cast<long long>(value) * unit;
        // Rounded to nearest, halves away from zero, as the platform's MulDiv does.
        return static_cast<LONG>(scaled >= 0 ? (scaled + divisor / 2) / divisor
                                             : (scaled - divisor / 2) / divisor);
    };
    rect->left = scale(rect->left, state->baseUnitX, 4);
    rect->right = scale(rect->right, state->baseUnitX, 4);
    rect->top = scale(rect->top, state->baseUnitY, 8);
    rect->bottom = scale(rect->bottom, state->baseUnitY, 8);
    return TRUE;
}
