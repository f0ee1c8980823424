// pellix-solve: can a deal be won? One seed's answer with its moves, or a batch's figures.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "solver/solve_game.h"
#include "tools/pellix_solve/batch_statistics.h"
#include "tools/pellix_solve/solve_options.h"
#include "tools/pellix_solve/win_replay.h"

namespace {

const char* VerdictName(Verdict verdict) {
    switch (verdict) {
    case Verdict::Won: return "won";
    case Verdict::Lost: return "lost";
    case Verdict::Undecided: return "undecided";
    }
    return "";
}

SearchBudget BudgetOf(const SolveOptions& options) {
    SearchBudget budget;
    budget.seconds = options.budgetSeconds;
    // Shifting by 20 multiplies by 1048576, so the default 1024 becomes 1073741824 bytes. The
    // parser's ceiling of 2^24 megabytes keeps the result at or below 2^44, which a 64-bit size_t
    // holds.
    budget.memoryBytes = std::size_t(options.memoryMegabytes) << 20;
    return budget;
}

// Needs options.seed to hold a value, which main checks before choosing this path. A lost or
// undecided deal still returns 0; the exit code becomes 1 just when a requested replay fails.
int SolveOne(const SolveOptions& options) {
    if (options.showDeal) {
        std::fputs(DescribeDeal(options.game, options.variation, *options.seed).c_str(), stdout);
    }
    const SearchAnswer answer = SolveDeal(options.game, options.variation, *options.seed, BudgetOf(options));
    std::printf("%s: %llu positions in %.3f s", VerdictName(answer.verdict),
                static_cast<unsigned long long>(answer.states), answer.seconds);
    if (!answer.note.empty()) std::printf(" (%s)", answer.note.c_str());
    std::printf("\n");
    // Numbered from 1, as the replay's messages number them, so a failure at "move 7" points at
    // entry 7 of this list.
    for (std::size_t i = 0; i < answer.moves.size(); ++i) {
        std::printf("%4zu. %s\n", i + 1, answer.moves[i].text.c_str());
    }
    if (options.verify && answer.verdict == Verdict::Won) {
        const std::string failure = ReplayWin(options.game, options.variation, *options.seed, answer.moves);
        std::printf("verify: %s\n", failure.empty() ? "the game says \"You won this game!\"" : failure.c_str());
        if (!failure.empty()) return 1;
    }
    return 0;
}

// One seed's outcome in a batch. A single worker fills the slot and the main thread reads it after
// the join, so it needs no lock. The moves are kept just for a win that will be replayed.
struct DealResult {
    Verdict verdict = Verdict::Undecided;
    double seconds = 0;
    std::uint64_t states = 0;
    bool replayed = true;
    std::string failure;
    std::vector<SolverMove> moves;
};

int SolveBatch(const SolveOptions& options) {
    // hardware_concurrency may return 0 when the count is unknown. At least one worker is needed,
    // or the progress loop below would never end.
    const unsigned jobs = options.jobs ? options.jobs : std::max(1u, std::thread::hardware_concurrency());
    // Sized before the threads start and not resized after, so a worker's reference into it stays
    // valid.
    std::vector<DealResult> results(options.deals);
    std::atomic<std::uint32_t> next{0};
    std::atomic<std::uint32_t> done{0};
    const SearchBudget budget = BudgetOf(options);
    const auto work = [&] {
        // Taking an index is one atomic step, so no two workers solve the same deal. With 3 deals
        // and 2 jobs, the workers take 0 and 1, whoever finishes first takes 2, and the later
        // takes of 3 and 4 end both loops.
        for (std::uint32_t i = next++; i < options.deals; i = next++) {
            const SearchAnswer answer = SolveDeal(options.game, options.variation, options.first + i, budget);
            DealResult& result = results[i];
            result.verdict = answer.verdict;
            result.seconds = answer.seconds;
            result.states = answer.states;
            if (options.verify && answer.verdict == Verdict::Won) result.moves = answer.moves;
            // Raised after the slot is filled, as the main thread stops waiting once this reaches
            // the number of deals.
            ++done;
        }
    };
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (unsigned j = 0; j < jobs; ++j) threads.emplace_back(work);
    // Progress on standard error while the workers run.
    while (done < options.deals) {
        // The wall time below can include up to about 200 ms of this sleep after the last deal has
        // ended.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        static auto lastReport = started;
        const auto now = std::chrono::steady_clock::now();
        if (now - lastReport >= std::chrono::seconds(5)) {
            lastReport = now;
            std::fprintf(stderr, "pellix-solve: %u of %u deals\n", done.load(), options.deals);
        }
    }
    // The join must come before the results are read: it makes the workers' writes visible here,
    // and destroying a thread that is still joinable would end the program.
    for (std::thread& thread : threads) thread.join();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The game's own piles run one at a time, in this thread.
    std::uint64_t replayFailures = 0;
    if (options.verify) {
        for (std::uint32_t i = 0; i < options.deals; ++i) {
            DealResult& result = results[i];
            if (result.verdict != Verdict::Won) continue;
            result.failure = ReplayWin(options.game, options.variation, options.first + i, result.moves);
            if (!result.failure.empty()) {
                ++replayFailures;
                std::printf("seed %u: %s\n", options.first + i, result.failure.c_str());
            }
            result.moves.clear();
        }
    }
    std::uint64_t won = 0, lost = 0, undecided = 0;
    std::vector<double> milliseconds;
    std::vector<double> states;
    for (const DealResult& result : results) {
        won += result.verdict == Verdict::Won;
        lost += result.verdict == Verdict::Lost;
        undecided += result.verdict == Verdict::Undecided;
        milliseconds.push_back(result.seconds * 1000);
        states.push_back(double(result.states));
    }
    // Undecided deals are left out of the trials: 60 won, 30 lost and 10 undecided are passed as
    // 60 of 90, not 60 of 100.
    const RateInterval rate = WilsonInterval(won, won + lost);
    const Spread time = SpreadOf(milliseconds);
    const Spread positions = SpreadOf(states);
    std::printf("deals %u (seeds %u to %u), budget %.3g s and %llu MB a deal, %u jobs, %.1f s\n",
                options.deals, options.first, options.first + options.deals - 1, options.budgetSeconds,
                static_cast<unsigned long long>(options.memoryMegabytes), jobs, wall);
    std::printf("won %llu, lost %llu, undecided %llu (%.3f%%)\n", static_cast<unsigned long long>(won),
                static_cast<unsigned long long>(lost), static_cast<unsigned long long>(undecided),
                100.0 * double(undecided) / double(options.deals));
    // The figure after +- is half the interval's width, so bounds of 40% and 50% print 5.000. A
    // Wilson interval is generally not centred on the rate, so the bounds are worth reading as
    // well.
    std::printf("win rate %.3f%% +- %.3f (95%% Wilson interval %.3f%% to %.3f%%, of decided deals)\n",
                100 * rate.rate, 100 * (rate.high - rate.low) / 2, 100 * rate.low, 100 * rate.high);
    std::printf("time per deal: median %.3f ms, mean %.3f ms, p99 %.3f ms, max %.3f ms\n", time.median,
                time.mean, time.p99, time.max);
    std::printf("positions per deal: median %.0f, mean %.0f, p99 %.0f, max %.0f\n", positions.median,
                positions.mean, positions.p99, positions.max);
    if (options.verify) {
        std::printf("verify: %llu of %llu wins replayed to \"You won this game!\"\n",
                    static_cast<unsigned long long>(won - replayFailures), static_cast<unsigned long long>(won));
        if (replayFailures) return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    SolveOptions options;
    const std::string error = ParseSolveOptions(arguments, options);
    if (!error.empty()) {
        std::fprintf(stderr, "pellix-solve: %s\n%s", error.c_str(), SolveUsage);
        return 2;
    }
    // Tested before the seed, because the parser lets --help through with neither a seed nor a
    // batch, and SolveBatch would then run with 0 deals.
    if (options.help) {
        std::fputs(SolveUsage, stdout);
        return 0;
    }
    return options.seed ? SolveOne(options) : SolveBatch(options);
}
