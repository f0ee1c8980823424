// The solvers see the deal the game lays out: a seed's deck as the program deals it when
// started with PELLIX_SEED, a running game's piles as undo keeps them, and Pyramid's places as
// the game finds them covered on the table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "games/fixed_seed.h"
#include "games/gaps/gaps.h"
#include "games/golf/golf.h"
#include "games/pyramid/pyramid.h"
#include "solitaire/table_state.h"
#include "solitaire_test_support.h"
#include "solver/gaps_solver.h"
#include "solver/golf_solver.h"
#include "solver/pyramid_solver.h"
#include "solver/seeded_deck.h"

namespace {

constexpr int AboutCloseButton = 1;

struct SeedCase {
    std::string name;
    eGameId game;
    std::uint32_t seed;
};

class SolverDealTest : public SolitaireTest, public ::testing::WithParamInterface<SeedCase> {
protected:
    // As the program starts: the application made, PELLIX_SEED read, then the first deal.
    void StartWithSeed(eGameId game, std::uint32_t seed) {
        StoreInteger("", GameIdSetting, game);
        platform::testing::OnNextModal(
            [](HWND about) { platform::testing::PressButton(about, AboutCloseButton); });
        app = MakeApplication<TSolApp>();
        ASSERT_NE(app->SolFrame(), nullptr);
        setenv("PELLIX_SEED", std::to_string(seed).c_str(), 1);
        SeedFromEnvironment();
        unsetenv("PELLIX_SEED");
        Settle();
        ASSERT_NE(Game(), nullptr);
    }
};

TEST_P(SolverDealTest, TheSeedsDeckIsTheGamesFirstDealAndItsPilesSayTheSame) {
    const SeedCase& c = GetParam();
    StartWithSeed(c.game, c.seed);
    TableState table = SaveTablePiles(Game()->Piles());
    const std::vector<TCard> deck = SeededDeck(c.seed);
    switch (c.game) {
    case GID_GOLF: {
        const auto shown = GolfPosition::FromTable(table);
        ASSERT_TRUE(shown);
        EXPECT_EQ(*shown, GolfPosition::FromDeck(deck));
        break;
    }
    case GID_PYRAMID: {
        const auto shown = PyramidPosition::FromTable(table);
        ASSERT_TRUE(shown);
        EXPECT_EQ(*shown, PyramidPosition::FromDeck(deck));
        break;
    }
    case GID_GAPS: {
        auto* gaps = dynamic_cast<GapsGame*>(Game());
        ASSERT_NE(gaps, nullptr);
        table.game = gaps->SavedPlayState();
        const auto shown = GapsPosition::FromTable(table);
        ASSERT_TRUE(shown);
        EXPECT_EQ(*shown, GapsPosition::FromDeck(deck));
        EXPECT_EQ(shown->redealsLeft, 1);
        break;
    }
    default: FAIL();
    }
}

INSTANTIATE_TEST_SUITE_P(Games, SolverDealTest,
                         ::testing::Values(SeedCase{"Golf1", GID_GOLF, 1}, SeedCase{"Golf77", GID_GOLF, 77},
                                           SeedCase{"Pyramid5", GID_PYRAMID, 5},
                                           SeedCase{"Pyramid4000000000", GID_PYRAMID, 4000000000u},
                                           SeedCase{"Gaps2", GID_GAPS, 2}, SeedCase{"Gaps31", GID_GAPS, 31}),
                         [](const auto& info) { return info.param.name; });

// The game finds a place covered by looking at which later piles overlap it on the table; the
// solver asks the rule. Both agree on every place for many sets of emptied places.
TEST_F(SolitaireTest, PyramidPlacesAreCoveredOnTheTableAsTheRuleSays) {
    StoreInteger("", GameIdSetting, GID_PYRAMID);
    StartProgram();
    auto* pyramid = dynamic_cast<PyramidGame*>(Game());
    ASSERT_NE(pyramid, nullptr);
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        std::vector<bool> holds(PyramidPlaces + 1);
        for (std::int16_t place = 1; place <= PyramidPlaces; ++place) {
            holds[std::size_t(place)] = random() % 3 != 0;
            PyramidTabPile& pile = pyramid->Place(place);
            pile.Cards->Empty();
            if (holds[std::size_t(place)]) pile.Cards->Add(TurnedFaceUp(MakeCard(1, 0)));
        }
        for (std::int16_t place = 1; place <= PyramidPlaces; ++place) {
            bool covered = false;
            for (std::int16_t over : PlacesCovering(place)) covered = covered || (over != 0 && holds[std::size_t(over)]);
            EXPECT_EQ(pyramid->Place(place).IsCovered(), covered) << "place " << place << ", round " << round;
        }
    }
}

} // namespace
