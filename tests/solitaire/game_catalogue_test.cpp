// The catalogue of games and the game base: names from the string table, commands, facts,
// and the variation clamp.
#include <gtest/gtest.h>

#include "probe_game.h"
#include "solitaire_test_support.h"

namespace {

class GameCatalogueTest : public SolitaireTest {
protected:
    void RegisterGames() override { RegisterProbeGames(); }
};

TEST_F(GameCatalogueTest, NamesComeFromTheStringTable) {
    EXPECT_EQ(NameOf(GID_STANDARD), "Solitaire");
    EXPECT_EQ(NameOf(GID_KLONDIKE), "Klondike");
    EXPECT_EQ(NameOf(GID_PYRAMID), "Pyramid");
    EXPECT_EQ(NameOf(GID_GOLF), "Golf");
    EXPECT_EQ(NameOf(GID_GAPS), "Gaps");
}

TEST_F(GameCatalogueTest, EachGameHasItsCommandAndFacts) {
    for (int id = 0; id < GameCount; ++id) {
        EXPECT_EQ(GameCommandOf(eGameId(id)), 1400 + id);
        EXPECT_EQ(FactsOf(eGameId(id)).packs, 1);
    }
    EXPECT_EQ(FactsOf(GID_GAPS).cardsInPlay, 48);
    EXPECT_EQ(FactsOf(GID_GOLF).cardsInPlay, 52);
    EXPECT_TRUE(IsGameCommand(1409));
    EXPECT_FALSE(IsGameCommand(1410));
    EXPECT_FALSE(IsGameCommand(1399));
    CmdIdToGameIdMap map;
    EXPECT_EQ(map[1405], GID_STANDARD);
}

TEST_F(GameCatalogueTest, AVariationTheGameLacksGivesVariationZero) {
    StartProgram();
    struct Case {
        eGameId game;
        std::uint16_t asked, got;
    } cases[] = {{GID_STANDARD, 1, 1}, {GID_STANDARD, 2, 0}, {GID_PYRAMID, 1, 0},
                 {GID_PYRAMID, 0, 0}};
    for (const Case& c : cases) {
        Command(GameCommandOf(c.game));
        Game()->SetVariation(c.asked);
        EXPECT_EQ(Game()->Variation(), c.got) << int(c.game) << " " << c.asked;
    }
}

TEST_F(GameCatalogueTest, OnlyRegisteredGamesArePlayable) {
    EXPECT_EQ(PlayableGame(GID_PYRAMID), GID_PYRAMID);
    EXPECT_EQ(PlayableGame(GID_GOLF), GID_STANDARD);
    ClearGameFactories();
    RegisterGameFactory(GID_GAPS, [](std::uint16_t) { return std::unique_ptr<SolGame>(); });
    EXPECT_EQ(PlayableGame(GID_STANDARD), GID_GAPS);
}

} // namespace
