// What pellix-solve accepts, what it refuses and why, and the interval it prints.
#include <gtest/gtest.h>

#include "tools/pellix_solve/batch_statistics.h"
#include "tools/pellix_solve/solve_options.h"

namespace {

// Checks the command-line parser and the statistics helpers purely by what they return.
// ParseSolveOptions answers with a string, empty on success and otherwise the reason for the
// refusal, and fills the SolveOptions passed to it. Refusals run from a table of these cases,
// while one accepted line is checked field by field.
struct RefusedCase {
    std::vector<std::string> arguments;
    std::string error;
};

TEST(SolveOptionsTest, BadArgumentsAreRefusedWithTheReason) {
    // 18446744073709551616 is 2 to the power 64, one past the largest 64-bit value, so it must be
    // refused rather than wrap round to 0. 1e3 is refused although 2.5 is read below: seconds take
    // no exponent.
    const RefusedCase cases[] = {
        {{}, "which game? standard, klondike, pyramid, golf or gaps"},
        {{"spider", "--seed", "1"}, "unknown game spider"},
        {{"klondike"}, "--seed or --deals is needed"},
        {{"klondike", "--seed"}, "--seed needs a number from 0 to 18446744073709551615"},
        {{"klondike", "--seed", "-1"}, "--seed needs a number from 0 to 18446744073709551615"},
        {{"klondike", "--seed", "18446744073709551616"}, "--seed needs a number from 0 to 18446744073709551615"},
        {{"klondike", "--seed", "1", "--deals", "5"}, "--seed and --deals do not go together"},
        {{"klondike", "--deals", "0"}, "--deals needs a number above 0"},
        {{"klondike", "--seed", "1", "--first", "3"}, "--first goes with --deals"},
        {{"klondike", "--deals", "5", "--jobs", "0"}, "--jobs needs a number from 1 to 1024"},
        {{"klondike", "--seed", "1", "--budget-s", "0"}, "--budget-s needs a number of seconds above 0"},
        {{"klondike", "--seed", "1", "--budget-s", "1e3"}, "--budget-s needs a number of seconds above 0"},
        {{"klondike", "--seed", "1", "--memory-mb", "x"}, "--memory-mb needs a number of megabytes above 0"},
        {{"klondike", "--seed", "1", "--fast"}, "unknown option --fast"},
        {{"klondike", "golf", "--seed", "1"}, "one game only: golf is one too many"},
        {{"klondike", "--variation", "1", "--seed", "1"}, "no solver for variation 1 of that game"},
    };
    for (const RefusedCase& c : cases) {
        // Fresh for each case, so nothing stored by one refused line can affect the next.
        SolveOptions options;
        EXPECT_EQ(ParseSolveOptions(c.arguments, options), c.error);
    }
}

TEST(SolveOptionsTest, AGoodCommandLineIsRead) {
    SolveOptions options;
    // An ASSERT, because the fields below mean nothing if the line was refused.
    ASSERT_EQ(ParseSolveOptions({"Standard", "--variation", "1", "--deals", "20", "--first", "7",
                                 "--jobs", "3", "--budget-s", "2.5", "--memory-mb", "64", "--verify"},
                                options),
              "");
    EXPECT_EQ(options.game, 0);
    EXPECT_EQ(options.variation, 1);
    EXPECT_EQ(options.deals, 20u);
    EXPECT_EQ(options.first, 7u);
    EXPECT_EQ(options.jobs, 3u);
    EXPECT_DOUBLE_EQ(options.budgetSeconds, 2.5);
    EXPECT_EQ(options.memoryMegabytes, 64u);
    EXPECT_TRUE(options.verify);
}

TEST(SolveOptionsTest, WilsonIntervalAndSpread) {
    // At 95% (z about 1.96) an even split stays centred on 0.5, with 0.0962 on either side.
    const RateInterval half = WilsonInterval(50, 100);
    EXPECT_NEAR(half.low, 0.4038, 1e-4);
    EXPECT_NEAR(half.high, 0.5962, 1e-4);
    // With no wins the top is z²/(n + z²) = 3.84/23.84 = 0.1611, so 20 losses still leave room for
    // a rate above zero.
    const RateInterval none = WilsonInterval(0, 20);
    EXPECT_DOUBLE_EQ(none.low, 0);
    EXPECT_NEAR(none.high, 0.1611, 1e-4);
    // Given unsorted on purpose: in order it is 1, 2, 3, 4, 100, so the middle is 3, and the mean
    // is 110/5 = 22. With five values the 99th percentile falls on the largest.
    const Spread spread = SpreadOf({4, 1, 3, 2, 100});
    EXPECT_DOUBLE_EQ(spread.median, 3);
    EXPECT_DOUBLE_EQ(spread.mean, 22);
    EXPECT_DOUBLE_EQ(spread.max, 100);
    EXPECT_DOUBLE_EQ(spread.p99, 100);
}

} // namespace
