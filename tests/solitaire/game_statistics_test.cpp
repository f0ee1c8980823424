// The record of deals played, kept through the program's settings store: what counts as
// played, won and lost, the streaks, the best score, where each row lives in the settings
// file, and values that are damaged.
#include <gtest/gtest.h>

#include <fstream>

#include "solitaire/game_statistics.h"
#include "solitaire_test_support.h"
#include "tests/support/case_name.h"

namespace {

// Lets a test reach the settings from both sides: through the store, and as the raw text of the
// file beneath it. A test can so lay down a file before the program starts, or check the exact
// lines written afterwards.
class GameStatisticsTest : public SolitaireTest {
protected:
    std::filesystem::path SettingsFile() const {
        return configDirectory.Path() / "quorvel" / "user.reg";
    }
    // The file once the store has written what it holds, as before the program next waits.
    std::string SettingsText() const {
        RegFlushKey(HKEY_CURRENT_USER);
        std::ifstream in(SettingsFile());
        // A file that was never written gives an empty string, as the iterator is then at its end
        // from the start.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// One step of a deal's life: 'D' a deal of row 0, 'M' a move, 'W' a win, 'A' an abandon,
// each but 'D' and 'M' with a score. Whether the player moved is the deal's history's answer,
// which a new deal starts again.
struct Step {
    char what;
    std::uint16_t score = 0;
};

struct RulesCase {
    const char* name;
    std::vector<Step> steps;
    // In the order played, won, streak, best streak, best score: {4, 3, 1, 2, 52} is four deals
    // played and three won, now one win in a row, at best two.
    GameRecord expected;
};

class StatisticsRules : public GameStatisticsTest,
                        public ::testing::WithParamInterface<RulesCase> {};

// The test keeps `moved` itself and clears it only at 'D', so it is still true after a win or an
// abandon. A second 'A' in the same deal therefore arrives with a move reported, and only what the
// statistics remember of the deal's end keeps it from being counted again.
TEST_P(StatisticsRules, CountEachDealOnceWhenItEnds) {
    StartProgram();
    GameStatistics statistics(*app);
    bool moved = false;
    for (const Step& step : GetParam().steps) {
        switch (step.what) {
        case 'D':
            statistics.NoteDeal(0);
            moved = false;
            break;
        case 'M': moved = true; break;
        case 'W': statistics.NoteWin(step.score); break;
        case 'A': statistics.NoteAbandoned(step.score, moved); break;
        }
    }
    EXPECT_EQ(statistics.Read(0), GetParam().expected);
    // Read back from the file as a new start would.
    EXPECT_EQ(GameStatistics(*app).Read(0), GetParam().expected);
}

// StreaksGrowAndBreak, step by step: two wins bring the streak and its best to 2, the abandon
// after a move makes it three played and drops the streak to 0, and the last win lifts it to 1
// while the best stays 2. The abandon's score of 5 leaves the best score at 52.
INSTANTIATE_TEST_SUITE_P(
    Deals, StatisticsRules,
    ::testing::Values(
        RulesCase{"AWin", {{'D'}, {'M'}, {'W', 52}}, {1, 1, 1, 1, 52}},
        RulesCase{"AWinCountsWithNoMoveSeen", {{'D'}, {'W', 52}}, {1, 1, 1, 1, 52}},
        RulesCase{"ALossAfterAMove", {{'D'}, {'M'}, {'A', 10}}, {1, 0, 0, 0, 10}},
        RulesCase{"LeftUntouched", {{'D'}, {'A', 4}}, {0, 0, 0, 0, 0}},
        RulesCase{"StreaksGrowAndBreak",
                  {{'D'}, {'W', 52}, {'D'}, {'W', 52}, {'D'}, {'M'}, {'A', 5}, {'D'}, {'W', 52}},
                  {4, 3, 1, 2, 52}},
        RulesCase{"AnEndedDealCountsNothingMore",
                  {{'D'}, {'M'}, {'W', 52}, {'M'}, {'A', 52}, {'W', 52}},
                  {1, 1, 1, 1, 52}},
        RulesCase{"ABlockedDealThenItsNewDeal", {{'D'}, {'M'}, {'A', 20}, {'M'}, {'A', 20}, {'D'}},
                  {1, 0, 0, 0, 20}},
        RulesCase{"AMoveOutsideADeal", {{'M'}, {'A', 3}}, {0, 0, 0, 0, 0}},
        RulesCase{"ANewDealForgetsTheLastOnesMoves", {{'D'}, {'M'}, {'D'}, {'A', 0}},
                  {0, 0, 0, 0, 0}},
        RulesCase{"TheBestScoreIsTheHighest",
                  {{'D'}, {'M'}, {'A', 30}, {'D'}, {'M'}, {'A', 12}},
                  {2, 0, 0, 0, 30}}),
    CaseName<RulesCase>);

TEST_F(GameStatisticsTest, EachRowHasASectionOfItsOwnInTheSettingsFile) {
    StartProgram();
    GameStatistics statistics(*app);
    // Only NoteDeal names a row; the win or abandon that follows goes to the row of the last deal
    // noted, so the order of these calls matters.
    statistics.NoteDeal(StatisticsRowOf(GID_STANDARD, 1));
    statistics.NoteAbandoned(7, true);
    statistics.NoteDeal(StatisticsRowOf(GID_GOLF, 0));
    statistics.NoteWin(52);
    EXPECT_EQ(StoredInteger("Statistics\\Game-0\\Variation-1", PlayedSetting), 1);
    EXPECT_EQ(StoredInteger("Statistics\\Game-0\\Variation-1", BestScoreSetting), 7);
    // Variation 0 is kept in the game's own section and variation 1 in one below it, so a deal of
    // the variation must leave nothing in the parent.
    EXPECT_EQ(StoredInteger("Statistics\\Game-0", PlayedSetting), std::nullopt);
    EXPECT_EQ(StoredInteger("Statistics\\Game-3", WonSetting), 1);
    const std::string text = SettingsText();
    // Looked for as one unbroken piece, which pins the order of the values as well as their form.
    // The numbers are hexadecimal: 00000034 is the score of 52.
    EXPECT_NE(text.find("[HKEY_CURRENT_USER\\Software\\Quorvel\\Pellix Solitaire\\Statistics\\"
                        "Game-3]\n"
                        "\"Played\"=dword:00000001\n"
                        "\"Won\"=dword:00000001\n"
                        "\"Streak\"=dword:00000001\n"
                        "\"BestStreak\"=dword:00000001\n"
                        "\"BestScore\"=dword:00000034\n"),
              std::string::npos)
        << text;
}

TEST_F(GameStatisticsTest, DamagedValuesReadAsNothingAndTheRestOfTheFileStays) {
    // The file has to be complete before StartProgram for the program to find it. The stream does
    // not create directories, hence this call, and as a temporary it is closed at the end of its
    // statement.
    std::filesystem::create_directories(SettingsFile().parent_path());
    const std::string key = "[HKEY_CURRENT_USER\\Software\\Quorvel\\Pellix Solitaire";
    std::ofstream(SettingsFile()) << "REGEDIT4\n\n"
                                  << key << "]\n\"GameId\"=dword:00000003\n\n"
                                  << key << "\\Tabletop]\n\"ColorR\"=dword:00000011\n\n"
                                  << key << "\\Statistics\\Game-3]\n"
                                  << "\"Played\"=dword:zz\n"
                                  << "\"Won\"=\"7\"\n"
                                  << "\"Streak\"=dword:ffffffff\n"
                                  << "\"BestStreak\"=dword:00000004\n"
                                  << "\"BestScore\"=dword:00000030\n\n"
                                  << key << "\\Statistics\\Game-4]\n\"Played\"=dword:00000005\n";
    StartProgram();
    // Shows that the planted file was read, since its GameId of 3 is golf.
    ASSERT_EQ(Game()->GameId(), GID_GOLF);
    GameStatistics statistics(*app);
    // Not a hexadecimal number, a string in place of a number, and ffffffff, which is -1 when
    // signed, each read as 0. The two sound values beside them survive: 4, and 30 in hexadecimal,
    // which is 48.
    EXPECT_EQ(statistics.Read(*StatisticsRowOf(GID_GOLF, 0)), (GameRecord{0, 0, 0, 4, 48}));

    statistics.NoteDeal(StatisticsRowOf(GID_GOLF, 0));
    statistics.NoteWin(52);
    // Counting goes on from what was readable: the streak of 1 does not reach the stored best of
    // 4, while 52 beats 48.
    EXPECT_EQ(statistics.Read(*StatisticsRowOf(GID_GOLF, 0)), (GameRecord{1, 1, 1, 4, 52}));
    EXPECT_EQ(statistics.Read(*StatisticsRowOf(GID_GAPS, 0)), (GameRecord{5, 0, 0, 0, 0}));
    EXPECT_EQ(StoredInteger("", GameIdSetting), GID_GOLF);
    EXPECT_EQ(StoredInteger("Tabletop", "ColorR"), 0x11);
}

// One more deal and one more win would carry both stored counts past INT32_MAX, so they must stay
// put and not wrap to a negative number. The best streak has no stored value and rises to the
// streak's. One win in 2147483647 deals rounds to 0 percent.
TEST_F(GameStatisticsTest, ACountAtTheLargestSettingStaysThere) {
    StoreInteger("Statistics\\Game-1", PlayedSetting, INT32_MAX);
    StoreInteger("Statistics\\Game-1", StreakSetting, INT32_MAX);
    StartProgram();
    GameStatistics statistics(*app);
    statistics.NoteDeal(StatisticsRowOf(GID_KLONDIKE, 0));
    statistics.NoteWin(52);
    const GameRecord record = statistics.Read(*StatisticsRowOf(GID_KLONDIKE, 0));
    EXPECT_EQ(record.played, INT32_MAX);
    EXPECT_EQ(record.streak, INT32_MAX);
    EXPECT_EQ(record.bestStreak, INT32_MAX);
    EXPECT_EQ(record.WinPercent(), 0);
}

TEST_F(GameStatisticsTest, ResetClearsEveryRow) {
    for (const char* section : {"Statistics\\Game-0", "Statistics\\Game-0\\Variation-1",
                                "Statistics\\Game-4"}) {
        StoreInteger(section, PlayedSetting, 3);
        StoreInteger(section, BestScoreSetting, 40);
    }
    StartProgram();
    GameStatistics statistics(*app);
    statistics.Reset();
    // Goes through the whole table, so rows that never had a value are checked along with the
    // three filled above.
    for (std::size_t row = 0; row < StatisticsRows.size(); ++row) {
        EXPECT_EQ(statistics.Read(row), GameRecord{}) << StatisticsRowName(row);
    }
    // The value is still there and holds 0; a deleted one would come back as nullopt and fail
    // here.
    EXPECT_EQ(StoredInteger("Statistics\\Game-4", PlayedSetting), 0);
}

TEST_F(GameStatisticsTest, TheWinRateIsRoundedAndNeverAboveAHundred) {
    // 1 of 8 is 12.5 and rounds up to 13. No deals played gives 0 with no division by zero, and 5
    // won of 2, which only a damaged file could hold, is held at 100 where the sum gives 250.
    struct Case {
        std::int32_t played, won;
        int percent;
    } cases[] = {{0, 0, 0}, {3, 1, 33}, {3, 2, 67}, {8, 1, 13}, {1, 1, 100}, {2, 5, 100}};
    for (const Case& c : cases) {
        // The extra parentheses keep the macro from splitting its argument at the commas inside
        // the braces.
        EXPECT_EQ((GameRecord{c.played, c.won, 0, 0, 0}.WinPercent()), c.percent)
            << c.won << " of " << c.played;
    }
}

// The rows are the games and their variations as the games themselves name them.
TEST_F(GameStatisticsTest, EveryGameAndVariationHasTheRowItsTitleNames) {
    StartProgram();
    std::size_t rows = 0;
    for (int id = 0; id < GameCount; ++id) {
        Command(GameCommandOf(eGameId(id)));
        SolGame* game = Game();
        ASSERT_EQ(game->GameId(), id);
        // MaxVariation is the last valid number, not a count, so the loop includes it and the
        // check after the loop asks for the one beyond.
        for (std::uint16_t v = 0; v <= game->MaxVariation(); ++v) {
            const auto row = StatisticsRowOf(game->GameId(), v);
            ASSERT_TRUE(row) << game->Name() << " " << v;
            EXPECT_EQ(StatisticsRowName(*row),
                      v == 0 ? game->Name() : game->Name() + "/" + game->VariationName(v));
            ++rows;
        }
        EXPECT_FALSE(StatisticsRowOf(game->GameId(), std::uint16_t(game->MaxVariation() + 1)));
    }
    // Each game and variation has found its row by now, so an equal total means the table has no
    // row left over.
    EXPECT_EQ(rows, StatisticsRows.size());
    // Written out in full, as the names above are compared only with what the games say of
    // themselves.
    EXPECT_EQ(StatisticsRowName(1), "Solitaire/Deal Singles");
}

} // namespace
