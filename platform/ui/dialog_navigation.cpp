/*
 * Turns key presses into focus moves, button clicks and WM_COMMAND messages. HandleDialogKey
 * climbs from the window that got the key to its dialog, then hands over to the routine for that
 * key. The tab order, groups and mnemonics are worked out afresh from the live child windows at
 * each key, so controls that are hidden, disabled or checked meanwhile are taken into account.
 * What lasts between keys sits in DialogState: the default button's id, read here, and the last
 * focused control, which NoteControlFocused records.
 */
#include "platform/ui/dialog_navigation.h"

#include <algorithm>

#include "platform/ui/controls.h"
#include "platform/ui/dialog_state.h"
#include "platform/ui/menu_store.h"

namespace platform::ui {
namespace {

DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)); }

bool IsRadio(HWND control) {
    const int kind = ButtonKind(control);
    return kind == static_cast<int>(BS_RADIOBUTTON) || kind == static_cast<int>(BS_AUTORADIOBUTTON);
}

bool IsChecked(HWND control) { return SendMessage(control, BM_GETCHECK, 0, 0) == BST_CHECKED; }

// Labels: statics and group boxes take no focus, but their mnemonic moves it to the control
// that follows them.
bool IsLabel(HWND control) {
    return HasProcedure(control, StaticProcedure) ||
           ButtonKind(control) == static_cast<int>(BS_GROUPBOX);
}

// The tab stops in order. Of a radio group only the checked button is one (or the first when
// none is checked), so Tab enters a group at its selection.
std::vector<HWND> TabStops(HWND dialog) {
    std::vector<HWND> stops;
    for (HWND control : ChildControls(dialog)) {
        if (!CanTakeFocus(control) || !(StyleOf(control) & WS_TABSTOP)) continue;
        // With radio buttons A, B and C in one group and B checked, only B is kept; with none
        // checked, only A is. The other two are then reached with the arrow keys.
        if (IsRadio(control) && !IsChecked(control)) {
            const std::vector<HWND> group = GroupOf(control);
            const bool otherChecked = std::any_of(group.begin(), group.end(), [&](HWND other) {
                return other != control && IsRadio(other) && IsChecked(other);
            });
            const auto firstRadio = std::find_if(group.begin(), group.end(), IsRadio);
            if (otherChecked || (firstRadio != group.end() && *firstRadio != control)) continue;
        }
        stops.push_back(control);
    }
    return stops;
}

void MoveTab(HWND dialog, bool backwards) {
    const std::vector<HWND> stops = TabStops(dialog);
    if (stops.empty()) return;
    const HWND focus = GetFocus();
    auto at = std::find(stops.begin(), stops.end(), focus);
    std::size_t next;
    // When the focus is on something that is no tab stop, Tab starts at the first stop and
    // Shift+Tab at the last.
    if (at == stops.end()) {
        next = backwards ? stops.size() - 1 : 0;
    } else {
        const std::size_t index = static_cast<std::size_t>(at - stops.begin());
        // The size is added before 1 is taken away because the index is unsigned: going back from
        // index 0 of 3 gives (0 + 3 - 1) % 3 = 2.
        next = backwards ? (index + stops.size() - 1) % stops.size() : (index + 1) % stops.size();
    }
    SetFocus(stops[next]);
}

// Arrow keys walk the focus control's group; an automatic radio button is chosen as the
// focus reaches it.
void MoveInGroup(HWND dialog, bool backwards) {
    const HWND focus = GetFocus();
    if (!focus || GetParent(focus) != dialog) return;
    std::vector<HWND> group = GroupOf(focus);
    // The focused control stays in the list even if it can no longer take the focus, since its
    // place is where the step starts.
    std::erase_if(group, [focus](HWND c) { return c != focus && !CanTakeFocus(c); });
    auto at = std::find(group.begin(), group.end(), focus);
    if (at == group.end() || group.size() < 2) return;
    const std::size_t index = static_cast<std::size_t>(at - group.begin());
    const HWND next = group[backwards ? (index + group.size() - 1) % group.size()
                                      : (index + 1) % group.size()];
    SetFocus(next);
    // The click comes after the focus has moved. Other kinds, plain radio buttons included, get
    // only the focus.
    if (ButtonKind(next) == static_cast<int>(BS_AUTORADIOBUTTON)) SendMessage(next, BM_CLICK, 0, 0);
}

// Sent, not posted, so the dialog has dealt with the command before the key handler returns. The
// lParam is 0 when no control has the id.
void SendCommand(HWND dialog, int id, HWND control) {
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                HandleToLParam(control));
}

void PressEnter(HWND dialog) {
    const HWND focus = GetFocus();
    // A focused push button wins over the default one.
    if (IsPushButton(focus) && GetParent(focus) == dialog) {
        SendCommand(dialog, GetDlgCtrlID(focus), focus);
        return;
    }
    std::shared_ptr<DialogState> state = FindDialogState(dialog);
    const int id = state ? state->defaultId : IDOK;
    const HWND button = GetDlgItem(dialog, id);
    // A disabled default button swallows Enter. If no control has the id at all, the command is
    // still sent, so a dialog without an OK button can answer Enter.
    if (button && !IsWindowEnabled(button)) return;
    SendCommand(dialog, id, button);
}

void PressEscape(HWND dialog) {
    const HWND button = GetDlgItem(dialog, IDCANCEL);
    // The same rule as for Enter: a disabled Cancel button blocks Escape, a missing one does not.
    if (button && !IsWindowEnabled(button)) return;
    SendCommand(dialog, IDCANCEL, button);
}

