// The About dialog: the product name and version, and a button that opens the home page.
#pragma once

#include "framework/dialog_object.h"
#include "table/table_forward.h"

inline constexpr const char* AboutTemplate = "About";
inline constexpr int AboutHomePageButton = 101;
inline constexpr int AboutVersionText = 202;
inline constexpr int AboutNameText = 204;

class AboutDlg : public ODialog {
public:
    AboutDlg(HWND parent, TCmnApp* app);

    bool OnInitDialog() override;
    // The home-page button opens the address; the dialog stays open.
    LRESULT OnCommand(std::uint16_t commandId) override;

    TCmnApp* App;
};
