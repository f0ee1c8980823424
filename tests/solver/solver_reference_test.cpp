// The solvers' answers against the plain searches, seed by seed. The plain searches take a
// tenth to a third of a second a deal, so the figures' run compares ten thousand seeds of each
// game (solver_agreement); here 200 of Golf and 32 of Pyramid, in parts that run side by side.
#include <gtest/gtest.h>

#include <string>

#include "reference_search.h"
#include "solver/golf_solver.h"
#include "solver/pyramid_solver.h"
#include "solver/seeded_deck.h"

namespace {

constexpr std::uint32_t GolfSeedsPerPart = 25;
constexpr std::uint32_t PyramidSeedsPerPart = 2;

Verdict Plain(PlainAnswer a) { return a == PlainAnswer::Won ? Verdict::Won : Verdict::Lost; }

class GolfAgainstPlainSearch : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(GolfAgainstPlainSearch, EverySeedHasTheSameAnswer) {
    for (std::uint32_t seed = GetParam() * GolfSeedsPerPart + 1; seed <= (GetParam() + 1) * GolfSeedsPerPart; ++seed) {
        const std::vector<TCard> deck = SeededDeck(seed);
        EXPECT_EQ(SolveGolf(GolfPosition::FromDeck(deck), {}).verdict, Plain(PlainGolfSearch(deck))) << "seed " << seed;
    }
}
INSTANTIATE_TEST_SUITE_P(Seeds, GolfAgainstPlainSearch, ::testing::Range(0u, 8u));

class PyramidAgainstPlainSearch : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(PyramidAgainstPlainSearch, EverySeedHasTheSameAnswer) {
    for (std::uint32_t seed = GetParam() * PyramidSeedsPerPart + 1; seed <= (GetParam() + 1) * PyramidSeedsPerPart;
         ++seed) {
        const std::vector<TCard> deck = SeededDeck(seed);
        EXPECT_EQ(SolvePyramid(PyramidPosition::FromDeck(deck), {}).verdict, Plain(PlainPyramidSearch(deck)))
            << "seed " << seed;
    }
}
INSTANTIATE_TEST_SUITE_P(Seeds, PyramidAgainstPlainSearch, ::testing::Range(0u, 16u));

} // namespace
