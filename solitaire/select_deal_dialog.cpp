/*
 * Asks for a deal number in a box that starts filled and selected, so typing replaces it. OK
 * passes only when ReadDealNumber accepts the text, and Chosen is written only then, so callers
 * read it after IDOK.
 */
#include "solitaire/select_deal_dialog.h"

#include <string>

#include "framework/window_helpers.h"
#include "solitaire/deal_number.h"

SelectDealDialog::SelectDealDialog(HWND parent, std::optional<std::uint64_t> current)
    : ODialog(parent, SelectDealTemplate), current(current) {}

bool SelectDealDialog::OnInitDialog() {
    ODialog::OnInitDialog();
    CentreWindow(Handle, Parent);
    const HWND box = GetDlgItem(Handle, DealNumberBox);
    // Twenty digits hold every number in the range, and a few more than it.
    SendMessage(box, EM_LIMITTEXT, 20, 0);
    if (current) SetWindowText(box, std::to_string(*current).c_str());
    SetFocus(box);
    SendMessage(box, EM_SETSEL, 0, -1);
    // By the Windows convention, false says that the focus has been set here.
    return false;
}

bool SelectDealDialog::CanClose(std::int32_t buttonId) {
    // Other buttons skip the check, so the dialog can be cancelled with any text in the box.
    if (buttonId != IDOK) return ODialog::CanClose(buttonId);
    const HWND box = GetDlgItem(Handle, DealNumberBox);
    char text[32] = {};
    GetWindowText(box, text, int(sizeof text));
    const std::optional<std::uint64_t> number = ReadDealNumber(text);
    if (!number) {
        MessageBox(Handle, BadDealNumberText, BadDealNumberCaption, MB_OK | MB_ICONEXCLAMATION);
        SetFocus(box);
        SendMessage(box, EM_SETSEL, 0, -1);
        return false;
    }
    Chosen = *number;
    return ODialog::CanClose(buttonId);
}
