// The pile kinds on a real table: the program runs with one plain game that lays out nothing,
// so each test puts the piles it needs on the table and plays them with the mouse.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "solitaire_test_support.h"
#include "table/common.h"
#include "table_mouse.h"

// Ranks and suits by name, for readable test cards.
enum : TPip { Ace, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King };
enum : TSuit { Clubs, Diamonds, Hearts, Spades };

// A game with no piles of its own; its score counts the cards on the foundations the test
// puts on the table.
class BareTableGame : public SolGame {
public:
    BareTableGame() : SolGame(GID_STANDARD) {}
    std::uint16_t RowCount() override { return 1; }
    std::uint16_t ColumnCount() override { return 1; }
    std::uint16_t CardsLeft() override;
    void CreatePiles() override {}
};

class PileTest : public SolitaireTest {
protected:
    void RegisterGames() override;
    void SetUp() override;
    void TearDown() override;

    // Makes a pile, puts it at (x, y) with the cards (bottom first, no hooks) and registers it.
    template <class Pile, class... Args>
    Pile& Place(std::int16_t x, std::int16_t y, const std::vector<TCard>& cards, Args&&... args) {
        auto pile = std::make_unique<Pile>(std::forward<Args>(args)...);
        Pile& placed = *pile;
        piles.push_back(std::move(pile));
        placed.Register();
        placed.MoveTo(x, y);
        Holds(placed, cards);
        placed.Redraw();
        return placed;
    }
    static void Holds(GenPileOfCards& pile, const std::vector<TCard>& cards);

    void DragTo(POINT from, POINT to) { DragOnTable(Table(), from, to); }
    void ClickAt(POINT at, platform::testing::Button button = platform::testing::Button::Left) {
        ClickOnTable(Table(), at, button);
    }
    std::string RulesShownOnRightClick(GenPileOfCards& pile) {
        return ::RulesShownOnRightClick(Table(), pile);
    }

    std::vector<std::unique_ptr<SolPileBase>> piles;
};
