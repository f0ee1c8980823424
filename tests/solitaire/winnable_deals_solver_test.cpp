// Winnable deals only with the real solver: each deal given as winnable, dealt through F2 as
// the player asks for it, is won by the solver searching the table as it was dealt. A handful
// of deals of each game here; PELLIX_WINNABLE_DEALS=1000 asks for more (bench/scripts/
// winnable_deals.sh), and each game's figures are printed.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "solitaire/deal_solver.h"
#include "solitaire_test_support.h"

namespace {

namespace testing_ = platform::testing;

struct Row {
    eGameId game;
    std::uint16_t variation;
    const char* label;
};

const Row Rows[] = {
    {GID_STANDARD, 0, "Standard"}, {GID_STANDARD, 1, "DealSingles"}, {GID_KLONDIKE, 0, "Klondike"},
    {GID_PYRAMID, 0, "Pyramid"},   {GID_GOLF, 0, "Golf"},            {GID_GAPS, 0, "Gaps"},
};

long DealsEach() {
    const char* text = std::getenv("PELLIX_WINNABLE_DEALS");
    const long asked = text && *text ? std::strtol(text, nullptr, 10) : 0;
    return asked > 0 ? asked : 5;
}

class WinnableDealsBySolver : public SolitaireTest, public ::testing::WithParamInterface<Row> {};

TEST_P(WinnableDealsBySolver, EveryDealGivenAsWinnableIsWonBySearchingItsTable) {
    const Row& row = GetParam();
    StoreInteger("", WinnableDealsSetting, 1);
    StoreInteger("", GameIdSetting, row.game);
    StoreInteger(GameSection(row.game).c_str(), VariationSetting, row.variation);
    const long deals = DealsEach();
    long proved = 0, won = 0;
    double drawSeconds = 0, longest = 0;
    for (long i = 0; i < deals; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (i == 0) {
            StartProgram();
        } else {
            testing_::PressKey(VK_F2);
            Settle();
        }
        SolFrame().WaitForDraw();
        Settle();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        drawSeconds += seconds;
        longest = std::max(longest, seconds);
        ASSERT_NE(Game(), nullptr);
        ASSERT_EQ(Game()->GameId(), row.game);
        ASSERT_EQ(Game()->Variation(), row.variation);
        if (SolFrame().DealInPlayKind() != DealKind::Winnable) continue;
        ++proved;
        SearchBudget budget;
        budget.seconds = 60;
        budget.memoryBytes = std::size_t(1) << 30;
        const SearchAnswer answer =
            SolveTable(row.game, row.variation, Game()->TableNow(), budget);
        EXPECT_EQ(answer.verdict, Verdict::Won) << "deal " << *Game()->DealNumber();
        if (answer.verdict == Verdict::Won) ++won;
    }
    std::printf("%s: %ld deals, %ld proved winnable when drawn, %ld of those won by searching "
                "the table; draw %.1f ms on average, %.1f ms at most\n",
                row.label, deals, proved, won, 1000 * drawSeconds / double(deals),
                1000 * longest);
    // How many are proved in time depends on the machine (a draw that runs out deals the last
    // deal tried, as a shuffled one); none at all would leave nothing checked.
    EXPECT_GT(proved, 0);
}

INSTANTIATE_TEST_SUITE_P(Games, WinnableDealsBySolver, ::testing::ValuesIn(Rows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return std::string(info.param.label);
                         });

} // namespace
