// A reserve: its top card is available for play and it never takes a card.
#pragma once

#include <cstdint>

#include "solitaire/solitaire_pile.h"

class TReservePile : public SolPileBase {
public:
    TReservePile(std::uint16_t capacity, std::int16_t x, std::int16_t y, std::int16_t fanX,
                 std::int16_t fanY);

    bool CanAccept(TCard card) override;
};
