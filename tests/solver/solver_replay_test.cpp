// Every win the solvers find is played through the real program, by mouse on the table, from
// the seed's deal to "You won this game!".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "games/pyramid/pyramid.h"
#include "presentation/card_images.h"
#include "solitaire/table_state.h"
#include "solitaire_test_support.h"
#include "solver/seeded_deck.h"
#include "solver/solve_game.h"

namespace {

struct ReplayCase {
    std::string name;
    eGameId game;
    std::uint32_t firstSeed;
    std::uint32_t seeds;
    // Gaps deals are searched within a small table, not a time, so that a slower build finds
    // the same wins.
    std::size_t budgetBytes = std::size_t(1) << 30;
};

class SolverReplayTest : public SolitaireTest, public ::testing::WithParamInterface<ReplayCase> {
protected:
    // Where the player takes hold of a pile's top card, or drops onto it: on a pyramid place,
    // the strip of its card that the row below leaves in sight.
    POINT Spot(GenPileOfCards& pile) {
        if (auto* pyramid = dynamic_cast<PyramidGame*>(Game())) {
            if (auto* place = dynamic_cast<PyramidTabPile*>(&pile)) {
                const std::int32_t rowStep = pyramid->Place(2).Y - pyramid->Place(1).Y;
                return POINT{place->X + CardWidth() / 2, place->Y + rowStep / 2};
            }
        }
        return CardCentre(pile, std::uint16_t(std::max<std::uint16_t>(pile.Count(), 1)));
    }

    // A click on the pile when the move starts and ends there, otherwise a drag; apart in
    // time from the last, so two presses never make a double click.
    void Play(const SolverMove& move) {
        const std::vector<GenPileOfCards*> piles = Game()->Piles();
        ASSERT_LT(move.from, piles.size());
        ASSERT_LT(move.to, piles.size());
        platform::testing::AdvanceClock(1000);
        const POINT from = Spot(*piles[move.from]);
        if (move.from == move.to) {
            platform::testing::Click(Table(), from.x, from.y);
        } else {
            platform::testing::Drag(Table(), from, Spot(*piles[move.to]));
        }
        Settle();
    }
};

TEST_P(SolverReplayTest, EveryWinPlaysOutInTheProgram) {
    const ReplayCase& c = GetParam();
    StoreInteger("", GameIdSetting, c.game);
    StartProgram();
    SearchBudget budget;
    budget.seconds = 600;
    budget.memoryBytes = c.budgetBytes;
    int wins = 0;
    for (std::uint32_t seed = c.firstSeed; seed < c.firstSeed + c.seeds; ++seed) {
        const SearchAnswer answer = SolveDeal(c.game, 0, seed, budget);
        if (answer.verdict != Verdict::Won) continue;
        ++wins;
        StackNextDeck(SeededDeck(seed));
        Command(CM_NEW);
        SeenModal won;
        AnswerNextModal(won);
        for (std::size_t i = 0; i < answer.moves.size(); ++i) {
            ASSERT_TRUE(won.caption.empty()) << "seed " << seed << ": over before move " << i + 1;
            const TableState before = SaveTablePiles(Game()->Piles());
            Play(answer.moves[i]);
            ASSERT_FALSE(SaveTablePiles(Game()->Piles()) == before)
                << "seed " << seed << ", move " << i + 1 << " changed nothing: " << answer.moves[i].text;
        }
        ASSERT_TRUE(won.Shows("You won this game!")) << "seed " << seed;
    }
    // Each part holds wins to play.
    EXPECT_GT(wins, 0);
}

using SolverGuessTest = SolverReplayTest;

// A search that runs out of room still names a move to try, and the program takes it.
TEST_F(SolverGuessTest, AnUndecidedPyramidDealGuessesAMoveThatCanBeMade) {
    std::uint32_t seed = 1;
    SearchAnswer whole;
    // The first deal that needs more positions than a small table holds.
    while ((whole = SolveDeal(GID_PYRAMID, 0, seed, {})).states < 5000) ++seed;
    EXPECT_TRUE(whole.guess.empty()) << "a decided answer needs no guess";
    SearchBudget small;
    small.memoryBytes = 16 * 1024;
    const SearchAnswer cut = SolveDeal(GID_PYRAMID, 0, seed, small);
    ASSERT_EQ(cut.verdict, Verdict::Undecided);
    EXPECT_TRUE(cut.moves.empty());
    ASSERT_FALSE(cut.guess.empty());
    StoreInteger("", GameIdSetting, GID_PYRAMID);
    StartProgram();
    StackNextDeck(SeededDeck(seed));
    Command(CM_NEW);
    for (const SolverMove& move : cut.guess) {
        const TableState before = SaveTablePiles(Game()->Piles());
        Play(move);
        EXPECT_FALSE(SaveTablePiles(Game()->Piles()) == before) << "seed " << seed << ": " << move.text;
    }
}

std::vector<ReplayCase> Parts(const std::string& name, eGameId game, std::uint32_t parts,
                              std::uint32_t seedsEach, std::size_t budgetBytes = std::size_t(1) << 30) {
    std::vector<ReplayCase> cases;
    for (std::uint32_t p = 0; p < parts; ++p)
        cases.push_back({name + std::to_string(p + 1), game, 1 + p * seedsEach, seedsEach, budgetBytes});
    return cases;
}

// 268 Golf wins and 248 Pyramid wins; of Gaps, the 35 of the first 200 seeds won within a
// 3 MB store.
INSTANTIATE_TEST_SUITE_P(Golf, SolverReplayTest, ::testing::ValuesIn(Parts("Golf", GID_GOLF, 8, 125)),
                         [](const auto& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(Pyramid, SolverReplayTest, ::testing::ValuesIn(Parts("Pyramid", GID_PYRAMID, 16, 100)),
                         [](const auto& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(Gaps, SolverReplayTest,
                         ::testing::ValuesIn(Parts("Gaps", GID_GAPS, 4, 50, std::size_t(3) << 20)),
                         [](const auto& info) { return info.param.name; });

} // namespace
