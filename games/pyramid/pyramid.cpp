#include "games/pyramid/pyramid.h"

#include "framework/utilities.h"
#include "presentation/card_images.h"
#include "solitaire/game_factory.h"
#include "table/hotspot_collection.h"
#include "table/table_view.h"

std::int16_t PyramidPitch = 0;

namespace {

constexpr std::uint16_t PlaceCapacity = 2; // its own card and the one dropped on it to pair
constexpr std::uint16_t HandCapacity = 52;
constexpr std::uint16_t WasteCapacity = 24;
constexpr std::uint16_t DiscardCapacity = 52;
constexpr std::int16_t NoRedeals = 0;
constexpr std::int16_t ApexTop = 10;

// A row of n places is n pitches wide, less the quarter card the last pitch overhangs.
std::int16_t RowWidth(std::int16_t places) {
    return std::int16_t(places * PyramidPitch - CardWidth() / 4);
}

// Each row overlaps the one above by a little more than half a card.
std::int16_t RowStep() { return std::int16_t(CardHeight() * 5 / 11); }

// A card that makes 13 with the card below it on a pile leaves with it, the top one first.
void DiscardPairOnTop(GenPileOfCards& pile, GenPileOfCards& discard) {
    const std::uint16_t n = pile.Count();
    if (n < 2 || !PairsToThirteen(pile.Cards->CardAt(n), pile.Cards->CardAt(std::uint16_t(n - 1))))
        return;
    pile.MoveTopCardTo(discard);
    pile.MoveTopCardTo(discard);
}

} // namespace

// ---- The piles ----

PyramidTabPile::PyramidTabPile(PyramidGame* game, std::int16_t index, std::int16_t x,
                               std::int16_t y)
    : GenericTableauPile(game, index, PlaceCapacity, x, y, 0, 0) {
    AppendDescription("Uncovered cards are available for discarding.");
    AppendDescription("Discard Kings singly and all others in pairs totaling 13.");
}

PyramidGame& PyramidTabPile::Owner() { return static_cast<PyramidGame&>(*Game()); }

namespace {

// A place that shows no card: emptied, or holding only the hole its carried card left.
bool IsEmptiedPlace(Hotspot& h) {
    auto* place = dynamic_cast<PyramidTabPile*>(&h);
    return place && place->IsEmpty();
}

} // namespace

Hotspot* PyramidTabPile::ShownBelow(std::int16_t x, std::int16_t y) {
    TCollectionOfHotspots* hotspots = HotspotsOf(View());
    if (!hotspots) return nullptr;
    return hotspots->LastThat([x, y](Hotspot& h) { return h.HitTest(x, y) && !IsEmptiedPlace(h); });
}

void PyramidTabPile::OnLButtonDown(std::int16_t x, std::int16_t y) {
    if (!IsEmpty()) return GenericTableauPile::OnLButtonDown(x, y);
    const std::int16_t vx = std::int16_t(Left() + x), vy = std::int16_t(Top() + y);
    Hotspot* below = ShownBelow(vx, vy);
    if (below && below->IsEnabled()) {
        below->OnLButtonDown(std::int16_t(vx - below->Left()), std::int16_t(vy - below->Top()));
    }
}

void PyramidTabPile::OnLButtonUp(std::int16_t x, std::int16_t y) {
    if (!IsEmpty()) return GenericTableauPile::OnLButtonUp(x, y);
    const std::int16_t vx = std::int16_t(Left() + x), vy = std::int16_t(Top() + y);
    if (Hotspot* below = ShownBelow(vx, vy)) {
        below->OnLButtonUp(std::int16_t(vx - below->Left()), std::int16_t(vy - below->Top()));
    } else {
        GenericTableauPile::OnLButtonUp(x, y);
    }
}

void PyramidTabPile::OnRButtonDown(std::int16_t x, std::int16_t y) {
    if (!IsEmpty()) return GenericTableauPile::OnRButtonDown(x, y);
    const std::int16_t vx = std::int16_t(Left() + x), vy = std::int16_t(Top() + y);
    Hotspot* below = ShownBelow(vx, vy);
    if (below && below->IsEnabled()) {
        below->OnRButtonDown(std::int16_t(vx - below->Left()), std::int16_t(vy - below->Top()));
    }
}

PyramidHandPile::PyramidHandPile(PyramidGame* game, std::int16_t x, std::int16_t y)
    : GenericHandPile(game, HandCapacity, x, y, NoRedeals) {
    AppendDescription(
        "Discard the top card of this pile with cards from the layout to make pairs totalling 13.");
    AppendDescription("Kings are discarded automatically when they come up.");
    AppendDescription("Move unplayable cards to the Waste pile.");
}

PyramidGame& PyramidHandPile::Owner() { return static_cast<PyramidGame&>(*Game()); }

PyramidWastePile::PyramidWastePile(PyramidGame* game)
    : GenericWastePile(game, WasteCapacity, 0, 0, 0, 0) {
    AppendDescription(
        "Discard the top card of this pile with cards from the layout to make pairs totalling 13.");
}

