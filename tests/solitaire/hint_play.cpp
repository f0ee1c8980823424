/*
 * Works the solitaire program by its settings, keys and mouse and answers its message boxes, so
 * that a test can play a chosen deal to its end. StartGame comes first: it starts the program and
 * sets the handler that turns `won` true once the winning text is seen. Deal clears that flag, and
 * PlayByHints then repeats Hint and MakeByMouse until it is set. SolverWinsDeal and WinnableSeeds
 * put their question straight to the solver and touch neither the program nor the flag.
 */
#include "hint_play.h"

#include "solitaire/deal_number.h"
#include "solitaire/deal_solver.h"
#include "solitaire/solver_play.h"
#include "solver/solve_game.h"
#include "table/table_pile.h"

namespace {

namespace testing_ = platform::testing;

constexpr const char* WonText = "You won this game!";
// More than any deal's winning line takes.
constexpr int MostMovesInADeal = 1000;

} // namespace

const HintGame* HintGameNamed(std::string_view name) {
    for (const HintGame& g : HintGames) {
        if (name == g.name) return &g;
    }
    return nullptr;
}

bool SolverWinsDeal(const HintGame& game, std::uint64_t seed, const SearchBudget& budget) {
    return SolveDeal(int(game.game), game.variation, seed, budget).verdict == Verdict::Won;
}

void HintPlay::StartGame(eGameId game, std::uint16_t variation) {
    // Stored before StartProgram, so that the program opens on this game and variation.
    StoreInteger("", GameIdSetting, game);
    StoreInteger(GameSection(game).c_str(), VariationSetting, variation);
    StartProgram();
    testing_::OnEveryModal([this](HWND modal) {
        seenTexts = testing_::ChildTexts(modal);
        for (const std::string& t : seenTexts) won = won || t == WonText;
        // A box with no OK button is sent a cancel instead, as one left open would hold up the
        // test.
        if (!testing_::PressButton(modal, IDOK)) {
            SendMessage(modal, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        }
    });
}

void HintPlay::TearDown() {
    // The handler holds `this`, so it must go before the fixture does.
    testing_::OnEveryModal(nullptr);
    SolitaireTest::TearDown();
    // Once the program, and with it any search, has gone.
    UseTableSolver(nullptr);
}

void HintPlay::Deal(std::uint64_t number) {
    ChooseNextDeal(number);
    Command(CM_NEW);
    won = false;
}

std::optional<SolverMove> HintPlay::Hint() {
    testing_::PressKey('H');
    // The key press has to be handled before there is a search to wait for; the second Settle lets
    // the program take in the answer.
    Settle();
    SolFrame().Solver().WaitForSearch();
    Settle();
    return SolFrame().Solver().MarkedMove();
}

void HintPlay::MakeByMouse(const SolverMove& move) {
    const std::vector<GenPileOfCards*> piles = Game()->Piles();
    ASSERT_LT(move.from, piles.size());
    ASSERT_LT(move.to, piles.size());
    GenPileOfCards& from = *piles[move.from];
    testing_::AdvanceClock(GestureGapMs);
    if (move.from == move.to) {
        const POINT at = DropPoint(from);
        testing_::Click(Table(), at.x, at.y);
    } else {
        // Index 0 names the top card.
        const std::uint16_t card = move.fromIndex == 0 ? from.Count() : move.fromIndex;
        testing_::Drag(Table(), Visible(from, card), DropPoint(*piles[move.to]));
    }
    Settle();
}

int HintPlay::PlayByHints(const char* name, std::uint64_t seed) {
    Deal(seed);
    int step = 0;
    for (; step < MostMovesInADeal && !won; ++step) {
        const std::optional<SolverMove> move = Hint();
        if (!move) {
            ADD_FAILURE() << name << " seed " << seed << " step " << step << ": the hint showed no move";
            return step;
        }
        MakeByMouse(*move);
        // A failed ASSERT in MakeByMouse leaves only that function, so the loop has to stop
        // itself.
        if (::testing::Test::HasFatalFailure()) return step;
    }
    EXPECT_TRUE(won) << name << " seed " << seed;
    return step;
}

std::vector<std::uint32_t> HintPlay::WinnableSeeds(eGameId game, std::uint16_t variation, int count,
                                                   std::uint32_t first) {
    std::vector<std::uint32_t> seeds;
    SearchBudget budget;
    budget.seconds = 2;
    const HintGame of{"", game, variation};
    // Tries at most 2000 seeds, so the list can come back shorter than `count`; callers that need
    // them all check its size.
    for (std::uint32_t seed = first; int(seeds.size()) < count && seed < first + 2000; ++seed) {
        if (SolverWinsDeal(of, seed, budget)) seeds.push_back(seed);
    }
    return seeds;
}
