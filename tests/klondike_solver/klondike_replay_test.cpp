// Every win the solver finds plays on the game's own piles, by the player's mouse on the
// headless program, to "You won this game!".
#include <gtest/gtest.h>

#include "solver/solve_game.h"
#include "solver_test_scale.h"
#include "tools/pellix_solve/win_replay.h"

namespace {

void ExpectWinsReplay(int game, int variation, std::uint32_t first, std::uint32_t deals,
                      std::uint32_t fewestWins) {
    // A memory budget rather than a time one, so the same deals are decided on any machine.
    SearchBudget budget;
    budget.memoryBytes = std::size_t(4) << 20;
    std::uint32_t won = 0;
    for (std::uint32_t seed = first; seed < first + DealsToTry(deals); ++seed) {
        const SearchAnswer answer = SolveDeal(game, variation, seed, budget);
        if (answer.verdict != Verdict::Won) continue;
        ++won;
        EXPECT_EQ(ReplayWin(game, variation, seed, answer.moves), "") << "seed " << seed;
    }
    EXPECT_GE(won, FewestFound(fewestWins));
}

TEST(KlondikeReplayTest, KlondikeWinsReplay) { ExpectWinsReplay(solver_games::Klondike, 0, 1, 100, 10); }

TEST(KlondikeReplayTest, StandardWinsReplay) { ExpectWinsReplay(solver_games::Standard, 0, 1, 80, 46); }

TEST(KlondikeReplayTest, DealSinglesWinsReplay) {
    ExpectWinsReplay(solver_games::Standard, 1, 1, 80, 63);
}

} // namespace
