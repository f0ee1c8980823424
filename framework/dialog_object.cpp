#include "framework/dialog_object.h"

ODialog* CurrentDialog = nullptr;

ODialog::ODialog(HWND parent, const char* templateName)
    : Parent(parent), Template(templateName ? templateName : "") {
    CurrentDialog = this;
}

ODialog::~ODialog() {
    // A dialog procedure that still ran for a later message must not reach a freed object.
    if (CurrentDialog == this) CurrentDialog = nullptr;
}

std::int32_t ODialog::Execute() {
    return std::int32_t(DialogBoxParam(ModuleInstance, Template.c_str(), Parent, ODialogProc, 0));
}

HWND ODialog::Item(int controlId) const {
    return GetDlgItem(Handle, controlId);
}

LRESULT ODialog::WndProc(UINT message, WPARAM first, LPARAM second) {
    if (message == WM_INITDIALOG) return OnInitDialog() ? 1 : 0;
    return OWindow::WndProc(message, first, second);
}

bool ODialog::CanClose(std::int32_t) {
    return true;
}

bool ODialog::OnInitDialog() {
    return true;
}

INT_PTR ODialogProc(HWND dialog, UINT message, WPARAM first, LPARAM second) {
    ODialog* const served = CurrentDialog;
    if (!served) return 0;
    if (message == WM_INITDIALOG) served->Handle = dialog;
    // Exactly IDOK or IDCANCEL: the button's click (code 0) or Enter and Escape. A vetoed
    // close goes on to the window routing like any other command.
    if (message == WM_COMMAND && (first == WPARAM(IDOK) || first == WPARAM(IDCANCEL))) {
        const auto id = std::int32_t(first);
        if (served->CanClose(id)) {
            EndDialog(dialog, id);
            return 1;
        }
    }
    return served->WndProc(message, first, second);
}
