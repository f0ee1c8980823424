// The Options switch that shows, at the right end of the status bar, whether the table in play
// can still be won: off at first and stored as a flag; "Winnable", "Not winnable", "..." while
// the search runs, nothing when it could not tell; a move cancels the search; the pane and its
// searches gone with the option; one search shared with the Hint; the score box as it was.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "framework/status_bar.h"
#include "solitaire/deal_number.h"
#include "solitaire/deal_solver.h"
#include "solitaire/solver_play.h"
#include "solitaire/winnable_pane.h"
#include "solitaire_test_support.h"
#include "solver_stand_in.h"
#include "solver/solve_game.h"
#include "solver/solve_position.h"
#include "table/table_view.h"

namespace {

namespace testing_ = platform::testing;

constexpr const char* NoPane = "(no pane)";

// The real solver, for a stand-in that counts what it is asked.
SearchAnswer RealAnswer(eGameId game, std::uint16_t variation, const TableState& table,
                        const SearchBudget& budget) {
    std::vector<std::vector<TCard>> piles;
    for (const PileState& pile : table.piles) piles.push_back(pile.cards);
    return SolvePosition(int(game), variation, piles, table.game, budget);
}

class WinnablePaneTest : public SolitaireTest {
protected:
    // The stand-in answers what `verdict` says (or holds on while `hold` is set, until the
    // search is cancelled or let go), with `line` for a win, and counts its searches. It lives
    // in the fixture, so a search still running at the end finds it there.
    void UseStandIn() {
        UseTableSolver([this](eGameId, std::uint16_t, const TableState& table, const SearchBudget& budget) {
            ++searches;
            if (table == watched) ++searchesOfWatched;
            while (hold.load() && !budget.cancel->load()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            if (budget.cancel->load()) {
                ++cancelled;
                return Answer(Verdict::Undecided);
            }
            const Verdict v = table == watched || !earlierVerdict ? verdict.load() : *earlierVerdict;
            return Answer(v, v == Verdict::Won ? line : std::vector<SolverMove>{});
        });
    }
    void TearDown() override {
        hold = false;
        SolitaireTest::TearDown();
        // Once the program, and with it any search, has gone.
        UseTableSolver(nullptr);
    }
    WinnablePane* Pane() const { return SolFrame().WinnableBox.get(); }
    std::string PaneText() const { return Pane() ? Pane()->Text() : NoPane; }
    UINT ItemState() { return GetMenuState(SolFrame().OptionsMenu, CM_SHOW_WINNABLE, MF_BYCOMMAND); }
    // Options, then the item's underlined letter, as the player picks it.
    void SwitchByMenu() {
        testing_::PressKey('O', true);
        testing_::PressKey('H');
        Settle();
    }
    // What the search under way finds, taken in.
    void AnswerIn() {
        Settle();
        SolFrame().Solver().WaitForSearch();
        Settle();
    }
    std::vector<GenPileOfCards*> Piles() const { return Game()->Piles(); }
    void ClickHand() {
        testing_::AdvanceClock(1000);
        const RECT r = Piles()[HandPile]->CardRect(std::max<std::uint16_t>(1, Piles()[HandPile]->Count()));
        testing_::Click(Table(), (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        Settle();
    }
    void PressHint() {
        testing_::PressKey('H');
        AnswerIn();
    }
    // A window's place in its parent's client area.
    static RECT PlaceOf(HWND window) {
        RECT r{};
        GetWindowRect(window, &r);
        POINT corner{r.left, r.top};
        ScreenToClient(GetParent(window), &corner);
        OffsetRect(&r, corner.x - r.left, corner.y - r.top);
        return r;
    }

    std::atomic<int> searches{0};
    std::atomic<int> searchesOfWatched{0};
    std::atomic<int> cancelled{0};
    std::atomic<bool> hold{false};
    std::atomic<Verdict> verdict{Verdict::Won};
    // What the tables other than `watched` answer; `verdict` for every table when none.
    std::optional<Verdict> earlierVerdict;
    TableState watched;
    std::vector<SolverMove> line{Move(HandPile, 0, HandPile), Move(HandPile, 0, HandPile)};
};

TEST_F(WinnablePaneTest, TheOptionIsOffAtFirstAndStoredAsAFlag) {
    UseStandIn();
    StartProgram();
    EXPECT_EQ(ItemState() & MF_CHECKED, 0u);
    EXPECT_EQ(StoredInteger("", ShowWinnableSetting), std::nullopt);
    EXPECT_EQ(PaneText(), NoPane);
    ClickHand();
    AnswerIn();
    EXPECT_EQ(searches.load(), 0);

    SwitchByMenu();
    EXPECT_NE(ItemState() & MF_CHECKED, 0u);
    EXPECT_EQ(StoredInteger("", ShowWinnableSetting), 1);
    AnswerIn();
    EXPECT_EQ(PaneText(), WinnableText);
    EXPECT_EQ(searches.load(), 1);

    // Kept for the next start, where the first deal is searched at once.
    RestartProgram();
    EXPECT_NE(ItemState() & MF_CHECKED, 0u);
    AnswerIn();
    EXPECT_EQ(PaneText(), WinnableText);
    EXPECT_EQ(searches.load(), 2);
}

// The pane's texts, each after a move brought a table the stand-in answers so; a search that
// runs out leaves the pane empty rather than claim a search that no longer runs.
TEST_F(WinnablePaneTest, SaysWinnableNotWinnableOrNothingAfterEachMove) {
    UseStandIn();
    StoreInteger("", ShowWinnableSetting, 1);
    StartProgram();
    // The first deal's answer taken in before the first move, so each move's line is the one
    // the case before found, whatever the search thread's speed.
    AnswerIn();
    const struct {
        Verdict verdict;
        const char* said;
    } cases[] = {
        {Verdict::Won, WinnableText},
        {Verdict::Lost, NotWinnableText},
        {Verdict::Undecided, ""},
        {Verdict::Won, WinnableText},
    };
    for (const auto& c : cases) {
        verdict = c.verdict;
        ClickHand();
        AnswerIn();
        EXPECT_EQ(PaneText(), c.said) << int(c.verdict);
    }
    const int before = searches.load();
    // An undo, a redo, a restart, a new deal: each table searched anew.
    verdict = Verdict::Lost;
    for (std::uint16_t command : {CM_UNDO, CM_REDO, CM_RESTART, CM_NEW}) {
        Command(command);
        AnswerIn();
        EXPECT_EQ(PaneText(), NotWinnableText) << command;
    }
    EXPECT_EQ(searches.load(), before + 4);
    // A click that moves nothing leaves the answer known: no search.
    RECT client{};
    GetClientRect(Table(), &client);
    testing_::AdvanceClock(1000);
    testing_::Click(Table(), client.right - 5, client.bottom - 5);
    AnswerIn();
    EXPECT_EQ(PaneText(), NotWinnableText);
    EXPECT_EQ(searches.load(), before + 4);
}

// Lost in Gaps means lost as the cards lie: the redeal that follows a block may still bring a
// win, which no search foresees, so the pane claims nothing until the redeal is spent.
TEST_F(WinnablePaneTest, AGapsLossBeforeTheRedealIsNotCalledNotWinnable) {
    UseStandIn();
    StoreInteger("", ShowWinnableSetting, 1);
    StoreInteger("", GameIdSetting, GID_GAPS);
    verdict = Verdict::Lost;
    StartProgram();
    AnswerIn();
    EXPECT_EQ(PaneText(), "");
}

TEST_F(WinnablePaneTest, ShowsTheDotsWhileItSearchesAndAMoveCancelsTheSearch) {
    UseStandIn();
    StoreInteger("", ShowWinnableSetting, 1);
    hold = true;
    StartProgram();
    EXPECT_EQ(PaneText(), SearchingText);
    EXPECT_TRUE(SolFrame().Solver().Searching());
    // The window goes on taking the player's moves meanwhile.
    const std::uint16_t handBefore = Piles()[HandPile]->Count();
    const std::function<void()> interruptions[] = {
        [this] { ClickHand(); },
        [this] { Command(CM_UNDO); },
        [this] { Command(CM_NEW); },
    };
    int expected = 0;
    for (const auto& interrupt : interruptions) {
        interrupt();
        EXPECT_EQ(cancelled.load(), ++expected);
        // The new table is searched in its turn.
        EXPECT_EQ(PaneText(), SearchingText);
        EXPECT_TRUE(SolFrame().Solver().Searching());
    }
    EXPECT_EQ(Piles()[HandPile]->Count(), handBefore);
    hold = false;
    AnswerIn();
    EXPECT_EQ(PaneText(), WinnableText);
    EXPECT_TRUE(testing_::UnansweredModals().empty());
}

// Off, the pane's window goes, the bar is painted where it was, its search stops and moves
// start none.
TEST_F(WinnablePaneTest, SwitchedOffThePaneGoesAndNoSearchRuns) {
    // A line the click on the hand does not follow.
    line = {Move(Column7, 0, Column1)};
    UseStandIn();
    StoreInteger("", ShowWinnableSetting, 1);
    const HWND bar = [this] {
        StartProgram();
        return SolFrame().StatusBar->Handle;
    }();
    AnswerIn();
    ASSERT_NE(Pane(), nullptr);
    const HWND pane = Pane()->Handle();
    const RECT place = PlaceOf(pane);
    const POINT edge{place.left, place.top};
    const POINT bare{place.left - 20, place.top};
    EXPECT_NE(TablePixelAt(bar, edge), TablePixelAt(bar, bare));

    hold = true;
    ClickHand();
    EXPECT_TRUE(SolFrame().Solver().Searching());
    SwitchByMenu();
    EXPECT_EQ(ItemState() & MF_CHECKED, 0u);
    EXPECT_EQ(StoredInteger("", ShowWinnableSetting), 0);
    EXPECT_EQ(PaneText(), NoPane);
    EXPECT_FALSE(IsWindow(pane));
    EXPECT_FALSE(SolFrame().Solver().Searching());
    EXPECT_EQ(cancelled.load(), 1);
    EXPECT_EQ(TablePixelAt(bar, edge), TablePixelAt(bar, bare));
    const int before = searches.load();
    ClickHand();
    Command(CM_NEW);
    AnswerIn();
    EXPECT_EQ(searches.load(), before);
}

// The score box keeps its place and its text; the pane sits at the bar's right end, as far
// from it as the score box from the left end, and stays there when the window grows.
TEST_F(WinnablePaneTest, TheScoreBoxStaysAsItWasAndThePaneKeepsToTheRightEnd) {
    UseStandIn();
    StartProgram();
    ClickHand();
    const RECT scoreBefore = PlaceOf(SolFrame().ScoreBox->Handle);
    const std::string scoreText = Score();
    SwitchByMenu();
    AnswerIn();
    const RECT scoreAfter = PlaceOf(SolFrame().ScoreBox->Handle);
    EXPECT_TRUE(EqualRect(&scoreBefore, &scoreAfter));
    EXPECT_EQ(Score(), scoreText);
    EXPECT_EQ(scoreBefore.left, 11);
    ClickHand();
    EXPECT_EQ(Score(), scoreText);
    EXPECT_EQ(Score().rfind("Score: ", 0), 0u);

    const HWND bar = SolFrame().StatusBar->Handle;
    auto expectAtTheRightEnd = [&] {
        RECT barClient{};
        GetClientRect(bar, &barClient);
        const RECT pane = PlaceOf(Pane()->Handle());
        EXPECT_EQ(pane.right, barClient.right - WinnablePaneMargin);
        EXPECT_EQ(pane.right - pane.left, WinnablePaneWidth);
        EXPECT_EQ(pane.top, 4);
        EXPECT_EQ(pane.bottom - pane.top, BarTextBoxHeight);
        EXPECT_GT(pane.left, scoreAfter.right);
    };
    expectAtTheRightEnd();
    RECT frame{};
    GetWindowRect(Frame(), &frame);
    MoveWindow(Frame(), frame.left, frame.top, frame.right - frame.left + 200, frame.bottom - frame.top, TRUE);
    Settle();
    expectAtTheRightEnd();
}

// A line the hint found answers the pane, and the pane's line is the next hint's: one search.
TEST_F(WinnablePaneTest, TheHintAndThePaneShareOneSearch) {
    line = {Move(HandPile, 0, HandPile), Move(Column7, 0, Column1)};
    UseStandIn();
    StartProgram();
    PressHint();
    ASSERT_TRUE(SolFrame().View()->Mark.Shown());
    EXPECT_EQ(searches.load(), 1);
    SwitchByMenu();
    EXPECT_EQ(PaneText(), WinnableText);
    // The hinted move made: the rest of the line still wins.
    ClickHand();
    AnswerIn();
    EXPECT_EQ(PaneText(), WinnableText);
    EXPECT_EQ(searches.load(), 1);

    // The pane's search found the line: the hint shows its first move at once.
    Command(CM_NEW);
    AnswerIn();
    EXPECT_EQ(searches.load(), 2);
    PressHint();
    EXPECT_EQ(searches.load(), 2);
    EXPECT_EQ(SolFrame().Solver().MarkedMove()->from, HandPile);

    // A hint asked while the pane's search runs waits for that search.
    hold = true;
    Command(CM_NEW);
    EXPECT_EQ(PaneText(), SearchingText);
    testing_::PressKey('H');
    Settle();
    hold = false;
    AnswerIn();
    EXPECT_EQ(searches.load(), 3);
    EXPECT_TRUE(SolFrame().View()->Mark.Shown());
    EXPECT_EQ(PaneText(), WinnableText);
}

// The pane found the table lost: the hint searches only the tables Undo reaches.
TEST_F(WinnablePaneTest, AHintOnATableThePaneFoundLostSearchesOnlyWhatUndoReaches) {
    UseStandIn();
    StoreInteger("", ShowWinnableSetting, 1);
    StartProgram();
    ClickHand();
    // No search runs while the stand-in's answers are set.
    AnswerIn();
    watched = Game()->TableNow();
    verdict = Verdict::Lost;
    earlierVerdict = Verdict::Won;
    Command(CM_UNDO);
    Command(CM_REDO);
    AnswerIn();
    EXPECT_EQ(PaneText(), NotWinnableText);
    EXPECT_EQ(searchesOfWatched.load(), 1);
    SeenModal box;
    AnswerNextModal(box, IDCANCEL);
    PressHint();
    SolFrame().Solver().WaitForSearch();
    Settle();
    EXPECT_TRUE(box.Shows(NoLongerWinnableText(1)));
    EXPECT_EQ(searchesOfWatched.load(), 1);
    EXPECT_EQ(PaneText(), NotWinnableText);
}

// A deal drawn as winnable comes with its winning line: the pane says "Winnable" at once and
// the first hint marks the line's first move, no search run for either.
TEST_F(WinnablePaneTest, AWinnableDealDrawnIsWinnableAtOnceAndItsLineIsTheFirstHint) {
    UseStandIn();
    UseDealCardsSolver([](eGameId, std::uint16_t, const DealCards&, const SearchBudget&) {
        return Answer(Verdict::Won, {Move(Column7, 0, Column1), Move(HandPile, 0, HandPile)});
    });
    StoreInteger("", ShowWinnableSetting, 1);
    StoreInteger("", WinnableDealsSetting, 1);
    StartProgram();
    SolFrame().WaitForDraw();
    Settle();
    ASSERT_EQ(SolFrame().DealInPlayKind(), DealKind::Winnable);
    EXPECT_EQ(PaneText(), WinnableText);
    EXPECT_FALSE(SolFrame().Solver().Searching());
    PressHint();
    ASSERT_TRUE(SolFrame().Solver().MarkedMove());
    EXPECT_EQ(SolFrame().Solver().MarkedMove()->from, Column7);
    EXPECT_EQ(SolFrame().Solver().MarkedMove()->to, Column1);
    EXPECT_EQ(searches.load(), 0);
    UseDealCardsSolver(nullptr);
}

// With the real solver the drawn deal's line wins from the table as dealt: Finish, offered
// before any search of the table, plays it to the end.
TEST_F(WinnablePaneTest, TheLineADealWasDrawnWithWinsItsTable) {
    UseTableSolver([this](eGameId game, std::uint16_t variation, const TableState& table,
                          const SearchBudget& b) {
        ++searches;
        return RealAnswer(game, variation, table, b);
    });
    StoreInteger("", ShowWinnableSetting, 1);
    StoreInteger("", WinnableDealsSetting, 1);
    for (const eGameId game : {GID_GOLF, GID_KLONDIKE, GID_PYRAMID}) {
        StoreInteger("", GameIdSetting, game);
        searches = 0;
        StartModules();
        StartProgram();
        SolFrame().WaitForDraw();
        Settle();
        ASSERT_EQ(SolFrame().DealInPlayKind(), DealKind::Winnable) << int(game);
        EXPECT_EQ(PaneText(), WinnableText) << int(game);
        EXPECT_EQ(searches.load(), 0) << int(game);
        ASSERT_EQ(GameMenuState(CM_FINISH) & MF_GRAYED, 0u) << int(game);
        SeenModal won;
        AnswerNextModal(won);
        Command(CM_FINISH);
        EXPECT_TRUE(won.Shows("You won this game!")) << int(game);
        QuitProgram();
    }
}

// The real solver on Golf deals it wins and loses, and on a table the player lost.
TEST_F(WinnablePaneTest, TheRealSolverTellsAWonDealFromALostOne) {
    std::optional<std::uint64_t> won;
    std::optional<std::uint64_t> lost;
    SearchBudget budget;
    budget.seconds = 2;
    for (std::uint32_t seed = 1; seed < 200 && (!won || !lost); ++seed) {
        const Verdict v = SolveDeal(int(GID_GOLF), 0, seed, budget).verdict;
        if (v == Verdict::Won && !won) won = seed;
        if (v == Verdict::Lost && !lost) lost = seed;
    }
    ASSERT_TRUE(won && lost);
    UseTableSolver([this](eGameId game, std::uint16_t variation, const TableState& table, const SearchBudget& b) {
        ++searches;
        return RealAnswer(game, variation, table, b);
    });
    StoreInteger("", ShowWinnableSetting, 1);
    StoreInteger("", GameIdSetting, GID_GOLF);
    StartProgram();
    ChooseNextDeal(*won);
    Command(CM_NEW);
    AnswerIn();
    EXPECT_EQ(PaneText(), WinnableText);
    // The pane's line is the hint's.
    const int searched = searches.load();
    PressHint();
    EXPECT_TRUE(SolFrame().View()->Mark.Shown());
    EXPECT_EQ(searches.load(), searched);

    ChooseNextDeal(*lost);
    Command(CM_NEW);
    AnswerIn();
    EXPECT_EQ(PaneText(), NotWinnableText);
}

} // namespace
