/*
 * Decides which cards the layout piles take and keeps their run marks up to date. Each kind's
 * CanAccept narrows that of the class it derives from: room first, then a face-up top card, then
 * rank, then suit or colour. The description text grows the same way, base constructor first.
 * Marks are set only after the base class has handled an arrival or a turned card, because they
 * are read from the pile as it then stands.
 */
#include "piles/tableau_piles.h"

#include "rules/building_rules.h"
#include "table/card_drag.h"
#include "table/current_view.h"
#include "table/table_view.h"

GenericTableauPile::GenericTableauPile(SolGame* game, std::int16_t index, std::uint16_t capacity,
                                       std::int16_t x, std::int16_t y, std::int16_t fanX,
                                       std::int16_t fanY)
    : SolPileBase(game, CurrentView(), std::make_unique<PileOfCards>(capacity), PILE_OUTLINED,
                  x, y, fanX, fanY),
      Index(index) {
    Name = "Tableau";
    AppendDescription("The top card is always available for play to the layout. ");
}

// A run is taken whole or not at all, so it must fit in full: the card list would drop what
// lies beyond its capacity.
bool GenericTableauPile::HasRoom() {
    const CardDrag& drag = CurrentDrag;
    // The answer depends on the drag in progress, not on the card CanAccept was given: a dragged
    // run of five needs five free places, anything else one.
    const std::uint32_t carried =
        drag.RunDragActive && drag.DraggedRun ? drag.DraggedRun->Count() : 1;
    return HasRoomFor(carried);
}

bool GenericTableauPile::CanAccept(TCard) { return HasRoom(); }

void GenericTableauPile::MarkRunStarts(std::uint16_t first) {
    if (first < 1) first = 1;
    // A hole is no card: it neither starts a run nor counts as a face-down card.
    const auto faceUpAt = [this](std::uint16_t i) {
        return !Cards->IsNullAt(i) && Cards->IsFaceUpAt(i);
    };
    const auto faceDownAt = [this](std::uint16_t i) {
        return !Cards->IsNullAt(i) && Cards->IsFaceDownAt(i);
    };
    for (std::uint16_t i = first; i <= Count(); ++i) {
        // Testing i == 1 first keeps position 0 from being looked up. With two face-down cards
        // under two face-up ones, position 3 is marked and position 4 has its mark cleared.
        const bool liesOnBottomOrFaceDown = i == 1 || faceDownAt(std::uint16_t(i - 1));
        SetRunFlag(i, faceUpAt(i) && liesOnBottomOrFaceDown);
    }
}

void GenericTableauPile::OnCardAdded() {
    SolPileBase::OnCardAdded();
    if (Count() > 0) MarkRunStarts(Count());
}

void GenericTableauPile::DropAt(std::int16_t x, std::int16_t y) {
    // Counted before the base class adds anything: if 4 cards lay here and 3 land, positions 5 to
    // 7 are marked; a refused drop marks nothing.
    const std::uint16_t before = Count();
    SolPileBase::DropAt(x, y);
    if (Count() > before) MarkRunStarts(std::uint16_t(before + 1));
}

void GenericTableauPile::TurnUpTopCard() {
    SolPileBase::TurnUpTopCard();
    // Unlike MarkRunStarts, this does not look at the card beneath.
    SetRunFlag(Count(), TopCardFaceUp());
}

void GenericTableauPile::OnClick() {
    if (!IsEmpty() && TopCardFaceDown()) {
        TurnUpTopCard();
    } else {
        SolPileBase::OnClick();
    }
}

TTableauUorD::TTableauUorD(std::int16_t index, std::uint16_t capacity, std::int16_t x,
                           std::int16_t y, std::int16_t fanX, std::int16_t fanY)
    : GenericTableauPile(nullptr, index, capacity, x, y, fanX, fanY) {
    AppendDescription("Tableaus can be built up or down ");
}

bool TTableauUorD::CanAccept(TCard card) {
    // OffersFaceUpTop must come before TopCard is compared, so an empty pile of this kind refuses
    // every card, although the base class would take it.
    return HasRoom() && OffersFaceUpTop() && BuildsUpOrDownOn(card, TopCard());
}

TTableauUDInSuit::TTableauUDInSuit(std::int16_t index, std::uint16_t capacity, std::int16_t x,
                                   std::int16_t y, std::int16_t fanX, std::int16_t fanY)
    : TTableauUorD(index, capacity, x, y, fanX, fanY) {
    AppendDescription("in suit. ");
}

bool TTableauUDInSuit::CanAccept(TCard card) {
    return TTableauUorD::CanAccept(card) && IsSameSuit(card, TopCard());
}

TTableauDn::TTableauDn(std::int16_t index, std::uint16_t capacity, std::int16_t x, std::int16_t y,
                       std::int16_t fanX, std::int16_t fanY)
    : GenericTableauPile(nullptr, index, capacity, x, y, fanX, fanY) {
    // Left open on purpose for the derived constructors, which run later and end the sentence.
    AppendDescription("Tableaus can be built down ");
}

bool TTableauDn::CanAccept(TCard card) {
    // AroundTheCorner is read at each call, so a game may set it after construction; while false,
    // a King is refused on an Ace.
    return HasRoom() && OffersFaceUpTop() && BuildsDownOn(card, TopCard(), AroundTheCorner);
}

TTableauAlt::TTableauAlt(std::int16_t index, std::uint16_t capacity, std::int16_t x,
                         std::int16_t y, std::int16_t fanX, std::int16_t fanY)
    : TTableauDn(index, capacity, x, y, fanX, fanY) {
    AppendDescription("in rank and in alternating colors. ");
}

bool TTableauAlt::CanAccept(TCard card) {
    // The base test has already made sure there is a face-up top card to compare.
    return TTableauDn::CanAccept(card) && IsOtherColour(card, TopCard());
}

TTableauSuit::TTableauSuit(std::int16_t index, std::uint16_t capacity, std::int16_t x,
                           std::int16_t y, std::int16_t fanX, std::int16_t fanY)
    : TTableauDn(index, capacity, x, y, fanX, fanY) {
    AppendDescription("in rank and suit. ");
}

bool TTableauSuit::CanAccept(TCard card) {
    return TTableauDn::CanAccept(card) && IsSameSuit(card, TopCard());
}