PyramidGame& PyramidWastePile::Owner() { return static_cast<PyramidGame&>(*Game()); }

// Squared: the cards are out of play, only the last one need show.
DiscardPile::DiscardPile(PyramidGame& game) : TDiscardPile(DiscardCapacity), owner(game) {
    SetFanX(0);
}

// ---- The layout ----

// The places are laid out in registration order, so the place to the left and the apex are
// already in position when a place is asked.
void PyramidTabPile::OnViewResize(std::int16_t width, std::int16_t) {
    const std::int16_t row = RowOfPlace(Index);
    const std::int16_t x = IsFirstPlaceOfRow(Index)
                               ? Centre(RowWidth(row), 0, width)
                               : std::int16_t(Owner().Place(std::int16_t(Index - 1)).X + PyramidPitch);
    const std::int16_t y = Index == 1 ? ApexTop : std::int16_t(Owner().Apex().Y + (row - 1) * RowStep());
    MoveTo(x, y);
}

// Top left, above the left end of the bottom row.
void PyramidHandPile::OnViewResize(std::int16_t, std::int16_t) {
    MoveTo(Owner().FirstOfBottomRow().Left(), Owner().Apex().Top());
}

// Top right, above the last card of the bottom row.
void PyramidWastePile::OnViewResize(std::int16_t, std::int16_t) {
    MoveTo(Owner().LastOfBottomRow().Left(), Owner().Apex().Top());
}

void DiscardPile::OnViewResize(std::int16_t, std::int16_t) { StickTo(BOTTOM_CENTER); }

PyramidGame::PyramidGame() : SolGame(GID_PYRAMID) {}

void PyramidGame::CreatePiles() {
    PyramidPitch = std::int16_t(CardWidth() / 4 * 5);
    for (std::int16_t place = 1; place <= PyramidPlaces; ++place) {
        Tableau[std::size_t(place - 1)] = std::make_unique<PyramidTabPile>(this, place, 0, 0);
        Place(place).Outlined = false;
        Place(place).Register();
    }
    Hand = std::make_unique<PyramidHandPile>(this, 0, 0);
    Hand->Register();
    Waste = std::make_unique<PyramidWastePile>(this);
    Waste->Register();
    Discard = std::make_unique<DiscardPile>(*this);
    Discard->RegisterForDropsOnly();
    Redraw();
}

// ---- The deal ----

void PyramidGame::NewGame() {
    SolGame::NewGame();
    DealFrom(*Hand, *deck);
    Hand->Redraw();
}

void PyramidGame::Deal() {
    for (std::int16_t place = 1; place <= PyramidPlaces; ++place) {
        Hand->GiveTopCardTo(Place(place));
        Place(place).FlipTopCard();
    }
    SolGame::Deal();
}

// ---- The moves ----

// Only an uncovered card can be paired. While the player carries a card, the place it came
// from holds a hole and covers nothing, so a card may pair with the one only it covered.
bool PyramidTabPile::CanAccept(TCard card) {
    return HasRoom() && !IsEmpty() && !IsCovered() && PairsToThirteen(card, TopCard());
}

void PyramidTabPile::OnCardAdded() {
    GenericTableauPile::OnCardAdded();
    if (Count() == PlaceCapacity) DiscardPairOnTop(*this, *Owner().Discard);
}

void PyramidTabPile::OnClick() {
    if (IsCovered()) return;
    if (Owner().Discard->CanAccept(TopCard())) {
        MoveTopCardTo(*Owner().Discard);
    } else {
        GenericTableauPile::OnClick();
    }
}

void PyramidHandPile::TurnUpTopCard() {
    GenericHandPile::TurnUpTopCard();
    CheckTopCard();
}

void PyramidHandPile::OnClick() {
    if (TopCardFaceDown()) {
        GenericHandPile::OnClick();
    } else {
        MoveTopCardTo(*Owner().Waste);
    }
}

// A King needs no partner, so it leaves the moment it is seen.
void PyramidHandPile::CheckTopCard() {
    if (TopCardFaceUp() && GoesOffSingly(TopCard())) MoveTopCardTo(*Owner().Discard);
}

void PyramidWastePile::OnCardAdded() {
    GenericWastePile::OnCardAdded();
    DiscardPairOnTop(*this, *Owner().Discard);
}

bool DiscardPile::CanAccept(TCard card) { return GoesOffSingly(card); }

// ---- The score ----

void DiscardPile::OnCardAdded() {
    TDiscardPile::OnCardAdded();
    owner.UpdateStatus();
}

std::uint16_t PyramidGame::CardsLeft() { return std::uint16_t(CardCount() - Discard->Count()); }

void RegisterPyramidGame() {
    RegisterGameFactory(GID_PYRAMID, [](std::uint16_t) { return MakeGame<PyramidGame>(); });
}
