// A plain stock: a pile named "Stock" with no rules of its own, for games that keep their
// undealt cards apart from a hand.
#pragma once

#include <cstdint>

#include "solitaire/solitaire_pile.h"

class TStockPile : public SolPileBase {
public:
    TStockPile(std::uint16_t capacity, std::int16_t x, std::int16_t y, std::int16_t fanX,
               std::int16_t fanY);
};
