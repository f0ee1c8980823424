/*
 * Fills the pile dialog with the pile's name, rules and card count, read once as the dialog
 * starts.
 */
#include "table/pile_help_dialog.h"

#include "framework/window_helpers.h"
#include "table/table_pile.h"

std::string PileCountText(std::uint16_t count) {
    if (count == 0) return "Currently empty!";
    std::string text = "Currently has " + std::to_string(count) + " Card";
    // 1 gives "1 Card." and 2 gives "2 Cards."
    if (count > 1) text += "s";
    return text + ".";
}

TPileHelpDlg::TPileHelpDlg(const char* templateName, GenPileOfCards* pile)
    : ODialog(MainWindowHandle(), templateName), Pile(pile) {}

bool TPileHelpDlg::OnInitDialog() {
    const bool answer = ODialog::OnInitDialog();
    // Without a pile the template's own texts stay.
    if (Pile) {
        SetCaption((Pile->Name + " Pile").c_str());
        SetDlgItemText(Handle, PileHelpRulesText, Pile->Description.c_str());
        SetDlgItemText(Handle, PileHelpCountText, PileCountText(Pile->Count()).c_str());
    }
    return answer;
}
