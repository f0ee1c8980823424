// On the same deals, Deal Singles wins whatever Klondike or the Standard game wins: its hand
// reaches every card at any time, any face-up card starts a run, and the rest is alike.
#include <gtest/gtest.h>

#include "solver/solve_game.h"
#include "solver_test_scale.h"

namespace {

TEST(KlondikeInclusionTest, DealSinglesWinsWhatTheOthersWin) {
    // Memory budgets rather than time ones, so the same deals are decided on any machine.
    SearchBudget quick;
    quick.memoryBytes = std::size_t(4) << 20;
    SearchBudget longer;
    longer.memoryBytes = std::size_t(16) << 20;
    int confirmed = 0;
    for (std::uint32_t seed = 1; seed <= DealsToTry(80); ++seed) {
        const SearchAnswer klondike = SolveDeal(solver_games::Klondike, 0, seed, quick);
        const SearchAnswer standard = SolveDeal(solver_games::Standard, 0, seed, quick);
        if (klondike.verdict != Verdict::Won && standard.verdict != Verdict::Won) continue;
        const SearchAnswer singles = SolveDeal(solver_games::Standard, 1, seed, longer);
        EXPECT_NE(singles.verdict, Verdict::Lost) << "seed " << seed;
        confirmed += singles.verdict == Verdict::Won;
    }
    EXPECT_GE(confirmed, int(FewestFound(40)));
}

} // namespace
