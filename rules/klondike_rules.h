// The rules of Klondike and the Standard game beyond their pile kinds' building rules: what
// fills a space and how many cards a click on the Standard hand deals. The piles and the
// solver both ask these.
#pragma once

#include <cstdint>

#include "cards/card_value.h"

// The Standard game's second variation deals the hand one card at a time.
inline constexpr std::uint16_t DealSinglesVariation = 1;

namespace klondike {

// Only a King fills a space.
constexpr bool FillsSpace(TCard card) { return PipOf(card) == KING_PIP; }

// Three cards a click in the Standard variation, one in Deal Singles.
constexpr std::int16_t CardsPerHandClick(std::uint16_t variation) {
    return variation == DealSinglesVariation ? 1 : 3;
}

static_assert(FillsSpace(MakeCard(KING_PIP, 2)) && !FillsSpace(MakeCard(11, 2)));
static_assert(CardsPerHandClick(0) == 3 && CardsPerHandClick(DealSinglesVariation) == 1);

} // namespace klondike
