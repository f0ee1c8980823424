// MessageBox: a dialog built on the fly from the text, the icon and the buttons the flags
// ask for, centred on its owner and run like any other modal dialog.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/dialog_box.h"
#include "platform/ui/message_icons.h"
#include "platform/ui/ui_draw.h"

namespace platform::ui {
namespace {

struct BoxButton {
    int id;
    const char* text;
};

constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;
constexpr int kMaxTextWidth = 420;

// The low four bits pick the set, listed from left to right. Unknown values give a single OK, so
// the list is never empty, which LayOut and the default-button lookup rely on.
std::vector<BoxButton> ButtonsFor(UINT flags) {
    switch (flags & 0x0F) {
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case 0x02: return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
    case MB_YESNOCANCEL: return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO: return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    case 0x05: return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    default: return {{IDOK, "OK"}};
    }
}

int IconFor(UINT flags) {
    switch (flags & 0xF0) {
    case MB_ICONHAND: return IDI_HAND;
    case MB_ICONQUESTION: return IDI_QUESTION;
    case MB_ICONEXCLAMATION: return IDI_EXCLAMATION;
    case MB_ICONASTERISK: return IDI_ASTERISK;
    default: return 0;
    }
}

// Escape and the close box answer Cancel where there is one, OK where OK is the only
// button, and nothing otherwise (a Yes/No question must be answered).
int EscapeAnswerFor(const std::vector<BoxButton>& buttons) {
    for (const BoxButton& b : buttons) {
        if (b.id == IDCANCEL) return IDCANCEL;
    }
    return buttons.size() == 1 && buttons[0].id == IDOK ? IDOK : 0;
}

// A carriage return breaks a line, alone or before a line feed.
std::string NormaliseLineBreaks(const char* text) {
    std::string out;
    // A null text is treated as empty. Looking at p[1] stays in bounds, since at worst it is the
    // terminator. "a\r\nb\rc" becomes "a\nb\nc".
    for (const char* p = text ? text : ""; *p; ++p) {
        if (*p == '\r') {
            out.push_back('\n');
            if (p[1] == '\n') ++p;
        } else {
            out.push_back(*p);
        }
    }
    return out;
}

INT_PTR MessageBoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return FALSE;
    const int id = LOWORD(wParam);
    if (id == IDCANCEL) {
        // MessageBox keeps the Escape answer in DWLP_USER. An OK-only box thus turns IDCANCEL into
        // IDOK, while a Yes/No box holds 0 and stays open.
        const INT_PTR answer = GetWindowLongPtr(box, DWLP_USER);
        if (answer) EndDialog(box, answer);
        return TRUE;
    }
    // Ends the box only for an id whose control ButtonKind accepts, so clicks reported with other
    // ids are ignored.
    if (ButtonKind(GetDlgItem(box, id)) >= 0) EndDialog(box, id);
    return TRUE;
}

// Rectangles are in client coordinates of the box, and `buttons` has one entry per button in the
// same order as ButtonsFor.
struct Layout {
    SIZE client{};
    RECT icon{}, text{};
    std::vector<RECT> buttons;
};

// Works from the text outwards: measure the text, place icon and text, then take the widest need
// as the width and centre the button row in it. buttonCount must be at least 1, because
// buttonCount - 1 is unsigned.
Layout LayOut(HFONT font, const std::string& text, const std::string& caption, bool hasIcon,
              std::size_t buttonCount) {
    Layout layout;
    MeasuringDC dc;
    Selected keep(dc.Get(), font);
    // As wide as the longest line; only a line longer than the widest box we make is broken
    // into words.
    const int length = static_cast<int>(text.size());
    RECT measured{0, 0, kMaxTextWidth, 0};
    DrawText(dc.Get(), text.c_str(), length, &measured, DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
    if (measured.right - measured.left > kMaxTextWidth) {
        measured = RECT{0, 0, kMaxTextWidth, 0};
        DrawText(dc.Get(), text.c_str(), length, &measured,
                 DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
    }
    // An empty text still gets a positive width and the height of one line.
    const int textWidth = std::max<int>(measured.right - measured.left, 1) + 2;
    const int textHeight = std::max<int>(measured.bottom - measured.top, LineHeight(dc.Get()));
    const int contentHeight = std::max(textHeight, hasIcon ? kIconSize : 0);

    int x = kMargin;
    if (hasIcon) {
        layout.icon = RECT{x, kMargin, x + kIconSize, kMargin + kIconSize};
        x += kIconSize + kMargin;
    }
    // Text shorter than the icon is centred beside it: a 16-pixel line next to the 32-pixel icon
    // starts at 12 + (32 - 16) / 2 = 20.
    const int textTop = kMargin + (contentHeight - textHeight) / 2;
    layout.text = RECT{x, textTop, x + textWidth, textTop + textHeight};

    // Three buttons take 3 * 75 + 2 * 6 = 237 pixels.
    const int row = static_cast<int>(buttonCount) * kButtonWidth +
                    static_cast<int>(buttonCount - 1) * kButtonGap;
    const SIZE captionSize = MeasureMenuText(dc.Get(), caption);
    // The extra 64 leaves room beside the caption text. With one button, text 50 wide, no icon and
    // a caption of 40, the needs are 74, 99, 104 and 160, so the box is 160 wide and the button
    // starts at (160 - 75) / 2 = 42.
    const int width = std::max({static_cast<int>(layout.text.right) + kMargin, row + 2 * kMargin,
                                static_cast<int>(captionSize.cx) + 64, 160});
    const int buttonTop = kMargin + contentHeight + kMargin + 2;
    int left = (width - row) / 2;
    for (std::size_t i = 0; i < buttonCount; ++i) {
        layout.buttons.push_back(RECT{left, buttonTop, left + kButtonWidth, buttonTop + kButtonHeight});
        left += kButtonWidth + kButtonGap;
    }
    layout.client = SIZE{width, buttonTop + kButtonHeight + kMargin};
    return layout;
}

HWND AddControl(HWND box, const char* className, const char* text, DWORD style, const RECT& r,
                int id, HFONT font) {
    // For a child window the menu argument carries the control id. The id -1 of the icon and text
    // becomes 65535 as a WORD, which matches none of the buttons.
    const HWND control = CreateWindowEx(0, className, text, WS_CHILD | WS_VISIBLE | style, r.left,
                                        r.top, r.right - r.left, r.bottom - r.top, box,
                                        HMENU(static_cast<std::uint32_t>(static_cast<WORD>(id))),
                                        HINSTANCE(), nullptr);
    if (control) SendMessage(control, WM_SETFONT, HandleToWParam(font), FALSE);
    return control;
}

} // namespace
} // namespace platform::ui

using namespace platform::ui;

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT flags) {
    // A stale owner handle is treated as no owner, so the message is still shown.
    if (owner && !IsWindow(owner)) owner = HWND();
    owner = TopLevelOwner(owner);
    const std::vector<BoxButton> buttons = ButtonsFor(flags);
    const int iconId = IconFor(flags);
    const int escapeAnswer = EscapeAnswerFor(buttons);
    // 0x100 selects the second button, so a Yes/No box starts on No. An index past the last
    // button, such as 0x200 with two buttons, falls back to the first.
    std::size_t defaultIndex = (flags >> 8) & 0x0F; // MB_DEFBUTTON2 and 3
    if (defaultIndex >= buttons.size()) defaultIndex = 0;
    const std::string body = NormaliseLineBreaks(text);
    const std::string title = caption ? caption : "Error";

    // Must outlive the box: WM_SETFONT does not hand over ownership, and the controls draw with
    // this handle until DestroyWindow.
    OwnedGdi<HFONT> font(CreateUiFont());
    const Layout layout = LayOut(font.Get(), body, title, iconId != 0, buttons.size());
    const POINT at = PlaceOnScreen(owner, POINT{}, layout.client, true);

    auto state = NewDialogState();
    state->font = font.Get();
    state->defaultId = buttons[defaultIndex].id;
    state->hasDefaultButton = true;
    // Without an Escape answer the system menu is left out, so a Yes/No box has no close box.
    const DWORD style = WS_POPUP | WS_CAPTION | DS_MODALFRAME | (escapeAnswer ? WS_SYSMENU : 0);
    const HWND box = CreateDialogWindow(HINSTANCE(), style, title, at, layout.client, owner, state);
    if (!box) return 0;
    // Stored before the procedure is attached, so MessageBoxProcedure cannot run without its
    // Escape answer.
    SetWindowLongPtr(box, DWLP_USER, escapeAnswer);
    state->procedure = MessageBoxProcedure;
    if (iconId) {
        const HWND icon = AddControl(box, kStaticClass, "", SS_ICON, layout.icon, -1, font.Get());
        SendMessage(icon, STM_SETICON, HandleToWParam(StandardMessageIcon(iconId)), 0);
    }
    AddControl(box, kStaticClass, body.c_str(), SS_LEFT | SS_NOPREFIX, layout.text, -1, font.Get());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const DWORD kind = i == defaultIndex ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        // Only the first button starts a group, so the arrow keys move along the whole row.
        AddControl(box, kButtonClass, buttons[i].text, kind | WS_TABSTOP | (i == 0 ? WS_GROUP : 0),
                   layout.buttons[i], buttons[i].id, font.Get());
    }
    // The answer for a box that ends without a choice: the Escape answer, or the default button's
    // id where Escape has none.
    const INT_PTR quitAnswer = escapeAnswer ? escapeAnswer : buttons[defaultIndex].id;
    const INT_PTR result = ShowAndRun(box, owner, *state, TRUE, quitAnswer);
    DestroyWindow(box);
    return static_cast<int>(result);
}
