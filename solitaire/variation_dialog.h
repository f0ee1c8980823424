// The Variations dialog: one radio button per variation of the current game.
#pragma once

#include <cstdint>
#include <string>

#include "framework/dialog_object.h"

class SolGame;

inline constexpr const char* VariationTemplate = "VARIATION_1";
// Variation v is the radio button FirstVariationButton + v.
inline constexpr int FirstVariationButton = 201;

class VariationDialog : public ODialog {
public:
    VariationDialog(HWND parent, SolGame& game);

    // Notes the first selected variation (MaxVariation + 1 when none is).
    bool CanClose(std::int32_t buttonId) override;
    // Names the game in the caption, labels its variations' buttons and selects its current
    // variation.
    bool OnInitDialog() override;

    std::uint16_t Chosen;
    SolGame& Game;
    std::string Caption;
};
