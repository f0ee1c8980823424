/*
 * Labels the template's radio buttons from the game as the dialog opens and reads the selection
 * back into Chosen as it closes; the game itself is not changed here.
 */
#include "solitaire/variation_dialog.h"

#include "solitaire/solitaire_game.h"

VariationDialog::VariationDialog(HWND parent, SolGame& game)
    : ODialog(parent, VariationTemplate), Chosen(game.Variation()), Game(game) {}

bool VariationDialog::CanClose(std::int32_t buttonId) {
    const std::uint16_t last = Game.MaxVariation();
    // One past the last variation stands for no selection: with variations 0 to 2, Chosen is 3
    // unless a button is found checked.
    Chosen = std::uint16_t(last + 1);
    for (std::uint16_t v = 0; v <= last; ++v) {
        if (IsDlgButtonChecked(Handle, FirstVariationButton + v) == BST_CHECKED) {
            Chosen = v;
            break;
        }
    }
    return ODialog::CanClose(buttonId);
}

bool VariationDialog::OnInitDialog() {
    const bool answer = ODialog::OnInitDialog();
    Caption = "Variations of " + Game.Name();
    SetCaption(Caption.c_str());
    // The game labels its own variations; a button past its last one is not shown.
    const std::uint16_t last = Game.MaxVariation();
    // The loop ends at the first id without a button, so the template's buttons must be numbered
    // without gaps.
    for (std::uint16_t v = 0;; ++v) {
        const HWND button = GetDlgItem(Handle, FirstVariationButton + v);
        if (!button) break;
        if (v <= last) {
            SetWindowText(button, Game.VariationLabel(v).c_str());
        } else {
            ShowWindow(button, SW_HIDE);
        }
    }
    CheckDlgButton(Handle, FirstVariationButton + Game.Variation(), BST_CHECKED);
    return answer;
}
