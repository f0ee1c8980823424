// The waste of a game with a hand: it receives the cards turned off the hand, shows them face
// up and offers its top card for play.
#pragma once

#include <cstdint>
#include <string_view>

#include "solitaire/solitaire_pile.h"

// Equal in ASCII letters without regard to case.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

class GenericWastePile : public SolPileBase {
public:
    GenericWastePile(SolGame* game, std::uint16_t capacity, std::int16_t x, std::int16_t y,
                     std::int16_t fanX, std::int16_t fanY);

    // Only a card the player dragged off the hand; the card and the waste's fill do not count.
    bool CanAccept(TCard card) override;
    // A card arriving face down is turned up.
    void OnCardAdded() override;
};
