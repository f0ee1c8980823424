#include "games/golf/golf.h"

#include <algorithm>

#include "framework/utilities.h"
#include "presentation/card_images.h"
#include "solitaire/game_factory.h"
#include "solitaire/hand_pile.h"
#include "solitaire/pile_layout.h"
#include "table/table_view.h"

namespace {

// Columns fan down by a quarter card, so every card's index shows.
std::int16_t ColumnFanY() { return std::int16_t(CardHeight() / 4); }

// A full column: the top card lies four fan steps below the first.
std::int16_t FullColumnHeight() {
    return std::int16_t((GolfGame::ColumnDepth - 1) * ColumnFanY() + CardHeight());
}

} // namespace

// ---- The piles ----

GolfTabPile::GolfTabPile(GolfGame& game, std::int16_t index, std::int16_t fanY)
    : TActionPile("Tableau", GolfGame::ColumnDepth, 0, 0, 0, fanY), Index(index), owner(game) {
    Outlined = false;
    AppendDescription(
        "Cards can be discarded to the waste pile in sequence, up or down, regardless of suit. ");
    AppendDescription("Sequence is not circular and nothing can be built on a King. ");
}

GolfHandPile::GolfHandPile(GolfGame& game, std::uint16_t capacity)
    : TActionPile(HandPileName, capacity, 0, 0, 0, 0), owner(game) {}

GolfWastePile::GolfWastePile(GolfGame& game) : TDiscardPile(GolfGame::WasteCapacity), owner(game) {}

bool GolfWastePile::CanAccept(TCard card) { return !IsEmpty() && PlaysOnGolfWaste(card, TopCard()); }

// ---- The layout ----

// The seven columns side by side, centred; the block of a full column and the hand row
// below it centred from top to bottom.
void GolfTabPile::OnViewResize(std::int16_t width, std::int16_t height) {
    const int left = Centre(SpanWidth(GolfGame::Columns), 0, width);
    const int top = Centre(std::int16_t(FullColumnHeight() + VerticalPileGap + CardHeight()), 0, height);
    MoveTo(std::int16_t(left + (Index - 1) * ColumnPitch()), std::int16_t(top));
}

// The piles are placed in registration order, so the hand and the waste follow the columns.
void GolfHandPile::OnViewResize(std::int16_t, std::int16_t) {
    if (!owner.Tableau[0]) return;
    const GolfTabPile& firstColumn = *owner.Tableau[0];
    MoveTo(std::int16_t(firstColumn.X),
           std::int16_t(firstColumn.Y + FullColumnHeight() + VerticalPileGap));
}

void GolfWastePile::OnViewResize(std::int16_t, std::int16_t) {
    if (!owner.Hand) return;
    MoveTo(std::int16_t(owner.Hand->X + ColumnPitch()), std::int16_t(owner.Hand->Y));
}

// Nearly the whole pack ends up here, which at the smallest window runs past the table's
// right edge at the full index width; the table's margin stays free.
std::int16_t GolfWastePile::FanStep(std::uint16_t cards) {
    if (cards < 2) return FanX;
    const int margin = OwnerView ? OwnerView->Margin() : 0;
    const int room = ViewMaxX() + 1 - margin - CardWidth() - X;
    return std::int16_t(std::clamp(room / (cards - 1), 0, int(FanX)));
}

// A card on its way here is placed as the waste will lie once it has landed.
std::int16_t GolfWastePile::CardDX(std::uint16_t i) {
    return std::int16_t((i - 1) * FanStep(std::max(Count(), i)));
}

// ---- The game ----

GolfGame::GolfGame() : SolGame(GID_GOLF) {}

std::uint16_t GolfGame::RowCount() { return 3; }
std::uint16_t GolfGame::ColumnCount() { return Columns; }

void GolfGame::CreatePiles() {
    for (int i = 0; i < Columns; ++i) {
        Tableau[i] = std::make_unique<GolfTabPile>(*this, std::int16_t(i + 1), ColumnFanY());
        Tableau[i]->Register();
    }
    Hand = std::make_unique<GolfHandPile>(*this, std::uint16_t(Packs() * HandCapacity));
    // The empty hand shows nothing.
    Hand->HasMarker = true;
    Hand->MarkerLit = false;
    Waste = std::make_unique<GolfWastePile>(*this);
    Hand->Register();
    Waste->RegisterForDropsOnly();
    Redraw();
}

// ---- The deal ----

void GolfGame::NewGame() {
    SolGame::NewGame();
    DealFrom(*Hand, *deck);
    Redraw();
}

void GolfGame::Deal() {
    for (int row = 0; row < ColumnDepth; ++row) {
        for (auto& column : Tableau) {
            Hand->GiveTopCardTo(*column);
            column->FlipTopCard();
        }
    }
    // The waste turns its first card up and scores it.
    Hand->MoveTopCardTo(*Waste);
    SolGame::Deal();
}

// ---- The moves ----

void GolfTabPile::OnClick() {
    if (IsEmpty()) return;
    GolfWastePile& waste = *owner.Waste;
    if (waste.CanAccept(TopCard())) MoveTopCardTo(waste);
}

void GolfHandPile::OnClick() {
    MoveTopCardTo(*owner.Waste);
}

// ---- The score ----

void GolfWastePile::OnCardAdded() {
    // A narrower fan pulls the cards left, off the place the last top card showed.
    const std::uint16_t before = std::uint16_t(Count() - 1);
    if (Count() > 1 && FanStep(before) != FanStep(Count())) {
        const RECT shown{X, Y, X + (before - 1) * FanStep(before) + CardWidth(), Y + CardHeight()};
        RefreshUnion(shown);
    }
    TDiscardPile::OnCardAdded();
    owner.UpdateStatus();
}

std::uint16_t GolfGame::CardsLeft() { return std::uint16_t(CardCount() - Waste->Count()); }

bool GolfGame::IsBlocked() {
    if (!Hand->IsEmpty()) return false;
    for (const auto& column : Tableau) {
        if (!column->IsEmpty() && Waste->CanAccept(column->TopCard())) return false;
    }
    return true;
}

void RegisterGolf() {
    RegisterGameFactory(GID_GOLF, [](std::uint16_t) { return MakeGame<GolfGame>(); });
}
