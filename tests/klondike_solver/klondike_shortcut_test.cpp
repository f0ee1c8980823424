// The search's reductions (cards played up by themselves, cards never taken back down, spaces
// and columns taken as interchangeable, the talon's clicks folded into its plays) change no
// answer: on the same deals, a search that tries every move says the same.
#include <gtest/gtest.h>

#include "solver/klondike_solver.h"
#include "solver/seeded_deck.h"
#include "solver_test_scale.h"

namespace {

void ExpectSameAnswers(KlondikeRules rules, std::uint32_t deals, int fewestLost) {
    SearchBudget budget;
    budget.memoryBytes = std::size_t(24) << 20;
    int agreed = 0;
    int lost = 0;
    for (std::uint32_t seed = 1; seed <= DealsToTry(deals); ++seed) {
        const KlondikePosition deal = DealKlondike(rules, SeededDeck(seed));
        const SearchAnswer every = SolveKlondikeEveryMove(deal, budget);
        if (every.verdict == Verdict::Undecided) continue;
        const SearchAnswer reduced = SolveKlondike(deal, budget);
        EXPECT_EQ(reduced.verdict, every.verdict) << "seed " << seed;
        // A loss is proved by searching everything: the reductions must leave less to search.
        if (every.verdict == Verdict::Lost) {
            EXPECT_LE(reduced.states, every.states) << "seed " << seed;
        }
        ++agreed;
        lost += every.verdict == Verdict::Lost;
    }
    // The sanitizers' few deals may hold no loss the slower search can prove.
    if (!SanitizedBuild) {
        EXPECT_GE(lost, fewestLost);
    }
    EXPECT_GT(agreed, 0);
}

// Deals won only by turning the hand to an Ace, which flies up, before any card of the hand
// is played: the search once had no such move and called them lost.
TEST(KlondikeShortcutTest, TurningTheHandToAnAceIsAMove) {
    SearchBudget budget;
    budget.memoryBytes = std::size_t(24) << 20;
    for (std::uint32_t seed : {207u, 237u, 334u, 390u}) {
        const KlondikePosition deal = DealKlondike(KlondikeRules::Klondike, SeededDeck(seed));
        EXPECT_EQ(SolveKlondike(deal, budget).verdict, Verdict::Won) << "seed " << seed;
    }
}

TEST(KlondikeShortcutTest, KlondikeAnswersStand) { ExpectSameAnswers(KlondikeRules::Klondike, 25, 7); }
TEST(KlondikeShortcutTest, StandardAnswersStand) { ExpectSameAnswers(KlondikeRules::Standard, 30, 3); }
TEST(KlondikeShortcutTest, DealSinglesAnswersStand) { ExpectSameAnswers(KlondikeRules::DealSingles, 30, 0); }

} // namespace
