/*
 * Takes cards only while a drag from the hand is under way, and turns up what arrives face down.
 * The hand is recognised by its Name alone, so a hand pile named otherwise would have its cards
 * refused.
 */
#include "piles/waste_pile.h"

#include <algorithm>

#include "solitaire/hand_pile.h"
#include "table/card_drag.h"
#include "table/current_view.h"
#include "table/table_view.h"

namespace {

constexpr char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

} // namespace

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    // Names of different length are unequal.
    return std::ranges::equal(a, b, [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

GenericWastePile::GenericWastePile(SolGame* game, std::uint16_t capacity, std::int16_t x,
                                   std::int16_t y, std::int16_t fanX, std::int16_t fanY)
    : SolPileBase(game, CurrentView(), std::make_unique<PileOfCards>(capacity), PILE_OUTLINED, x,
                  y, fanX, fanY) {
    Name = "Waste";
    AppendDescription("The top card is always available for play. ");
}

bool GenericWastePile::CanAccept(TCard) {
    const GenPileOfCards* source = CurrentDrag.DragSource;
    // With no drag source the answer is no.
    return source && SameNameIgnoringCase(source->Name, HandPileName);
}

void GenericWastePile::OnCardAdded() {
    SolPileBase::OnCardAdded();
    if (TopCardFaceDown()) TurnUpTopCard();
}
