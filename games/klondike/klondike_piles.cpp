// The piles of Klondike and the Standard game: where each lies, what it takes and what a
// click on it does.
#include "framework/utilities.h"
#include "framework/window_helpers.h"
#include "games/klondike/klondike.h"
#include "presentation/card_images.h"
#include "solitaire/pile_layout.h"

namespace klondike {

std::int16_t TableauFanY = 15;
// StandardHandPile::OnClick uses this as its loop counter, so after a click it stands one above
// the number of cards moved.
std::int16_t DealCount = 0;

// The piles ignore the size they are told and lay out over the main window's drawing bounds.
std::int16_t ColumnX(std::int16_t column) {
    // The whole span of columns is centred first, then whole pitches are added. Columns count from
    // 1, so column 1 lies at left itself and column 3 two pitches further on.
    const std::int16_t left = Centre(SpanWidth(std::int16_t(TableauCount)), 0, GetMaxX());
    return std::int16_t(left + (column - 1) * ColumnPitch());
}
std::int16_t FirstRowY() { return 4; }
std::int16_t SecondRowY() { return std::int16_t(RowPitch() + 4); }

} // namespace klondike

using namespace klondike;

namespace {

// The hand and waste columns; column 3 stays free for the waste to spread into, and the
// foundations take columns 4 to 7.
constexpr std::int16_t HandColumn = 1;
constexpr std::int16_t WasteColumn = 2;
constexpr std::int16_t ColumnBeforeFoundations = 3;

} // namespace

// ---- Tableau ----

KlondikeTabPileBase::KlondikeTabPileBase(KlondikeGameBase& game, std::int16_t index,
                                         std::uint16_t capacity, std::int16_t x, std::int16_t y,
                                         std::int16_t fanX, std::int16_t fanY)
    : TTableauAlt(index, capacity, x, y, fanX, fanY), owner(game) {
    AppendDescription("All faceup cards ");
    // Only Standard promises parts of a run, which matches StandardTabPile::CanDragRun letting a
    // run start partway up the face-up cards.
    if (owner.GameId() == GID_STANDARD) {
        AppendDescription("(in whole or in part) ");
    }
    AppendDescription("can be moved as a unit. ");
    AppendDescription("Spaces can only be filled with Kings. ");
}

void KlondikeTabPileBase::OnViewResize(std::int16_t, std::int16_t) {
    MoveTo(ColumnX(Index), SecondRowY());
}

bool KlondikeTabPileBase::CanAccept(TCard card) {
    return TTableauAlt::CanAccept(card) || (IsEmpty() && FillsSpace(card));
}

// The base call comes first because the Ace test needs the card already face up. Only the Klondike
// game moves the Ace off by itself.
void KlondikeTabPileBase::TurnUpTopCard() {
    TTableauAlt::TurnUpTopCard();
    if (owner.GameId() == GID_KLONDIKE && TopIsFaceUpAce()) AutoMove();
}

void KlondikeTabPileBase::OnCardAdded() {
    TTableauAlt::OnCardAdded();
    owner.UpdateStatus();
}

// Positions count from 1 with the top card at Count(), so the top card alone is not a run: with 5
// cards, 4 may start one and 5 may not. The range test must stay first, as it guards the two
// lookups.
bool StandardTabPile::CanDragRun(std::uint16_t i) {
    return i < Count() && !Cards->IsNullAt(i) && Cards->IsFaceUpAt(i);
}

void StandardTabPile::OnCardAdded() { owner.UpdateStatus(); }

// ---- Foundations ----

void KondikeFndtnPileBase::OnViewResize(std::int16_t, std::int16_t) {
    // Foundations are indexed from 1, so index 1 gives column 4 and index 4 gives column 7.
    MoveTo(ColumnX(std::int16_t(ColumnBeforeFoundations + Index)), FirstRowY());
}

// ---- Waste ----

void KondikeWastePile::OnViewResize(std::int16_t, std::int16_t) {
    MoveTo(ColumnX(WasteColumn), FirstRowY());
}

std::int16_t KondikeWastePile::CardDX(std::uint16_t i) {
    const std::int16_t step = std::int16_t(5 * IndexOffsetX() / 6);
    // The integer division comes before the multiplication, so cards share an offset in threes:
    // cards 1 to 3 get 0, cards 4 to 6 one step, card 7 two steps.
    return std::int16_t((i - 1) / 3 * step);
}

// ---- Klondike hand ----

KlondikeHandPile::KlondikeHandPile(KlondikeGameBase* game, std::uint16_t capacity,
                                   std::int16_t x, std::int16_t y)
    : GenericHandPile(game, capacity, x, y, 0) {}

// The cast holds because the constructor accepts only a KlondikeGameBase.
KlondikeGameBase& KlondikeHandPile::Owner() { return static_cast<KlondikeGameBase&>(*Game()); }

void KlondikeHandPile::OnViewResize(std::int16_t, std::int16_t) {
    MoveTo(ColumnX(HandColumn), FirstRowY());
}

void KlondikeHandPile::TurnUpTopCard() {
    GenericHandPile::TurnUpTopCard();
    if (TopIsFaceUpAce()) AutoMove();
}

void KlondikeHandPile::OnClick() {
    if (TopCardFaceUp()) {
        MoveTopCardTo(*Owner().Waste);
    } else {
        GenericHandPile::OnClick();
    }
}

// ---- Standard hand ----

StandardHandPile::StandardHandPile(StandardGame& game, std::uint16_t capacity, std::int16_t x,
                                   std::int16_t y)
    : TActionPile(HandPileName, capacity, x, y, 0, 0), owner(game) {
    Outlined = true;
    HasMarker = true;
    MarkerLit = true;
}

void StandardHandPile::OnViewResize(std::int16_t, std::int16_t) {
    MoveTo(ColumnX(HandColumn), FirstRowY());
}

// The waste must come back before TurnOver, which would otherwise act on an empty hand. No count
// of redeals is kept here.
void StandardHandPile::OnEmptyClick() {
    owner.Waste->MoveAllTo(*this);
    TurnOver();
}

void StandardHandPile::OnClick() {
    DealCount = 1;
    // A short hand ends the deal early: with 3 cards per click and 2 left, two cards move and
    // DealCount ends at 3.
    while (!IsEmpty() && DealCount <= owner.CardsPerHandClick()) {
        MoveTopCardTo(*owner.Waste);
        ++DealCount;
    }
}
