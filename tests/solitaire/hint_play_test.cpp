// Hint and Finish with the real solver, played by mouse through the program's own loop:
// following the hints alone wins winnable deals of every game; on a lost table the box names
// the undos the solver finds from each earlier table and its button takes them back; Finish
// wins from the middle of a deal and stops at a click.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "games/golf/golf.h"
#include "hint_play.h"
#include "solitaire/deal_solver.h"
#include "solitaire/solver_play.h"
#include "solver/solve_position.h"

namespace {

namespace testing_ = platform::testing;

// The sanitizer build is a debug build, where each search takes many times longer.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool SanitizedBuild = true;
#else
constexpr bool SanitizedBuild = false;
#endif
int DealsToPlay(int deals) { return SanitizedBuild ? 1 : deals; }

struct GameCase {
    const char* name;
    eGameId game;
    std::uint16_t variation;
    int deals;
};

class HintsWin : public HintPlay, public ::testing::WithParamInterface<GameCase> {};

TEST_P(HintsWin, FollowingTheHintsAloneWinsWinnableDeals) {
    const GameCase& c = GetParam();
    StartGame(c.game, c.variation);
    const std::vector<std::uint32_t> seeds = WinnableSeeds(c.game, c.variation, DealsToPlay(c.deals));
    ASSERT_EQ(int(seeds.size()), DealsToPlay(c.deals));
    for (std::uint32_t seed : seeds) PlayByHints(c.name, seed);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, HintsWin,
                         ::testing::Values(GameCase{"Standard", GID_STANDARD, 0, 4},
                                           GameCase{"DealSingles", GID_STANDARD, 1, 3},
                                           GameCase{"Klondike", GID_KLONDIKE, 0, 4},
                                           GameCase{"Pyramid", GID_PYRAMID, 0, 4},
                                           GameCase{"Golf", GID_GOLF, 0, 4},
                                           GameCase{"Gaps", GID_GAPS, 0, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Golf's hand turned until the table is lost: the box names the undos to the nearest earlier
// table the solver wins, and its button goes back there.
TEST_F(HintPlay, OnALostTableTheBoxNamesTheUndosTheSolverFinds) {
    StartGame(GID_GOLF, 0);
    SearchBudget budget;
    budget.seconds = 2;
    bool checked = false;
    for (std::uint32_t seed : WinnableSeeds(GID_GOLF, 0, 10)) {
        Deal(seed);
        auto* golf = dynamic_cast<GolfGame*>(Game());
        ASSERT_NE(golf, nullptr);
        for (int turn = 0; turn < 20 && !golf->Hand->IsEmpty(); ++turn) {
            testing_::AdvanceClock(GestureGapMs);
            const POINT at = DropPoint(*golf->Hand);
            testing_::Click(Table(), at.x, at.y);
            Settle();
            if (SolveTable(GID_GOLF, 0, Game()->TableNow(), budget).verdict == Verdict::Lost) break;
        }
        if (SolveTable(GID_GOLF, 0, Game()->TableNow(), budget).verdict != Verdict::Lost) continue;
        const std::vector<TableState> earlier = Game()->TablesUndoReaches();
        std::size_t undos = 0;
        for (std::size_t i = 0; i < earlier.size() && !undos; ++i) {
            if (SolveTable(GID_GOLF, 0, earlier[i], budget).verdict == Verdict::Won) undos = i + 1;
        }
        ASSERT_GT(undos, 0u);
        testing_::OnEveryModal(nullptr);
        SeenModal box;
        AnswerNextModal(box, UndoToWinnableButton);
        Hint();
        EXPECT_TRUE(box.Shows(NoLongerWinnableText(undos))) << "seed " << seed;
        EXPECT_EQ(Game()->TableNow(), earlier[undos - 1]);
        checked = true;
        break;
    }
    EXPECT_TRUE(checked);
}

TEST_F(HintPlay, FinishWinsFromTheMiddleOfADealAndStopsAtAClick) {
    StartGame(GID_KLONDIKE, 0);
    const std::vector<std::uint32_t> seeds = WinnableSeeds(GID_KLONDIKE, 0, 2);
    ASSERT_EQ(seeds.size(), 2u);
    Deal(seeds[0]);
    for (int step = 0; step < 5; ++step) {
        const std::optional<SolverMove> move = Hint();
        ASSERT_TRUE(move);
        MakeByMouse(*move);
    }
    ASSERT_TRUE(Hint());
    Command(CM_FINISH);
    EXPECT_TRUE(won);

    // A click already waiting stops it after its first move; Undo takes that one move back.
    Deal(seeds[1]);
    ASSERT_TRUE(Hint());
    const TableState hinted = Game()->TableNow();
    RECT client{};
    GetClientRect(Table(), &client);
    testing_::Click(Table(), client.right - 5, client.bottom - 5);
    Command(CM_FINISH);
    EXPECT_FALSE(won);
    EXPECT_NE(Game()->TableNow(), hinted);
    Command(CM_UNDO);
    EXPECT_EQ(Game()->TableNow(), hinted);
}

// With the winnable pane on, a winnable deal is searched once: the pane's line is the first
// hint's, and each hinted move made leaves the pane saying "Winnable" with no new search, to
// the win.
TEST_F(HintPlay, ThePaneAndTheHintsFollowOneSearchToTheWin) {
    // Outlives a search still running when an assertion ends the test early.
    static std::atomic<int> searches{0};
    UseTableSolver([](eGameId game, std::uint16_t variation, const TableState& table,
                               const SearchBudget& budget) {
        ++searches;
        std::vector<std::vector<TCard>> piles;
        for (const PileState& pile : table.piles) piles.push_back(pile.cards);
        return SolvePosition(int(game), variation, piles, table.game, budget);
    });
    StoreInteger("", ShowWinnableSetting, 1);
    for (const eGameId game : {GID_GOLF, GID_PYRAMID}) {
        StartGame(game, 0);
        for (std::uint32_t seed : WinnableSeeds(game, 0, DealsToPlay(2))) {
            Deal(seed);
            SolFrame().Solver().WaitForSearch();
            Settle();
            searches = 0;
            ASSERT_EQ(SolFrame().WinnableBox->Text(), WinnableText);
            for (int step = 0; step < 1000 && !won; ++step) {
                const std::optional<SolverMove> move = Hint();
                ASSERT_TRUE(move) << int(game) << " seed " << seed << " step " << step;
                MakeByMouse(*move);
                if (!won) {
                    EXPECT_EQ(SolFrame().WinnableBox->Text(), WinnableText) << "step " << step;
                }
            }
            EXPECT_TRUE(won) << int(game) << " seed " << seed;
            // Beyond the line: the won table and the deal that follows its announcement.
            EXPECT_LE(searches.load(), 2) << int(game) << " seed " << seed;
        }
        QuitProgram();
    }
}

} // namespace
