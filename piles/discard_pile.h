// The discard pile: where cards removed from play go, fanned to the right along the bottom
// left of the table so every card's corner shows.
#pragma once

#include <cstdint>

#include "piles/basic_piles.h"

class TDiscardPile : public TStaticPile {
public:
    // Placed once from the view's size now; takes no button presses until registered (and a
    // game that wants it so disables it again after registering).
    explicit TDiscardPile(std::uint16_t capacity);

    // A card that arrives face down is turned up.
    void OnCardAdded() override;
};
