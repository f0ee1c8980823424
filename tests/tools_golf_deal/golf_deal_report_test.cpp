// What pellix_golf_deal tells the play test, against the running program: the same seed, the
// same deals before Golf and the same window give the same cards in the same places.
#include <gtest/gtest.h>

#include <optional>

#include "cards/random.h"
#include "games/golf/golf.h"
#include "solitaire_test_support.h"
#include "tests/support/case_name.h"
#include "tools/golf_deal/golf_deal_report.h"

namespace {

// Where a child window lies in its parent's client area.
RECT PlaceOf(HWND child, HWND parent) {
    RECT r{};
    GetWindowRect(child, &r);
    POINT topLeft{r.left, r.top}, bottomRight{r.right, r.bottom};
    ScreenToClient(parent, &topLeft);
    ScreenToClient(parent, &bottomRight);
    return RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

struct ReportCase {
    std::string name;
    std::uint64_t seed;
    int dealsBefore;
    // The frame's outer size; 0 keeps the size it opens at.
    int width = 0;
    int height = 0;
};

class GolfDealReportTest : public SolitaireTest,
                           public ::testing::WithParamInterface<ReportCase> {};

TEST_P(GolfDealReportTest, TellsWhatTheProgramDealsAndWhereItLaysTheCards) {
    const ReportCase& c = GetParam();
    StartProgram();
    if (c.width > 0) {
        platform::testing::DesktopResize(Frame(), c.width, c.height);
        Settle();
    }
    // As PELLIX_SEED seeds the program: then the first game deals, then the player picks Golf.
    SeedRandom(c.seed);
    for (int i = 0; i < c.dealsBefore; ++i) Command(GameCommandOf(GID_STANDARD));
    Command(GameCommandOf(GID_GOLF));
    auto* golf = dynamic_cast<GolfGame*>(Game());
    ASSERT_NE(golf, nullptr);
    RECT client{};
    GetClientRect(Frame(), &client);
    const ClientSize size{client.right, client.bottom};
    const WindowAreas shown{PlaceOf(Table(), Frame()),
                            PlaceOf(SolFrame().StatusBar->Handle, Frame())};
    const std::string played = DescribeGolf(*golf, shown);
    QuitProgram();

    EXPECT_EQ(GolfDealReport(c.seed, c.dealsBefore, size), played);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GolfDealReportTest,
                         ::testing::Values(ReportCase{"Seed1AfterOneDeal", 1, 1},
                                           ReportCase{"Seed7AtOnce", 7, 0},
                                           ReportCase{"Seed42AfterTwoDeals", 42, 2},
                                           ReportCase{"Seed3InAnOddWindow", 3, 1, 901, 677},
                                           ReportCase{"Seed5InASmallWindow", 5, 1, 640, 480}),
                         CaseName<ReportCase>);

// The deal of one seed written out, as the play test reads it; no program runs.
class GolfDealCardsTest : public SolitaireTest {};

TEST_F(GolfDealCardsTest, ASeedsDealIsListedByRankAndSuit) {
    EXPECT_EQ(GolfDealReport(1, 1, std::nullopt), "waste 4S\n"
                                                  "column 1 9S\n"
                                                  "column 2 QD\n"
                                                  "column 3 3S\n"
                                                  "column 4 KC\n"
                                                  "column 5 2D\n"
                                                  "column 6 7S\n"
                                                  "column 7 QS\n"
                                                  "hand 9D\n"
                                                  "fits 3\n"
                                                  "menu 4 of 5\n");
}

} // namespace
