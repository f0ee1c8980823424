/*
 * Builds a reserve without a game of its own, passing 0 where the tableau and waste pass
 * PILE_OUTLINED, and refuses every card offered.
 */
#include "piles/reserve_pile.h"

#include "table/current_view.h"
#include "table/table_view.h"

TReservePile::TReservePile(std::uint16_t capacity, std::int16_t x, std::int16_t y,
                           std::int16_t fanX, std::int16_t fanY)
    : SolPileBase(nullptr, CurrentView(), std::make_unique<PileOfCards>(capacity), 0, x, y, fanX,
                  fanY) {
    Name = "Reserve";
    SetDescription("top card is available for play. ");
}

bool TReservePile::CanAccept(TCard) { return false; }
