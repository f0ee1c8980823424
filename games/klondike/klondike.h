// Klondike and the Standard game: one layout of seven tableau piles, four foundations, a hand
// and a waste. In Standard a click on the hand deals three cards (or one, in Deal Singles) to
// the waste, the waste goes back into the hand without limit, and any face-up tableau card
// moves with the cards on it. In Klondike a click turns the hand's top card up in place, there
// is no redeal, a tableau pile's face-up cards move only as a whole, and every Ace turned up
// goes to a foundation by itself. Both are won with all 52 cards on the foundations.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "piles/basic_piles.h"
#include "piles/foundation_piles.h"
#include "piles/tableau_piles.h"
#include "piles/waste_pile.h"
#include "rules/klondike_rules.h"
#include "solitaire/hand_pile.h"
#include "solitaire/solitaire_game.h"

class KlondikeGameBase;

namespace klondike {

inline constexpr std::size_t TableauCount = 7;
inline constexpr std::size_t FoundationCount = 4;
inline constexpr std::uint16_t WasteCapacity = 24;
inline constexpr std::uint16_t HandCapacity = 52;
// Tableau pile i is dealt i - 1 cards face down, and no face-down card is ever added, so it
// holds at most those under a whole King-to-Ace run: every legal build fits.
inline constexpr std::uint16_t LongestRun = RANKS;
constexpr std::uint16_t TableauCapacity(std::int16_t index) {
    return std::uint16_t(index - 1 + LongestRun);
}

// The step between the cards of a tableau pile: five sixths of the index height.
extern std::int16_t TableauFanY;
// Cards dealt so far by one click on the Standard hand.
extern std::int16_t DealCount;

// The layout: seven pile columns centred in the window, the hand, the waste and the
// foundations on the first row, the tableau on the second.
std::int16_t ColumnX(std::int16_t column);
std::int16_t FirstRowY();
std::int16_t SecondRowY();

} // namespace klondike

// ---- Piles ----

class KlondikeTabPileBase : public TTableauAlt {
public:
    // Keeps the game, whose kind and score it needs: the reusable tableau kinds have no
    // owning game.
    KlondikeTabPileBase(KlondikeGameBase& game, std::int16_t index, std::uint16_t capacity,
                        std::int16_t x, std::int16_t y, std::int16_t fanX, std::int16_t fanY);

    // Column Index of the second row.
    void OnViewResize(std::int16_t width, std::int16_t height) override;
    // Down in alternating colours; a space takes only a King.
    bool CanAccept(TCard card) override;
    // In Klondike an Ace turned up goes to a foundation at once.
    void TurnUpTopCard() override;
    // A card that lands here may have come off a foundation: the score box follows.
    void OnCardAdded() override;

protected:
    KlondikeGameBase& owner;
};

class StandardTabPile : public KlondikeTabPileBase {
public:
    using KlondikeTabPileBase::KlondikeTabPileBase;

    // Any face-up card starts a run.
    bool CanDragRun(std::uint16_t i) override;
    // Runs need no marking here; every card that lands counts for the score display.
    void OnCardAdded() override;
};

class KondikeFndtnPileBase : public TFoundation {
public:
    using TFoundation::TFoundation;

    // Columns 4 to 7 of the first row.
    void OnViewResize(std::int16_t width, std::int16_t height) override;
};

// Nothing of its own.
class StandardFndtnPile : public KondikeFndtnPileBase {
public:
    using KondikeFndtnPileBase::KondikeFndtnPileBase;
};

class KondikeWastePile : public GenericWastePile {
public:
    using GenericWastePile::GenericWastePile;

    // Column 2 of the first row.
    void OnViewResize(std::int16_t width, std::int16_t height) override;
    // Three cards lie on one another, then the next three a little to the right.
    std::int16_t CardDX(std::uint16_t i) override;
};

class KlondikeHandPile : public GenericHandPile {
public:
    // No redeals.
    KlondikeHandPile(KlondikeGameBase* game, std::uint16_t capacity, std::int16_t x,
                     std::int16_t y);

    // Column 1 of the first row.
    void OnViewResize(std::int16_t width, std::int16_t height) override;
    // An Ace turned up goes to a foundation at once.
    void TurnUpTopCard() override;
    // A face-up top card goes to the waste; a face-down one is turned up.
    void OnClick() override;

private:
    KlondikeGameBase& Owner();
};

class StandardGame;

class StandardHandPile : public TActionPile {
public:
    // Outlined, with the ring that invites a redeal once it is empty. Keeps the game, whose
    // waste it deals to: the reusable action kind has no owning game.
    StandardHandPile(StandardGame& game, std::uint16_t capacity, std::int16_t x,
                     std::int16_t y);

    // Column 1 of the first row.
    void OnViewResize(std::int16_t width, std::int16_t height) override;
    // The redeal: the whole waste back into the hand, face down, in its earlier order.
    void OnEmptyClick() override;
    // Deals three cards (or one, in Deal Singles) to the waste, or the fewer that are left.
    void OnClick() override;

private:
    StandardGame& owner;
};

// ---- Games ----

class KlondikeGameBase : public SolGame {
public:
    explicit KlondikeGameBase(eGameId id);

    std::uint16_t RowCount() override;
    std::uint16_t ColumnCount() override;
    // Every card not yet on a foundation.
    std::uint16_t CardsLeft() override;
    // A position with no move left is not reported.
    bool IsBlocked() override;
    // Every card left face up on the tableau, the hand and the waste empty.
    bool ClassicEndReached() override;
    // The whole deck into the hand, face down, the deck's top card on top.
    void NewGame() override;
    // One card to each tableau pile from the left, row by row, the first of each row turned up.
    void Deal() override;

    // The game's hand, whichever kind it is.
    virtual SolPileBase& HandPile() = 0;

    // Makes the waste; the games make the rest in paint and hit-test order.
    void CreateWaste();

    std::unique_ptr<KondikeWastePile> Waste;
    std::array<std::unique_ptr<KlondikeTabPileBase>, klondike::TableauCount> Tableau;
    std::array<std::unique_ptr<KondikeFndtnPileBase>, klondike::FoundationCount> Foundation;
};

class KlondikeGame : public KlondikeGameBase {
public:
    KlondikeGame();

    void CreatePiles() override;
    SolPileBase& HandPile() override;

    std::unique_ptr<KlondikeHandPile> Hand;
};

class StandardGame : public KlondikeGameBase {
public:
    explicit StandardGame(std::uint16_t variation);

    std::uint16_t MaxVariation() override;
    std::string VariationName(std::uint16_t variation) override;
    std::string VariationLabel(std::uint16_t variation) override;
    void CreatePiles() override;
    SolPileBase& HandPile() override;

    // Three in the Standard variation, one in Deal Singles.
    std::int16_t CardsPerHandClick();

    std::unique_ptr<StandardHandPile> Hand;
};

// Puts Solitaire (the Standard game) and Klondike on the Game menu.
void RegisterKlondikeGames();
