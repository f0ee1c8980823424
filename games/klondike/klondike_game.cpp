// The games: their piles in paint and hit-test order, the deal, and the score.
#include "games/klondike/klondike.h"
#include "presentation/card_images.h"
#include "solitaire/game_factory.h"
#include "solitaire/solitaire_pile.h"

using namespace klondike;

namespace {

constexpr std::uint16_t LayoutRows = 5;
constexpr std::uint16_t LayoutColumns = 7;

} // namespace

KlondikeGameBase::KlondikeGameBase(eGameId id) : SolGame(id) {}

std::uint16_t KlondikeGameBase::RowCount() { return LayoutRows; }
std::uint16_t KlondikeGameBase::ColumnCount() { return LayoutColumns; }

// Foundations not made yet count as empty, since CreatePiles registers the tableau before it makes
// them. With 13, 5, 0 and 2 cards played, 32 of 52 are left.
std::uint16_t KlondikeGameBase::CardsLeft() {
    std::uint16_t played = 0;
    for (const auto& foundation : Foundation) {
        if (foundation) played = std::uint16_t(played + foundation->Count());
    }
    return std::uint16_t(CardCount() - played);
}

bool KlondikeGameBase::IsBlocked() { return false; }

bool KlondikeGameBase::ClassicEndReached() {
    // A finished game is ruled out first, so this reports only a game still to be played out. The
    // hand must exist by then, as HandPile dereferences it.
    if (CardsLeft() == 0 || HandPile().Count() != 0 || !Waste || Waste->Count() != 0) return false;
    for (const auto& column : Tableau) {
        if (!column) return false;
        // Card positions start at 1, and an empty column passes.
        for (std::uint16_t i = 1; i <= column->Count(); ++i) {
            if (!column->Cards->IsFaceUpAt(i)) return false;
        }
    }
    return true;
}

// The card size is the game's by now, so the tableau's fan follows it.
void KlondikeGameBase::CreateWaste() {
    // The division comes first and drops the remainder: an index height of 18 gives 15, but 17
    // gives 10. The tableau piles take this value when they are constructed, so it must be set
    // before any of them is made.
    TableauFanY = std::int16_t(IndexOffsetY() / 6 * 5);
    Waste = std::make_unique<KondikeWastePile>(this, WasteCapacity, -1, -1, 0, 0);
}

void KlondikeGameBase::NewGame() {
    SolGame::NewGame();
    // Deal draws from the hand, so it has to be filled here first.
    DealFrom(HandPile(), *deck);
    Redraw();
}

void KlondikeGameBase::Deal() {
    SolPileBase& hand = HandPile();
    for (std::size_t row = 0; row < TableauCount; ++row) {
        // Each row starts one column further right, so pile i gets i cards, 28 in all, and 24 stay
        // in the hand, as many as the waste can hold.
        for (std::size_t column = row; column < TableauCount; ++column) {
            hand.GiveTopCardTo(*Tableau[column]);
            // This is the column's last card. The call is virtual: in Klondike an Ace turned up
            // here leaves for a foundation during the deal, so the foundations must already exist.
            if (column == row) Tableau[column]->TurnUpTopCard();
        }
    }
    SolGame::Deal();
}

// ---- Klondike ----

KlondikeGame::KlondikeGame() : KlondikeGameBase(GID_KLONDIKE) {}

void KlondikeGame::CreatePiles() {
    // Made first because it also sets TableauFanY, yet registered last, since registration decides
    // the paint and hit-test order.
    CreateWaste();
    for (std::size_t i = 0; i < TableauCount; ++i) {
        const auto index = std::int16_t(i + 1);
        // Capacity grows with the column: 13 cards for the first pile, 6 + 13 = 19 for the
        // seventh.
        Tableau[i] = std::make_unique<KlondikeTabPileBase>(*this, index, TableauCapacity(index),
                                                           -1, -1, 0, TableauFanY);
        Tableau[i]->Register();
    }
    for (std::size_t j = 0; j < FoundationCount; ++j) {
        Foundation[j] = std::make_unique<KondikeFndtnPileBase>(std::int16_t(j + 1), -1, -1);
        Foundation[j]->Register();
    }
    Hand = std::make_unique<KlondikeHandPile>(this, HandCapacity, -1, -1);
    Hand->Register();
    Waste->Register();
}

// Valid only after CreatePiles has made the hand.
SolPileBase& KlondikeGame::HandPile() { return *Hand; }

// ---- Standard ----

StandardGame::StandardGame(std::uint16_t variation) : KlondikeGameBase(GID_STANDARD) {
    // In this constructor's body virtual calls already reach StandardGame's overrides, such as
    // MaxVariation; from the base constructor they would not.
    SetVariation(variation);
}

std::uint16_t StandardGame::MaxVariation() { return DealSinglesVariation; }

std::string StandardGame::VariationName(std::uint16_t variation) {
    if (variation == DealSinglesVariation) return "Deal Singles";
    return KlondikeGameBase::VariationName(variation);
}

// The Standard game's own variation deals three cards at a time, and its button says so.
std::string StandardGame::VariationLabel(std::uint16_t variation) {
    // The ampersand makes S the button's access key.
    if (variation == 0) return "&Standard (Deal Triples)";
    return KlondikeGameBase::VariationLabel(variation);
}

void StandardGame::CreatePiles() {
    // The same order as in Klondike applies: the fan step before the tableau, the waste registered
    // last.
    CreateWaste();
    for (std::size_t i = 0; i < TableauCount; ++i) {
        const auto index = std::int16_t(i + 1);
        Tableau[i] = std::make_unique<StandardTabPile>(*this, index, TableauCapacity(index), -1,
                                                       -1, 0, TableauFanY);
        Tableau[i]->Register();
    }
    for (std::size_t j = 0; j < FoundationCount; ++j) {
        Foundation[j] = std::make_unique<StandardFndtnPile>(std::int16_t(j + 1), -1, -1);
        Foundation[j]->Register();
    }
    Hand = std::make_unique<StandardHandPile>(*this, HandCapacity, -1, -1);
    Hand->Register();
    Waste->Register();
}

SolPileBase& StandardGame::HandPile() { return *Hand; }

std::int16_t StandardGame::CardsPerHandClick() {
    // The namespace must be spelled out, or the name would find this member function, which takes
    // no argument.
    return klondike::CardsPerHandClick(Variation());
}

void RegisterKlondikeGames() {
    // The variation is passed on here, while Klondike's factory ignores it.
    RegisterGameFactory(GID_STANDARD, [](std::uint16_t variation) {
        return MakeGame<StandardGame>(variation);
    });
    RegisterGameFactory(GID_KLONDIKE, [](std::uint16_t) { return MakeGame<KlondikeGame>(); });
}
