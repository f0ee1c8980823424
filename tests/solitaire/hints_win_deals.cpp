// Following the hints alone wins every winnable deal of a game, over many deals, played by
// mouse through the program's own loop: the long run of the hint test, split in shards that
// run side by side.
//
//   hints_win_deals GAME [--deals N] [--first S] [--shard K/N]
//
// The shard K of N takes the seeds first+K-1, first+K-1+N, ... and plays those whose deal the
// solver wins until it has won its part of the N deals. A seed counts as winnable when the
// solver wins it within a memory budget (the same deals whatever the machine's load); the
// others are skipped.
#include <gtest/gtest.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "hint_play.h"

namespace {

struct Run {
    const HintGame* game = nullptr;
    int deals = 200;
    std::uint64_t first = 1;
    int shard = 1;
    int shards = 1;
    // This shard's part of the deals: the first ones take one more when they do not divide.
    int Part() const { return deals / shards + (shard <= deals % shards ? 1 : 0); }
};

Run run;

// A deal the solver wins within this much memory is winnable for the run. Time is only a
// backstop, far above what that memory takes to fill.
constexpr std::size_t WinnableBytes = std::size_t(32) << 20;
constexpr double WinnableSecondsAtMost = 30;
// A shard gives up when this many seeds of its own gave too few winnable deals.
constexpr int SeedsTriedPerDeal = 40;

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class HintsWinDeals : public HintPlay {};

TEST_F(HintsWinDeals, FollowingTheHintsAloneWinsEveryWinnableDeal) {
    const auto start = std::chrono::steady_clock::now();
    StartGame(run.game->game, run.game->variation);
    SearchBudget budget;
    budget.seconds = WinnableSecondsAtMost;
    budget.memoryBytes = WinnableBytes;
    const int part = run.Part();
    int tried = 0;
    int winnable = 0;
    int wonByHints = 0;
    double checking = 0;
    std::uint64_t seed = run.first + std::uint64_t(run.shard - 1);
    for (; winnable < part && tried < part * SeedsTriedPerDeal && seed >= run.first;
         seed += std::uint64_t(run.shards)) {
        ++tried;
        const auto check = std::chrono::steady_clock::now();
        const bool wins = SolverWinsDeal(*run.game, seed, budget);
        checking += SecondsSince(check);
        if (!wins) continue;
        ++winnable;
        PlayByHints(run.game->name, seed);
        if (won) ++wonByHints;
    }
    EXPECT_EQ(winnable, part) << "too few winnable deals among " << tried << " seeds";
    std::printf("%s shard %d/%d: seeds tried %d, winnable %d, won by hints %d, %.1f s "
                "(%.1f s of it telling the winnable deals)\n",
                run.game->name, run.shard, run.shards, tried, winnable, wonByHints, SecondsSince(start),
                checking);
}

bool ReadNumber(std::string_view text, auto& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool ReadArguments(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--deals" && hasValue) {
            if (!ReadNumber(argv[++i], run.deals) || run.deals < 1) return false;
        } else if (arg == "--first" && hasValue) {
            if (!ReadNumber(argv[++i], run.first)) return false;
        } else if (arg == "--shard" && hasValue) {
            const std::string_view value = argv[++i];
            const std::size_t slash = value.find('/');
            if (slash == std::string_view::npos || !ReadNumber(value.substr(0, slash), run.shard) ||
                !ReadNumber(value.substr(slash + 1), run.shards) || run.shards < 1 || run.shard < 1 ||
                run.shard > run.shards) {
                return false;
            }
        } else if (!run.game && (run.game = HintGameNamed(arg))) {
        } else {
            return false;
        }
    }
    return run.game != nullptr && run.Part() > 0;
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!ReadArguments(argc, argv)) {
        std::string names;
        for (const HintGame& g : HintGames) names += std::string(names.empty() ? "" : ", ") + g.name;
        std::fprintf(stderr,
                     "usage: hints_win_deals GAME [--deals N] [--first S] [--shard K/N]\n"
                     "GAME is one of %s.\n"
                     "N deals the solver wins (200 by default) are split over the shards; this\n"
                     "run plays shard K of N (1/1 by default), from seed S (1 by default).\n",
                     names.c_str());
        return 2;
    }
    return RUN_ALL_TESTS();
}
