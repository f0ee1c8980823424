// The pile kinds on a real table: the program runs with one plain game that lays out nothing,
// so each test puts the piles it needs on the table and plays them with the mouse. A test
// that only asks a pile's rules makes the pile with no program running at all.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "solitaire_test_support.h"
#include "table/about_dialog.h"
#include "table/card_drag.h"
#include "table/card_game_app.h"
#include "table/card_game_frame.h"
#include "table/current_view.h"
#include "table/hotspot.h"
#include "table/hotspot_collection.h"
#include "table/pile_help_dialog.h"
#include "table/pile_views.h"
#include "table/table_colour.h"
#include "table/table_pile.h"
#include "table/table_view.h"
#include "table_mouse.h"
#include "tests/support/test_folders.h"

// Ranks and suits by name, for readable test cards.
enum : TPip { Ace, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King };
enum : TSuit { Clubs, Diamonds, Hearts, Spades };

// Gives the pile these cards, bottom first, straight into its card list (no hooks, no paint).
void Holds(GenPileOfCards& pile, const std::vector<TCard>& cards);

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
        return Put(std::make_unique<Pile>(std::forward<Args>(args)...), x, y, cards);
    }
    template <class Pile>
    Pile& Put(std::unique_ptr<Pile> pile, std::int16_t x, std::int16_t y,
              const std::vector<TCard>& cards) {
        Pile& placed = *pile;
        piles.push_back(std::move(pile));
        placed.Register();
        placed.MoveTo(x, y);
        Holds(placed, cards);
        placed.Redraw();
        return placed;
    }

    void DragTo(POINT from, POINT to) { DragOnTable(Table(), from, to); }
    void ClickAt(POINT at, platform::testing::Button button = platform::testing::Button::Left) {
        ClickOnTable(Table(), at, button);
    }
    std::string RulesShownOnRightClick(GenPileOfCards& pile) {
        return ::RulesShownOnRightClick(Table(), pile);
    }

    std::vector<std::unique_ptr<SolPileBase>> piles;
};

// A pile's rules asked with no program running: no application, no table view, no drag in
// progress. The pile is made, given its cards and asked, and goes with the test.
class PileRuleTest : public ::testing::Test {
protected:
    void SetUp() override;

    template <class Pile, class... Args> Pile& Make(const std::vector<TCard>& cards, Args&&... args) {
        return Keep(std::make_unique<Pile>(std::forward<Args>(args)...), cards);
    }
    template <class Pile> Pile& Keep(std::unique_ptr<Pile> pile, const std::vector<TCard>& cards) {
        Pile& made = *pile;
        Holds(made, cards);
        piles.push_back(std::move(pile));
        return made;
    }

    testing_folders::ScratchFolder configDirectory{"pellix-pile-rule-test"};
    std::vector<std::unique_ptr<SolPileBase>> piles;
};
