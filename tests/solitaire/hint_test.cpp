// Hint and Finish with a stand-in for the solver, so each answer is the one the test wants:
// what the mark shows, the lost-position box and its Undo button, Finish's moves and how a
// click stops them, and searches that a move, an undo or a new deal cancel.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "solitaire/deal_solver.h"
#include "solitaire/solver_play.h"
#include "solitaire_test_support.h"
#include "solver_stand_in.h"
#include "table/table_keyboard.h"
#include "table/table_pile.h"
#include "table/table_view.h"

namespace {

namespace testing_ = platform::testing;

class HintTest : public SolitaireTest {
protected:
    void TearDown() override {
        UseTableSolver(nullptr);
        SolitaireTest::TearDown();
    }
    std::vector<GenPileOfCards*> Piles() const { return Game()->Piles(); }
    MoveMark& Mark() const { return SolFrame().View()->Mark; }
    // H, as the player presses it, and the search's answer taken in.
    void PressHint() {
        testing_::PressKey('H');
        Settle();
        SolFrame().Solver().WaitForSearch();
        Settle();
    }
    static bool Same(RECT a, RECT b) { return EqualRect(&a, &b) != FALSE; }
    RECT Outlined(RECT r) const {
        InflateRect(&r, TableKeyboard::OutlineMargin, TableKeyboard::OutlineMargin);
        // Within the table, as a pile on the first row has it.
        RECT client{};
        GetClientRect(Table(), &client);
        IntersectRect(&r, &r, &client);
        return r;
    }
    void ClickHand() {
        testing_::AdvanceClock(1000);
        const RECT r = Piles()[HandPile]->CardRect(std::max<std::uint16_t>(1, Piles()[HandPile]->Count()));
        testing_::Click(Table(), (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        Settle();
    }
};

TEST_F(HintTest, AHintMarksTheCardsAndWhereTheyGoAndMovesNothing) {
    UseTableSolver([](eGameId, std::uint16_t, const TableState&, const SearchBudget&) {
        return Answer(Verdict::Won, {Move(Column7, 0, Column1), Move(HandPile, 0, HandPile)});
    });
    StartProgram();
    const TableState before = Game()->TableNow();
    PressHint();
    ASSERT_TRUE(Mark().Shown());
    GenPileOfCards& from = *Piles()[Column7];
    GenPileOfCards& to = *Piles()[Column1];
    EXPECT_TRUE(Same(Mark().CardsRect(), Outlined(from.CardRect(from.Count()))));
    EXPECT_TRUE(Same(Mark().TargetRect(), Outlined(to.CardRect(to.Count()))));
    EXPECT_EQ(Game()->TableNow(), before);
    // The mark goes with the next press.
    ClickHand();
    EXPECT_FALSE(Mark().Shown());
}

// The mark is there for a moment: it goes by itself, and nothing else changes with it.
TEST_F(HintTest, TheMarkGoesAfterAMoment) {
    UseTableSolver([](eGameId, std::uint16_t, const TableState&, const SearchBudget&) {
        return Answer(Verdict::Won, {Move(Column7, 0, Column1)});
    });
    StartProgram();
    const TableState before = Game()->TableNow();
    PressHint();
    ASSERT_TRUE(Mark().Shown());
    const RECT outline = Mark().CardsRect();
    const COLORREF marked = testing_::WindowPixel(Table(), outline.left, outline.top + 10);
    testing_::AdvanceClock(MoveMark::ShownMs - 1);
    Settle();
    EXPECT_TRUE(Mark().Shown());
    testing_::AdvanceClock(1);
    Settle();
    EXPECT_FALSE(Mark().Shown());
    EXPECT_NE(testing_::WindowPixel(Table(), outline.left, outline.top + 10), marked)
        << "the outline is painted away";
    EXPECT_EQ(Game()->TableNow(), before);
    // The line is still known: Finish plays it, and H shows its move again.
    EXPECT_FALSE(GameMenuState(CM_FINISH) & MF_GRAYED);
    PressHint();
    EXPECT_TRUE(Mark().Shown());
}

// Undecided in time, with a guess: the box says both, and once it is closed the guess is
// marked as a hint is; no win is known, so Finish stays greyed.
TEST_F(HintTest, UndecidedTheBoxNamesTheBestGuessAndTheGuessIsMarked) {
    UseTableSolver([](eGameId, std::uint16_t, const TableState&, const SearchBudget&) {
        SearchAnswer a = Answer(Verdict::Undecided);
        a.guess = {Move(Column7, 0, Column1)};
        a.guess.front().text = "7 of Spades from column 7 onto the 8 of Hearts";
        return a;
    });
    StartProgram();
    const TableState before = Game()->TableNow();
    SeenModal box;
    bool markedWhileOpen = true;
    testing_::OnNextModal([&](HWND modal) {
        markedWhileOpen = Mark().Shown();
        box.caption = testing_::WindowText(modal);
        box.texts = testing_::ChildTexts(modal);
        testing_::PressButton(modal, IDOK);
    });
    PressHint();
    EXPECT_EQ(box.caption, HintCaption);
    EXPECT_TRUE(box.Shows("No hint could be found in time. Best guess: 7 of Spades from column "
                          "7 onto the 8 of Hearts."));
    EXPECT_FALSE(markedWhileOpen);
    ASSERT_TRUE(Mark().Shown());
    GenPileOfCards& from = *Piles()[Column7];
    GenPileOfCards& to = *Piles()[Column1];
    EXPECT_TRUE(Same(Mark().CardsRect(), Outlined(from.CardRect(from.Count()))));
    EXPECT_TRUE(Same(Mark().TargetRect(), Outlined(to.CardRect(to.Count()))));
    EXPECT_EQ(Game()->TableNow(), before);
    EXPECT_TRUE(GameMenuState(CM_FINISH) & MF_GRAYED);
    testing_::AdvanceClock(MoveMark::ShownMs);
    Settle();
    EXPECT_FALSE(Mark().Shown());
    // A guess off the table is not shown, and the box says what it always said.
    UseTableSolver([](eGameId, std::uint16_t, const TableState&, const SearchBudget&) {
        SearchAnswer a = Answer(Verdict::Undecided);
        a.guess = {Move(99, 0, Column1)};
        return a;
    });
    SeenModal plain;
    AnswerNextModal(plain);
    PressHint();
    EXPECT_TRUE(plain.Shows(NoHintInTimeText));
    EXPECT_FALSE(Mark().Shown());
}

TEST(BestGuessText, NamesTheMoveOrSaysItIsMarked) {
    SolverMove move;
    move.text = "turn the hand";
    EXPECT_EQ(BestGuessText(move), "No hint could be found in time. Best guess: turn the hand.");
    move.text.clear();
    EXPECT_EQ(BestGuessText(move),
              "No hint could be found in time. The best guess is marked on the table.");
}

// One outline for a click's move; a run's outline covers the run.
TEST_F(HintTest, AClickIsMarkedOnItsPileAndARunFromItsFirstCard) {
    std::vector<SolverMove> line{Move(HandPile, 0, HandPile)};
    UseTableSolver([&line](eGameId, std::uint16_t, const TableState&, const SearchBudget&) {
        return Answer(Verdict::Won, line);
    });
    StartProgram();
    PressHint();
    GenPileOfCards& hand = *Piles()[HandPile];
    EXPECT_TRUE(Same(Mark().CardsRect(), Outlined(hand.CardRect(hand.Count()))));
    EXPECT_TRUE(Same(Mark().TargetRect(), RECT{}));

    line = {Move(Column7, 6, Column1)};
    Command(CM_NEW);
    PressHint();
    GenPileOfCards& column = *Piles()[Column7];
    RECT run = column.CardRect(6);
    const RECT top = column.CardRect(7);
    UnionRect(&run, &run, &top);
    EXPECT_TRUE(Same(Mark().CardsRect(), Outlined(run)));
}

// The hinted move made, the next hint is the same line's next move: no second search, which
// would give a line of its own.
TEST_F(HintTest, TheHintAfterTheHintedMoveFollowsTheSameLine) {
    int searches = 0;
    UseTableSolver([&searches](eGameId, std::uint16_t, const TableState&, const SearchBudget&) {
        ++searches;
        return Answer(Verdict::Won, {Move(HandPile, 0, HandPile), Move(Column7, 0, Column1)});
    });
    StartProgram();
    PressHint();
    ClickHand();
    PressHint();
    EXPECT_EQ(searches, 1);
    GenPileOfCards& from = *Piles()[Column7];
    EXPECT_TRUE(Same(Mark().CardsRect(), Outlined(from.CardRect(from.Count()))));
    // Another move than the hinted one: the line is of no more use.
    Command(CM_NEW);
    PressHint();
    ClickHand();
    ClickHand();
    PressHint();
    EXPECT_EQ(searches, 3);
}

// Lost here and one undo back; two undos back it can be won: the box says so and its button
// takes the two moves back.
TEST_F(HintTest, OnALostTableTheBoxNamesTheUndosAndItsButtonTakesThemBack) {
    TableState winnable;
    UseTableSolver([&winnable](eGameId, std::uint16_t, const TableState& table, const SearchBudget&) {
        return Answer(table == winnable ? Verdict::Won : Verdict::Lost, {Move(HandPile, 0, HandPile)});
    });
    StartProgram();
    ClickHand();
    winnable = Game()->TableNow();
    ClickHand();
    ClickHand();
    SeenModal box;
    AnswerNextModal(box, UndoToWinnableButton);
    PressHint();
    EXPECT_EQ(box.caption, HintCaption);
    EXPECT_TRUE(box.Shows("This deal can no longer be won. Undo 2 moves to get back to a position that can."));
    EXPECT_TRUE(box.Shows("&Undo 2 Moves"));
    EXPECT_EQ(Game()->TableNow(), winnable);
}

TEST_F(HintTest, WhatCannotBeToldInTimeIsSaid) {
    struct Case {
        Verdict here;
        Verdict earlier;
        const char* said;
    };
    const Case cases[] = {
        {Verdict::Undecided, Verdict::Won, NoHintInTimeText},
        {Verdict::Lost, Verdict::Lost, CannotBeWonText},
        {Verdict::Lost, Verdict::Undecided, NoWinnableEarlierText},
    };
    TableState now;
    const Case* current = nullptr;
    UseTableSolver([&](eGameId, std::uint16_t, const TableState& table, const SearchBudget&) {
        return Answer(table == now ? current->here : current->earlier);
    });
    StartProgram();
    ClickHand();
    now = Game()->TableNow();
    for (const Case& c : cases) {
        current = &c;
        SeenModal box;
        AnswerNextModal(box);
        PressHint();
        EXPECT_EQ(box.caption, HintCaption) << c.said;
        EXPECT_TRUE(box.Shows(c.said)) << c.said;
        EXPECT_EQ(Game()->TableNow(), now);
    }
}

// Three turns of the hand, each an undo step, and Finish greyed until a win is known.
TEST_F(HintTest, FinishPlaysTheLineAsMovesThatUndoTakesBack) {
    UseTableSolver([](eGameId, std::uint16_t, const TableState&, const SearchBudget&) {
        return Answer(Verdict::Won, {Move(HandPile, 0, HandPile), Move(HandPile, 0, HandPile),
                                     Move(HandPile, 0, HandPile)});
    });
    StartProgram();
    EXPECT_TRUE(GameMenuState(CM_FINISH) & MF_GRAYED);
    const TableState start = Game()->TableNow();
    const std::uint16_t handBefore = Piles()[HandPile]->Count();
    PressHint();
    EXPECT_FALSE(GameMenuState(CM_FINISH) & MF_GRAYED);
    testing_::PressKey('F', false, false, true);
    Settle();
    EXPECT_EQ(Piles()[HandPile]->Count(), handBefore - 9);
    EXPECT_TRUE(GameMenuState(CM_FINISH) & MF_GRAYED);
    for (int i = 0; i < 3; ++i) Command(CM_UNDO);
    EXPECT_EQ(Game()->TableNow(), start);
}

// A click waiting when the first move is made stops the rest, which Finish can play later.
TEST_F(HintTest, AClickStopsFinishAndTheRestStaysKnown) {
    UseTableSolver([](eGameId, std::uint16_t, const TableState&, const SearchBudget&) {
        return Answer(Verdict::Won, {Move(HandPile, 0, HandPile), Move(HandPile, 0, HandPile),
                                     Move(HandPile, 0, HandPile)});
    });
    StartProgram();
    const std::uint16_t handBefore = Piles()[HandPile]->Count();
    PressHint();
    RECT client{};
    GetClientRect(Table(), &client);
    testing_::Click(Table(), client.right - 5, client.bottom - 5);
    Command(CM_FINISH);
    EXPECT_EQ(Piles()[HandPile]->Count(), handBefore - 3);
    EXPECT_FALSE(GameMenuState(CM_FINISH) & MF_GRAYED);
    Command(CM_FINISH);
    EXPECT_EQ(Piles()[HandPile]->Count(), handBefore - 9);
}

// A search that would go on for ever ends with a new deal, an undo or a move, and says nothing.
TEST_F(HintTest, ANewDealAnUndoOrAMoveCancelsTheSearch) {
    std::atomic<int> cancelled{0};
    UseTableSolver([&cancelled](eGameId, std::uint16_t, const TableState&, const SearchBudget& budget) {
        while (!budget.cancel->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ++cancelled;
        return Answer(Verdict::Undecided);
    });
    StartProgram();
    ClickHand();
    const std::function<void()> interruptions[] = {
        [this] { Command(CM_NEW); },
        [this] { Command(CM_UNDO); },
        [this] { ClickHand(); },
    };
    int expected = 0;
    for (const auto& interrupt : interruptions) {
        testing_::PressKey('H');
        Settle();
        EXPECT_TRUE(SolFrame().Solver().Searching());
        interrupt();
        EXPECT_FALSE(SolFrame().Solver().Searching());
        EXPECT_EQ(cancelled.load(), ++expected);
        Settle();
        EXPECT_FALSE(Mark().Shown());
    }
    EXPECT_TRUE(testing_::UnansweredModals().empty());
}

} // namespace
