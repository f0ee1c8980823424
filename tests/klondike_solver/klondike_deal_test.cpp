// The solver's deal from a seed is the game's first deal under PELLIX_SEED, card for card and
// face for face, and the game's table read back is the same position.
#include <gtest/gtest.h>

#include "cards/random.h"
#include "rules/klondike_rules.h"
#include "solitaire/game_catalogue.h"
#include "solitaire/solitaire_app.h"
#include "solitaire/table_state.h"
#include "solitaire_test_support.h"
#include "solver/klondike_solver.h"
#include "solver/seeded_deck.h"
#include "solver/solve_game.h"

static_assert(solver_games::Standard == GID_STANDARD && solver_games::Klondike == GID_KLONDIKE &&
              solver_games::Pyramid == GID_PYRAMID && solver_games::Golf == GID_GOLF &&
              solver_games::Gaps == GID_GAPS);

namespace {

struct DealCase {
    eGameId game;
    std::uint16_t variation;
    KlondikeRules rules;
    std::uint32_t seed;
};

class KlondikeDealTest : public SolitaireTest {
protected:
    // As the program starts under PELLIX_SEED: seeded after the start, before the first deal.
    void StartSeeded(const DealCase& c) {
        StoreInteger("", GameIdSetting, c.game);
        StoreInteger(GameSection(c.game).c_str(), VariationSetting, c.variation);
        platform::testing::OnNextModal(
            [](HWND about) { platform::testing::PressButton(about, 1); });
        app = MakeApplication<TSolApp>();
        SeedRandom(c.seed);
        Settle();
    }
    std::vector<std::vector<TCard>> TableCards() const {
        std::vector<std::vector<TCard>> piles;
        for (const PileState& pile : SaveTablePiles(Game()->Piles()).piles) piles.push_back(pile.cards);
        return piles;
    }
};

TEST_F(KlondikeDealTest, SeedGivesTheGamesFirstDeal) {
    const DealCase cases[] = {
        {GID_KLONDIKE, 0, KlondikeRules::Klondike, 1},
        // An Ace turned up in the deal, gone to the last foundation.
        {GID_KLONDIKE, 0, KlondikeRules::Klondike, 3},
        {GID_KLONDIKE, 0, KlondikeRules::Klondike, 4242},
        {GID_STANDARD, 0, KlondikeRules::Standard, 7},
        {GID_STANDARD, DealSinglesVariation, KlondikeRules::DealSingles, 4000000000u},
    };
    for (const DealCase& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        StartSeeded(c);
        const KlondikePosition dealt = DealKlondike(c.rules, SeededDeck(c.seed));
        KlondikePosition table;
        std::string error;
        ASSERT_TRUE(KlondikePositionFromPiles(c.rules, TableCards(), table, error)) << error;
        EXPECT_EQ(table.columns, dealt.columns);
        EXPECT_EQ(table.foundations, dealt.foundations);
        EXPECT_EQ(table.hand, dealt.hand);
        EXPECT_EQ(table.waste, dealt.waste);
        EXPECT_EQ(DescribeDeal(c.game, c.variation, c.seed), DescribeKlondike(table));
        QuitProgram();
        StartModules();
    }
}

} // namespace