// Alt + letter, or the letter alone: the next control (after the focus, wrapping) whose text
// marks that letter. A button is pressed; a label hands the focus to the control after it.
bool Mnemonic(HWND dialog, char letter) {
    const std::vector<HWND> controls = ChildControls(dialog);
    if (controls.empty()) return false;
    const auto focusAt = std::find(controls.begin(), controls.end(), GetFocus());
    // The search starts just past the focus and reaches the focused control last. With the focus
    // at index 2 of 5 the order is 3, 4, 0, 1, 2, so repeating a letter steps through the controls
    // that share it.
    const std::size_t start =
        focusAt == controls.end() ? 0 : static_cast<std::size_t>(focusAt - controls.begin()) + 1;
    for (std::size_t step = 0; step < controls.size(); ++step) {
        const std::size_t index = (start + step) % controls.size();
        const HWND control = controls[index];
        if (!IsWindowVisible(control) || !IsWindowEnabled(control)) continue;
        if (MnemonicOf(TextOf(control)) != letter) continue;
        // In such a static an ampersand is ordinary text and marks no letter.
        if (HasProcedure(control, StaticProcedure) && (StyleOf(control) & SS_NOPREFIX)) continue;
        if (IsLabel(control)) {
            // Starts at 1 and stops before a full circle, so the label itself is never tried. The
            // key counts as used even when no control can take the focus.
            for (std::size_t k = 1; k < controls.size(); ++k) {
                const HWND next = controls[(index + k) % controls.size()];
                if (CanTakeFocus(next)) {
                    SetFocus(next);
                    break;
                }
            }
            return true;
        }
        // A match on a control that is neither label nor button is passed over and the search goes
        // on.
        if (ButtonKind(control) < 0) continue;
        // Check boxes and radio buttons take the focus before the click; push buttons are clicked
        // without moving it.
        if (CanTakeFocus(control) && !IsPushButton(control)) SetFocus(control);
        SendMessage(control, BM_CLICK, 0, 0);
        return true;
    }
    return false;
}

char LetterOf(WPARAM key) {
    // Virtual-key codes for letters and digits equal their upper-case ASCII characters, so no
    // conversion is needed. Other keys give 0, which callers take as no letter.
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return static_cast<char>(key);
    return 0;
}

} // namespace

// The handles are copied out first, so a caller can send messages that change the windows while it
// walks the list.
std::vector<HWND> ChildControls(HWND parent) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
        if (children.size() > 4096) break; // a damaged sibling chain must not hang us
    }
    return children;
}

// For siblings A, b, c, D, e, with A and D marked WS_GROUP, the group of c is A, b, c and that of
// D is D, e. A control not found among its siblings forms a group alone.
std::vector<HWND> GroupOf(HWND control) {
    const std::vector<HWND> siblings = ChildControls(GetParent(control));
    const auto at = std::find(siblings.begin(), siblings.end(), control);
    if (at == siblings.end()) return {control};
    auto first = at;
    while (first != siblings.begin() && !(StyleOf(*first) & WS_GROUP)) --first;
    auto last = at + 1;
    while (last != siblings.end() && !(StyleOf(*last) & WS_GROUP)) ++last;
    return std::vector<HWND>(first, last);
}

HWND DialogOf(HWND window) {
    // The nearest dialog wins. A window that is neither a dialog nor a child ends the climb, and
    // the depth limit ends it should the parent chain loop.
    for (int depth = 0; window && depth < 64; ++depth) {
        if (HasProcedure(window, DialogProcedure)) return window;
        if (!(StyleOf(window) & WS_CHILD)) return HWND();
        window = GetParent(window);
    }
    return HWND();
}

bool CanTakeFocus(HWND control) {
    if (!IsWindow(control) || !IsWindowVisible(control) || !IsWindowEnabled(control)) return false;
    return !IsLabel(control);
}

bool HandleDialogKey(HWND from, UINT message, WPARAM key) {
    const HWND dialog = DialogOf(from);
    if (!dialog) return false;
    // With Alt held only mnemonics count, so Alt+Enter or Alt+Tab is never taken for a dialog key.
    if (message == WM_SYSKEYDOWN) {
        const char letter = LetterOf(key);
        return letter && Mnemonic(dialog, letter);
    }
    if (message != WM_KEYDOWN) return false;
    switch (key) {
    // Enter, Escape, Tab and the arrows count as used even when they change nothing, so the caller
    // does not pass them on.
    case VK_RETURN: PressEnter(dialog); return true;
    case VK_ESCAPE: PressEscape(dialog); return true;
    case VK_TAB: MoveTab(dialog, GetKeyState(VK_SHIFT) < 0); return true;
    case VK_LEFT:
    case VK_UP: MoveInGroup(dialog, true); return true;
    case VK_RIGHT:
    case VK_DOWN: MoveInGroup(dialog, false); return true;
    default: break;
    }
    const char letter = LetterOf(key);
    // A negative key state means the key is down, so letters typed with Ctrl are left alone.
    return letter && GetKeyState(VK_CONTROL) >= 0 && Mnemonic(dialog, letter);
}

void NoteControlFocused(HWND control) {
    const HWND dialog = DialogOf(control);
    std::shared_ptr<DialogState> state = FindDialogState(dialog);
    if (!state) return;
    // Only direct children are remembered, because RestoreFocus accepts nothing else.
    if (control && GetParent(control) == dialog) state->lastFocus = control;
    // The dark frame sits on the focused push button, else on the dialog's default one.
    const HWND framed = IsPushButton(control) ? control : GetDlgItem(dialog, state->defaultId);
    for (HWND child : ChildControls(dialog)) {
        if (!IsPushButton(child)) continue;
        const DWORD want = child == framed ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        // The style message goes only to buttons whose frame has to change, which spares the
        // others a repaint.
        if ((StyleOf(child) & BS_TYPEMASK) != want) SendMessage(child, BM_SETSTYLE, want, TRUE);
    }
}

} // namespace platform::ui
