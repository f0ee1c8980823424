// What the history of a Golf deal answers to the rest of the program: a deal left after a
// move (for a new deal, a restart, another game) is abandoned, one that ended is not and has
// nothing to undo, and Undo, Redo and Restart wait while a card is carried.
#include <gtest/gtest.h>

#include "games/golf/golf.h"
#include "games/register_all_games.h"
#include "golf_decks.h"
#include "solitaire/game_factory.h"
#include "solitaire/solitaire_frame.h"
#include "solitaire_test_support.h"
#include "table/card_drag.h"
#include "table_mouse.h"

namespace {

int abandonedDeals = 0;

class CountingGolf : public GolfGame {
public:
    void OnDealAbandoned() override { ++abandonedDeals; }
};

class GolfUndoTest : public SolitaireTest {
protected:
    void RegisterGames() override {
        RegisterAllGames();
        RegisterGameFactory(GID_GOLF, [](std::uint16_t) { return MakeGame<CountingGolf>(); });
        abandonedDeals = 0;
    }
    void StartGolf(const GolfDeal& deal) {
        StartWithDeal(GID_GOLF, deal.Deck());
        ASSERT_NE(Golf(), nullptr);
    }
    GolfGame* Golf() { return dynamic_cast<GolfGame*>(Game()); }
    POINT Top(GenPileOfCards& pile) { return CardCentre(pile, std::uint16_t(pile.Count())); }
    void ClickHand() {
        const POINT p = Top(*Golf()->Hand);
        ClickOnTable(Table(), p);
    }
    bool Greyed(std::uint16_t command) { return (GameMenuState(command) & MF_GRAYED) != 0; }
};

TEST_F(GolfUndoTest, ADealLeftAfterAMoveIsAbandonedEvenWhenTheMoveWasUndone) {
    StartGolf(WinnableDeal());
    EXPECT_FALSE(Game()->PlayerHasMoved());
    Command(CM_NEW);
    EXPECT_EQ(abandonedDeals, 0);

    ClickHand();
    EXPECT_TRUE(Game()->PlayerHasMoved());
    Command(CM_UNDO);
    EXPECT_TRUE(Game()->PlayerHasMoved());
    Command(CM_NEW);
    EXPECT_EQ(abandonedDeals, 1);
    EXPECT_FALSE(Game()->PlayerHasMoved());

    ClickHand();
    Command(CM_RESTART);
    EXPECT_EQ(abandonedDeals, 2);
    EXPECT_FALSE(Game()->PlayerHasMoved());
    // Picking the game again is leaving the deal too; a restart without a move is not.
    ClickHand();
    Command(GameCommandOf(GID_GOLF));
    EXPECT_EQ(abandonedDeals, 3);
    Command(CM_RESTART);
    EXPECT_EQ(abandonedDeals, 3);
}

TEST_F(GolfUndoTest, ADealThatEndsLeavesNothingToUndoAndIsNotAbandoned) {
    StartGolf(KingsDeal());
    for (int card = 0; card < 15; ++card) ClickHand();
    EXPECT_FALSE(Greyed(CM_UNDO));
    SeenModal blocked;
    AnswerNextModal(blocked);
    ClickHand();
    ASSERT_TRUE(blocked.Shows("Game over!"));
    // The new deal that follows the message starts a history of its own.
    EXPECT_EQ(Golf()->Hand->Count(), 16);
    EXPECT_TRUE(Greyed(CM_UNDO));
    EXPECT_TRUE(Greyed(CM_REDO));
    EXPECT_EQ(abandonedDeals, 0);
    EXPECT_FALSE(Game()->PlayerHasMoved());
}

TEST_F(GolfUndoTest, UndoRedoAndRestartWaitWhileACardIsCarried) {
    StartGolf(WinnableDeal());
    GolfGame& golf = *Golf();
    GolfTabPile& column = *golf.Tableau[0];
    DragOnTable(Table(), Top(column), Top(*golf.Waste));
    ASSERT_EQ(column.Count(), 4);
    Command(CM_UNDO);
    ASSERT_EQ(column.Count(), 5);

    // The card is carried when the commands come, as from the keyboard.
    const POINT grab = Top(column);
    platform::testing::AdvanceClock(1000);
    platform::testing::MouseMoveTo(Table(), grab.x, grab.y);
    platform::testing::MouseDown();
    platform::testing::MouseMoveTo(Table(), grab.x + 20, grab.y + 20);
    Settle();
    ASSERT_TRUE(CurrentDrag.DragActive);
    EXPECT_TRUE(Greyed(CM_UNDO));
    EXPECT_TRUE(Greyed(CM_REDO));
    for (std::uint16_t command : {CM_UNDO, CM_REDO, CM_RESTART}) Command(command);
    EXPECT_TRUE(CurrentDrag.DragActive);
    EXPECT_EQ(golf.Waste->Count(), 1);
    EXPECT_EQ(golf.Hand->Count(), 16);
    const POINT waste = Top(*golf.Waste);
    platform::testing::MouseMoveTo(Table(), waste.x, waste.y);
    platform::testing::MouseUp();
    Settle();
    EXPECT_EQ(column.Count(), 4);
    EXPECT_EQ(golf.Waste->Count(), 2);
    // The drop made a new move, so the one undone before is gone; the drop itself is undone.
    EXPECT_TRUE(Greyed(CM_REDO));
    Command(CM_UNDO);
    EXPECT_EQ(column.Count(), 5);
    EXPECT_EQ(golf.Waste->Count(), 1);
}

} // namespace
