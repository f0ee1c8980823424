// The statistics of Gaps as it is played with the mouse: the redeal a first block brings is no
// end of the deal, which counts once, when it is won, ends with "Game over!" or is left.
#include <gtest/gtest.h>

#include "gaps_fixture.h"
#include "solitaire/game_statistics.h"
#include "tests/support/case_name.h"

namespace {

constexpr const char* GapsSection = "Statistics\\Game-4";

class GapsStatisticsTest : public GapsTest {
protected:
    GameRecord Gaps() const { return GameStatistics(*app).Read(*StatisticsRowOf(GID_GAPS, 0)); }

    // Starts Gaps on a deal with no move in it: the redeal comes straight at the deal.
    void StartBlockedAtTheDeal() {
        GapsDeal stuck = OneMoveFromBlockedDeal();
        std::swap(stuck.Cell(14), stuck.Cell(21));
        StoreInteger("", GameIdSetting, GID_GAPS);
        StackNextDeck(stuck.Deck());
        platform::testing::OnNextModal(
            [](HWND about) { platform::testing::PressButton(about, IDOK); });
        SeenModal redeal;
        AnswerNextModal(redeal);
        app = MakeApplication<TSolApp>();
        Settle();
        gaps = dynamic_cast<GapsGame*>(Game());
        ASSERT_NE(gaps, nullptr);
        ASSERT_EQ(redeal.caption, "Blocked");
        ASSERT_EQ(gaps->RedealsLeft, 0);
    }
    // The player's first move blocks the deal: the redeal comes, with 12 cards in place.
    void StartWithTheFirstMoveBlocking() {
        const GapsDeal deal = OneMoveFromBlockedDeal();
        StartGaps(&deal);
        RedealOnMove(21, 14);
    }
    void RedealOnMove(int from, int to) {
        SeenModal redeal;
        AnswerNextModal(redeal);
        Move(from, to);
        ASSERT_EQ(redeal.caption, "Blocked");
        ASSERT_EQ(gaps->RedealsLeft, 0);
    }

public:
    // Ways the deal ends after its redeal. The next deal is rigged so it starts with moves.
    void Win() {
        AlmostWonDeal().LayOnto(*gaps);
        const struct {
            int from, to;
        } moves[] = {{12, 29}, {39, 40}, {52, 30}, {26, 12}};
        for (const auto& m : moves) Move(m.from, m.to);
        StackNextDeck(AlmostWonDeal().Deck());
        SeenModal won;
        AnswerNextModal(won);
        Move(13, 14);
        ASSERT_EQ(won.caption, "Congratulations!");
    }
    void GameOver() {
        OneMoveFromBlockedDeal().LayOnto(*gaps);
        StackNextDeck(AlmostWonDeal().Deck());
        SeenModal over;
        AnswerNextModal(over);
        Move(21, 14);
        ASSERT_EQ(over.caption, "Blocked!");
    }
    void New() {
        StackNextDeck(AlmostWonDeal().Deck());
        Command(CM_NEW);
    }
    void Restart() { Command(CM_RESTART); }
    void Switch() { Command(GameCommandOf(GID_GOLF)); }
};

struct EndingCase {
    const char* name;
    void (GapsStatisticsTest::*end)();
    GameRecord expected;
};

void PrintTo(const EndingCase& c, std::ostream* out) { *out << c.name; }

class GapsDealEndings : public GapsStatisticsTest,
                        public ::testing::WithParamInterface<EndingCase> {};

// The first move blocks the deal: the redeal counts nothing, and whatever ends the deal later
// counts it once, with 12 cards in place for any end but the win.
TEST_P(GapsDealEndings, ARedealBroughtByTheFirstMoveLeavesTheDealToCountWhenItEnds) {
    StartWithTheFirstMoveBlocking();
    EXPECT_EQ(Score(), "Score: 12/48");
    EXPECT_EQ(StoredInteger(GapsSection, PlayedSetting), std::nullopt);
    (this->*GetParam().end)();
    EXPECT_EQ(Gaps(), GetParam().expected);
    // Nothing more counts for it.
    if (Game() == gaps) New();
    EXPECT_EQ(Gaps(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, GapsDealEndings,
    ::testing::Values(EndingCase{"Won", &GapsStatisticsTest::Win, {1, 1, 1, 1, 48}},
                      EndingCase{"GameOver", &GapsStatisticsTest::GameOver, {1, 0, 0, 0, 12}},
                      EndingCase{"NewDeal", &GapsStatisticsTest::New, {1, 0, 0, 0, 12}},
                      EndingCase{"Restart", &GapsStatisticsTest::Restart, {1, 0, 0, 0, 12}},
                      EndingCase{"AnotherGame", &GapsStatisticsTest::Switch, {1, 0, 0, 0, 12}}),
    CaseName<EndingCase>);

// A redeal after moves is no loss: the streak stands, and the win after it adds to it.
TEST_F(GapsStatisticsTest, ARedealAfterMovesBreaksNoStreakAndTheWinAfterItCounts) {
    StoreInteger(GapsSection, PlayedSetting, 2);
    StoreInteger(GapsSection, WonSetting, 2);
    StoreInteger(GapsSection, StreakSetting, 2);
    StoreInteger(GapsSection, BestStreakSetting, 2);
    StoreInteger(GapsSection, BestScoreSetting, 48);
    const GapsDeal deal = AlmostWonDeal();
    StartGaps(&deal);
    Move(12, 29);
    OneMoveFromBlockedDeal().LayOnto(*gaps);
    RedealOnMove(21, 14);
    EXPECT_EQ(Gaps(), (GameRecord{2, 2, 2, 2, 48}));
    Win();
    EXPECT_EQ(Gaps(), (GameRecord{3, 3, 3, 3, 48}));
}

// Blocked at the deal: the redeal is the game's, not the player's move, so the deal counts
// as any other, once the player has moved in it.
TEST_F(GapsStatisticsTest, ARedealAtTheDealLeavesTheDealToCountWhenItEnds) {
    StartBlockedAtTheDeal();
    Win();
    EXPECT_EQ(Gaps(), (GameRecord{1, 1, 1, 1, 48}));
}

TEST_F(GapsStatisticsTest, ARedealAtTheDealThenAFirstMoveThatEndsItIsALoss) {
    StartBlockedAtTheDeal();
    GameOver();
    EXPECT_EQ(Gaps(), (GameRecord{1, 0, 0, 0, 12}));
}

TEST_F(GapsStatisticsTest, ARedealAtTheDealLeftUntouchedIsNotCounted) {
    StartBlockedAtTheDeal();
    Command(CM_NEW);
    EXPECT_EQ(StoredInteger(GapsSection, PlayedSetting), std::nullopt);
}

} // namespace
