// Modal dialogs built by the system from a template in the program's resources, routed to the
// same window operations as any other window object.
#pragma once

#include <cstdint>
#include <string>

#include "framework/window_object.h"

class ODialog : public OWindow {
  public:
    // Makes this object the one the shared dialog procedure serves.
    ODialog(HWND parent, const char* templateName);
    ~ODialog() override;

    // Runs the dialog modally. Answers the id it was ended with (1 OK, 2 Cancel, or whatever
    // a subclass ends it with), or -1 when the template is missing or damaged.
    std::int32_t Execute();
    // The control with that id in the dialog.
    HWND Item(int controlId) const;

    // WM_INITDIALOG answers whether OnInitDialog let the system give the focus to the first
    // control; every other message takes the window routing.
    LRESULT WndProc(UINT message, WPARAM first, LPARAM second) override;

    // The dialog operations, behind the window operations. CanClose is asked when the user
    // presses OK (1) or Cancel (2), Enter and Escape included; false keeps the dialog open.
    virtual bool CanClose(std::int32_t buttonId);
    // Called once, with Handle set and the controls made, before the dialog shows. True lets
    // the system focus the first control; false keeps the focus where the override put it.
    virtual bool OnInitDialog();

    HWND Parent;
    std::string Template;
};

// The dialog the shared dialog procedure serves: the one constructed last. The program never
// has two dialogs open at once. A dialog object that goes away clears it.
extern ODialog* CurrentDialog;

// The dialog procedure every ODialog runs with.
INT_PTR ODialogProc(HWND dialog, UINT message, WPARAM first, LPARAM second);
