// The pile information dialog: the pile's name, how many cards it holds and its rules.
#pragma once

#include <cstdint>
#include <string>

#include "framework/dialog_object.h"
#include "table/table_forward.h"

inline constexpr const char* PileHelpTemplate = "Pile_Help";
inline constexpr int PileHelpCountText = 101;
inline constexpr int PileHelpRulesText = 102;

// "Currently empty!" or "Currently has N Card(s)."; holes count as places.
std::string PileCountText(std::uint16_t count);

class TPileHelpDlg : public ODialog {
public:
    // Owned by the main window.
    TPileHelpDlg(const char* templateName, GenPileOfCards* pile);

    bool OnInitDialog() override;

    GenPileOfCards* Pile;
};
