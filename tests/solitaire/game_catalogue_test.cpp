// The catalogue of games and the game base: names from the string table, commands, facts,
// and the variation clamp.
#include <gtest/gtest.h>

#include "games/register_all_games.h"
#include "platform/services/resource_table.h"
#include "probe_game.h"
#include "resources/pellix_resources.h"
#include "solitaire/game_factory.h"
#include "solitaire_test_support.h"

namespace {

// Only the probe's Solitaire and Pyramid are registered, so the tests can set games with a factory
// against games without one.
class GameCatalogueTest : public SolitaireTest {
protected:
    void RegisterGames() override { RegisterProbeGames(); }
};

// A name does not depend on a factory: Klondike, Golf and Gaps are unregistered here and still
// have theirs.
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
    // Gaps plays without its four Aces: 52 - 4 = 48.
    EXPECT_EQ(FactsOf(GID_GAPS).cardsInPlay, 48);
    EXPECT_EQ(FactsOf(GID_GOLF).cardsInPlay, 52);
    EXPECT_TRUE(IsGameCommand(1409));
    EXPECT_FALSE(IsGameCommand(1410));
    EXPECT_FALSE(IsGameCommand(1399));
    CmdIdToGameIdMap map;
    // Solitaire has id 0 and so command 1400, yet 1405 must lead to it as well.
    EXPECT_EQ(map[1405], GID_STANDARD);
}

// The probe's Solitaire goes up to variation 1 and its Pyramid has only 0. Asking Solitaire for 2
// must give 0, not the nearest valid value, 1.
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
    // This factory makes no game; being registered must be enough for PlayableGame to settle on
    // Gaps.
    RegisterGameFactory(GID_GAPS, [](std::uint16_t) { return std::unique_ptr<SolGame>(); });
    EXPECT_EQ(PlayableGame(GID_STANDARD), GID_GAPS);
}

// The check the program makes at start: every game of the catalogue has a name and a factory.
TEST_F(GameCatalogueTest, AGameWithoutItsNameOrFactoryIsReported) {
    // The probe registers Solitaire and Pyramid only; every other game is reported.
    const std::vector<std::string> unregistered = MissingGameParts();
    ASSERT_EQ(unregistered.size(), std::size_t(GameCount - 2));
    EXPECT_EQ(unregistered[0],
              "game 1 (Klondike) has no factory: it is not registered by RegisterAllGames");
    // The reports follow the ids. Game 2, Pyramid, is registered, so the entries are games 1, 3
    // and 4, and index 2 is game 4.
    EXPECT_EQ(unregistered[2],
              "game 4 (Gaps) has no factory: it is not registered by RegisterAllGames");
    RegisterAllGames();
    EXPECT_TRUE(MissingGameParts().empty());

    platform::ClearRegisteredResources();
    LoadGameNames();
    const std::vector<std::string> missing = MissingGameParts();
    ASSERT_EQ(missing.size(), std::size_t(GameCount));
    EXPECT_EQ(missing[0], "game 0 has no name: string 601 is missing from the string table");
    // The names were reloaded from an empty table above, so the resources go back first and the
    // names are read again after them.
    RegisterPellixResources();
    LoadGameNames();
}

} // namespace
