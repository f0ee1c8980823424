/*
 * Fills the dialog's name and version texts from the application it was given, and hands that
 * application's address to the shell when the home-page button is pressed. Without an application
 * the texts stay as the template has them and the button does nothing.
 */
#include "table/about_dialog.h"

#include <string>

#include "framework/window_helpers.h"
#include "platform/shell.h"
#include "table/card_game_app.h"

AboutDlg::AboutDlg(HWND parent, TCmnApp* app) : ODialog(parent, AboutTemplate), App(app) {}

bool AboutDlg::OnInitDialog() {
    const bool answer = ODialog::OnInitDialog();
    CentreWindow(Handle, Parent);
    if (App) {
        const std::string nameLine = std::string(App->Title()) + " for Windows";
        SetDlgItemText(Handle, AboutNameText, nameLine.c_str());
        SetDlgItemText(Handle, AboutVersionText,
                       VersionText(App->Major, App->Minor, App->Build).c_str());
    }
    return answer;
}

LRESULT AboutDlg::OnCommand(std::uint16_t commandId) {
    // Every other command keeps the base dialog's handling and result.
    if (commandId != AboutHomePageButton) return ODialog::OnCommand(commandId);
    if (App) {
        const std::string address = App->HomePageUrl();
        ShellExecute(Handle, "open", address.c_str(), "", "", SW_SHOWNORMAL);
    }
    return 1;
}
