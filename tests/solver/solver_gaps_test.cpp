// The Gaps solver against a plain search of every move (reference_gaps.cpp), on layouts taken
// from deals by a few hundred random moves and small enough for the plain search: the stubborn
// moves and the dead-end tests must never lose a win. And the guess an undecided search gives.
#include <gtest/gtest.h>

#include <random>

#include "reference_search.h"
#include "solver/gaps_solver.h"
#include "solver/seeded_deck.h"

namespace {

// `moves` moves picked at random (fewer if it blocks first).
void PlayAtRandom(GapsPosition& p, int moves, std::mt19937& random) {
    for (int played = 0; played < moves; ++played) {
        std::vector<std::pair<int, int>> allowed;
        for (int to = 0; to < GapsCells; ++to) {
            if (p.cells[std::size_t(to)] != NO_CARD) continue;
            const bool first = IsFirstColumn(std::int16_t(to + 1));
            const TCard left = first ? NO_CARD : p.cells[std::size_t(to - 1)];
            for (int from = 0; from < GapsCells; ++from) {
                if (FollowsInRow(p.cells[std::size_t(from)], first, left)) allowed.push_back({from, to});
            }
        }
        if (allowed.empty()) break;
        const auto [from, to] = allowed[random() % allowed.size()];
        std::swap(p.cells[std::size_t(from)], p.cells[std::size_t(to)]);
    }
}

// A won layout taken back by `moves` moves picked at random (fewer if none is left): a card that follows in its row
// goes back into any gap, so the layout can be won again by playing them forward.
void TakeBackAtRandom(GapsPosition& p, int moves, std::mt19937& random) {
    for (int done = 0; done < moves; ++done) {
        std::vector<std::pair<int, int>> allowed;
        for (int at = 0; at < GapsCells; ++at) {
            const bool first = IsFirstColumn(std::int16_t(at + 1));
            if (!FollowsInRow(p.cells[std::size_t(at)], first, first ? NO_CARD : p.cells[std::size_t(at - 1)]))
                continue;
            for (int gap = 0; gap < GapsCells; ++gap) {
                if (p.cells[std::size_t(gap)] == NO_CARD) allowed.push_back({at, gap});
            }
        }
        if (allowed.empty()) break;
        const auto [at, gap] = allowed[random() % allowed.size()];
        std::swap(p.cells[std::size_t(at)], p.cells[std::size_t(gap)]);
    }
}

// The layouts compared for a seed: its deal after a few random moves, and won layouts taken
// back a few moves and then played forward at random (which may lose them).
std::vector<GapsPosition> Layouts(std::uint32_t seed) {
    std::vector<GapsPosition> layouts;
    std::mt19937 random(seed);
    for (int moves : {25, 50, 100}) {
        GapsPosition p = GapsPosition::FromDeck(SeededDeck(seed));
        p.redealsLeft = 0;
        PlayAtRandom(p, moves, random);
        layouts.push_back(p);
    }
    for (int back : {10, 20, 40}) {
        GapsPosition p;
        p.redealsLeft = 0;
        for (int cell = 0; cell < GapsCells; ++cell) {
            const int column = cell % GapsColumns;
            p.cells[std::size_t(cell)] =
                column == GapsColumns - 1 ? NO_CARD : MakeCard(TPip(column + 1), TSuit(cell / GapsColumns));
        }
        TakeBackAtRandom(p, back, random);
        layouts.push_back(p);
        PlayAtRandom(p, back / 3, random);
        layouts.push_back(p);
    }
    return layouts;
}

// The sanitizer build is a debug build, many times slower: it compares a fifth of the seeds.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::uint32_t SeedsPerPart = 6;
#else
constexpr std::uint32_t SeedsPerPart = 30;
#endif
constexpr std::size_t PlainLayouts = 60000;

class GapsAgainstPlainSearch : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(GapsAgainstPlainSearch, EveryLayoutSmallEnoughHasTheSameAnswer) {
    int won = 0, lost = 0;
    for (std::uint32_t seed = GetParam() * SeedsPerPart + 1; seed <= (GetParam() + 1) * SeedsPerPart; ++seed) {
        for (const GapsPosition& p : Layouts(seed)) {
            const PlainAnswer plain =
                PlainGapsSearch(std::vector<TCard>(p.cells.begin(), p.cells.end()), PlainLayouts);
            if (plain == PlainAnswer::TooBig) continue;
            // The answers are compared, not the speed: time enough for a loaded machine.
            SearchBudget budget;
            budget.seconds = 60;
            const Verdict solver = SolveGaps(p, budget).verdict;
            EXPECT_EQ(solver, plain == PlainAnswer::Won ? Verdict::Won : Verdict::Lost)
                << "seed " << seed;
            won += plain == PlainAnswer::Won;
            lost += plain == PlainAnswer::Lost;
        }
    }
    std::printf("compared %d won and %d lost layouts\n", won, lost);
    // Both answers are compared in every part.
    EXPECT_GT(won, 0);
    EXPECT_GT(lost, 0);
}
INSTANTIATE_TEST_SUITE_P(Seeds, GapsAgainstPlainSearch, ::testing::Range(0u, 4u));

// Out of budget, the search still names the move it was on: one of the layout's moves.
TEST(GapsSolver, AnUndecidedSearchGuessesAMoveOfTheLayout) {
    const GapsPosition p = GapsPosition::FromDeck(SeededDeck(2));
    SearchBudget budget;
    budget.memoryBytes = 1 << 20;
    const SearchAnswer a = SolveGaps(p, budget);
    ASSERT_EQ(a.verdict, Verdict::Undecided);
    ASSERT_EQ(a.guess.size(), 1u);
    const SolverMove& m = a.guess[0];
    const bool first = IsFirstColumn(std::int16_t(m.to + 1));
    ASSERT_LT(m.from, GapsCells);
    ASSERT_LT(m.to, GapsCells);
    EXPECT_EQ(p.cells[m.to], NO_CARD);
    EXPECT_TRUE(FollowsInRow(p.cells[m.from], first, first ? NO_CARD : p.cells[std::size_t(m.to - 1)]));
    EXPECT_FALSE(a.guess[0].text.empty());
}

} // namespace
