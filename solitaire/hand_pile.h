// The hand: the cards left over after the deal, face down in a squared stack. Its top card is
// turned up by a click, nothing can be dropped on it, and once it is empty a click may start a
// redeal within the game's limit, which the green ring in its empty place advertises.
#pragma once

#include <cstdint>
#include <string>

#include "solitaire/solitaire_pile.h"

// The name every hand pile of the program carries, whatever its kind: a waste takes only what
// was dragged off a pile of this name.
inline constexpr const char* HandPileName = "Hand";

// Redeals allowed: no limit.
inline constexpr std::int16_t UnlimitedRedeals = -1;

// The sentence the information dialog adds about redeals, ending in a blank.
std::string RedealSentence(std::int16_t redealsAllowed, std::int16_t redealsLeft);

class GenericHandPile : public SolPileBase {
public:
    GenericHandPile(SolGame* game, std::uint16_t capacity, std::int16_t x, std::int16_t y,
                    std::int16_t redealsAllowed);

    // Counts a redeal while any is left; moving the cards back is the derived hand's part.
    void OnEmptyClick() override;
    // The player never drops a card here.
    bool CanAccept(TCard card) override;
    // The rules with the redeals left added for the time the dialog is shown.
    void OnRightClick() override;
    // A face-down top card is turned up; a face-up one goes to a foundation that takes it.
    void OnClick() override;

    // The redeals left, for undo.
    std::int16_t SavedPlayState() override;
    void RestorePlayState(std::int16_t state) override;

    // The hand operation, behind the solitaire pile's: one redeal fewer left.
    virtual void UseRedeal();

    // The game's limit, or UnlimitedRedeals.
    std::int16_t RedealsAllowed;
    // Counts down from RedealsAllowed; below -1 once unlimited redeals were used.
    std::int16_t RedealsLeft;
};
