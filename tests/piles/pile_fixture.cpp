/*
 * Starts the program with its plain game for table tests, and for rule tests resets it and checks
 * that no table view exists. Both kinds fill their piles through Holds, which replaces the old
 * cards. The game's score is worked out afresh from the foundations in the view.
 */
#include "pile_fixture.h"

#include "tests/support/program_reset.h"

void Holds(GenPileOfCards& pile, const std::vector<TCard>& cards) {
    pile.Cards->Empty();
    for (TCard card : cards) pile.Cards->PushCard(card);
}

std::uint16_t BareTableGame::CardsLeft() {
    std::uint16_t played = 0;
    // With no view nothing counts as played, so the whole pack is left.
    if (TTableView* view = CurrentView()) {
        view->Hotspots.ForEach([&](Hotspot& h) {
            auto* pile = dynamic_cast<GenPileOfCards*>(&h);
            if (pile && pile->IsFoundation()) played = std::uint16_t(played + pile->Count());
        });
    }
    return std::uint16_t(CardCount() - played);
}

void PileTest::RegisterGames() {
    RegisterGameFactory(GID_STANDARD, [](std::uint16_t) { return MakeGame<BareTableGame>(); });
}

void PileTest::SetUp() {
    SolitaireTest::SetUp();
    StartProgram();
    ASSERT_NE(Game(), nullptr);
}

// The table forgets the piles before they go, so the view never reaches a pile that is gone.
void PileTest::TearDown() {
    // The program may be missing if the set-up failed.
    if (app) app->CloseGame();
    piles.clear();
    SolitaireTest::TearDown();
}

void PileRuleTest::SetUp() {
    ASSERT_TRUE(configDirectory.Made());
    ResetProgramForTest(configDirectory.Path());
    ASSERT_EQ(CurrentView(), nullptr) << "a program is still running";
}
