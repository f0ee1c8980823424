// The statistics as Golf is played with the mouse: wins, deals left by a new deal, another
// game or quitting, blocked deals and streaks, read back from the settings file.
#include <gtest/gtest.h>

#include "golf_fixture.h"
#include "solitaire/game_statistics.h"

namespace {

constexpr const char* GolfSection = "Statistics\\Game-3";

class GolfStatisticsTest : public GolfTest {
protected:
    GameRecord Golf() const { return GameStatistics(*app).Read(*StatisticsRowOf(GID_GOLF, 0)); }

    // Clears the columns onto the waste and turns the hand: the won message is answered.
    void PlayToAWin() {
        for (int c = 1; c <= 7; ++c) {
            while (!Column(c).IsEmpty()) DragToWaste(Column(c));
        }
        SeenModal won;
        AnswerNextModal(won);
        while (Hand().Count() > 0 && won.caption.empty()) ClickHand();
        ASSERT_EQ(won.caption, "Congratulations!");
    }
};

TEST_F(GolfStatisticsTest, AWinIsCountedOnceAndItsNewDealCountsNothingYet) {
    StartGolf(WinnableDeal());
    PlayToAWin();
    EXPECT_EQ(Golf(), (GameRecord{1, 1, 1, 1, 52}));
    EXPECT_EQ(StoredInteger(GolfSection, WonSetting), 1);
    Command(CM_NEW);
    EXPECT_EQ(Golf(), (GameRecord{1, 1, 1, 1, 52}));
}

TEST_F(GolfStatisticsTest, ANewDealAfterAMoveIsALossAndWithoutOneNothing) {
    StartGolf(WinnableDeal());
    Command(CM_NEW);
    EXPECT_EQ(StoredInteger(GolfSection, PlayedSetting), std::nullopt);
    ClickHand();
    ClickHand();
    EXPECT_EQ(Score(), "Score: 3/52");
    Command(CM_NEW);
    EXPECT_EQ(Golf(), (GameRecord{1, 0, 0, 0, 3}));
}

TEST_F(GolfStatisticsTest, ACardThatFliesBackIsNoMove) {
    StartGolf(WinnableDeal());
    DragToWaste(Column(2)); // does not fit the waste
    DragTo(Column(1), Column(3));
    Command(CM_NEW);
    EXPECT_EQ(Golf(), GameRecord{});
}

TEST_F(GolfStatisticsTest, ABlockedDealIsALossCountedOnce) {
    StartGolf(KingsDeal());
    SeenModal blocked;
    AnswerNextModal(blocked);
    while (Hand().Count() > 0 && blocked.caption.empty()) ClickHand();
    ASSERT_EQ(blocked.caption, "Blocked!");
    EXPECT_EQ(Golf(), (GameRecord{1, 0, 0, 0, 17}));
}

TEST_F(GolfStatisticsTest, LeavingForAnotherGameAfterAMoveIsALossOfTheGameLeft) {
    StartGolf(WinnableDeal());
    DragToWaste(Column(1));
    Command(GameCommandOf(GID_GAPS));
    EXPECT_EQ(Golf(), (GameRecord{1, 0, 0, 0, 2}));
    Command(GameCommandOf(GID_GOLF));
    EXPECT_EQ(GameStatistics(*app).Read(*StatisticsRowOf(GID_GAPS, 0)), GameRecord{});
}

// Quitting is not giving up: the deal is not counted at all.
TEST_F(GolfStatisticsTest, QuittingInTheMiddleOfADealCountsNothing) {
    StartGolf(WinnableDeal());
    DragToWaste(Column(1));
    QuitProgram();
    EXPECT_EQ(StoredInteger(GolfSection, PlayedSetting), std::nullopt);
    EXPECT_EQ(StoredInteger(GolfSection, StreakSetting), std::nullopt);
}

TEST_F(GolfStatisticsTest, TwoWinsMakeAStreakThatALossBreaksAndTheBestKeeps) {
    StartGolf(WinnableDeal());
    StackNextDeck(WinnableDeal().Deck());
    PlayToAWin();
    PlayToAWin();
    EXPECT_EQ(Golf(), (GameRecord{2, 2, 2, 2, 52}));
    ClickHand();
    Command(CM_NEW);
    EXPECT_EQ(Golf(), (GameRecord{3, 2, 0, 2, 52}));
    RestartProgram();
    EXPECT_EQ(Golf(), (GameRecord{3, 2, 0, 2, 52}));
}

// A restart gives the deal up as a new deal does; undoing back to the deal does not make it
// unplayed.
TEST_F(GolfStatisticsTest, ARestartAfterAMoveIsALossEvenWithTheMoveTakenBack) {
    StartGolf(WinnableDeal());
    Command(CM_RESTART);
    EXPECT_EQ(Golf(), GameRecord{});
    DragToWaste(Column(1));
    Command(CM_UNDO);
    EXPECT_EQ(Score(), "Score: 1/52");
    Command(CM_RESTART);
    EXPECT_EQ(Golf(), (GameRecord{1, 0, 0, 0, 1}));
}

} // namespace
