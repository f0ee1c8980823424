// Seeds solved one after another through the dispatcher, on as many threads as asked, each
// deal on one core with its own budget: the rate with its 95% Wilson interval and the time per
// deal (median, mean, p99, max), as the figures for Golf, Pyramid and Gaps are given.
//     solver_batch GAME DEALS [FIRST_SEED] [JOBS] [BUDGET_SECONDS] [BUDGET_MB]
// GAME is golf, pyramid or gaps.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "solver/solve_game.h"

namespace {

// One deal's outcome, kept in the slot of its index in the batch. Only the thread that drew that
// index writes it, so the slots need no lock.
struct Result {
    Verdict verdict = Verdict::Undecided;
    double seconds = 0;
    std::uint64_t states = 0;
};

// Needs n above zero. The bounds are fractions: 50 won of 100 gives about 0.404 to 0.596. With
// none won the interval still has width, 0 to about 0.037 for 100 deals.
void Wilson(double won, double n, double& low, double& high) {
    const double z = 1.959963984540054;
    const double p = won / n;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z / (1 + z * z / n) * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n));
    low = centre - half;
    high = centre + half;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: solver_batch golf|pyramid|gaps DEALS [FIRST_SEED] [JOBS] [BUDGET_SECONDS] [BUDGET_MB]\n");
        return 2;
    }
    int game = -1;
    if (!std::strcmp(argv[1], "golf")) game = solver_games::Golf;
    if (!std::strcmp(argv[1], "pyramid")) game = solver_games::Pyramid;
    if (!std::strcmp(argv[1], "gaps")) game = solver_games::Gaps;
    if (game < 0) {
        std::fprintf(stderr, "solver_batch: no game %s\n", argv[1]);
        return 2;
    }
    const long deals = std::atol(argv[2]);
    const std::uint32_t first = argc > 3 ? std::uint32_t(std::strtoul(argv[3], nullptr, 10)) : 1;
    const int jobs = argc > 4 ? std::atoi(argv[4]) : 1;
    SearchBudget budget;
    if (argc > 5) budget.seconds = std::atof(argv[5]);
    // Megabytes to bytes: 512 becomes 536,870,912.
    if (argc > 6) budget.memoryBytes = std::size_t(std::atol(argv[6])) << 20;
    // Text that is not a number reads as 0 and ends here too. Past this point the divisions by the
    // deal count and times.back() rely on at least one deal.
    if (deals <= 0 || jobs <= 0) return 2;
    std::vector<Result> results(static_cast<std::size_t>(deals));
    std::atomic<long> next{0}, done{0};
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j) {
        threads.emplace_back([&] {
            // The atomic increment gives each index to one thread, and a slow deal holds up only
            // its own thread. Each thread stops at its first index past the end, so 10 deals on 4
            // threads leave next at 14.
            for (long i; (i = next++) < deals;) {
                // The seed follows from the index, not the thread, so the number of jobs does not
                // change which seeds are solved.
                const SearchAnswer a = SolveDeal(game, 0, first + std::uint32_t(i), budget);
                results[std::size_t(i)] = {a.verdict, a.seconds, a.states};
                const long d = ++done;
                if (d % 10000 == 0) std::fprintf(stderr, "%ld deals\n", d);
            }
        });
    }
    // The results are read only once every worker has finished.
    for (auto& t : threads) t.join();
    long won = 0, lost = 0, undecided = 0;
    std::vector<double> times;
    std::uint64_t states = 0, mostStates = 0;
    for (const Result& r : results) {
        won += r.verdict == Verdict::Won;
        lost += r.verdict == Verdict::Lost;
        undecided += r.verdict == Verdict::Undecided;
        times.push_back(r.seconds);
        states += r.states;
        mostStates = std::max(mostStates, r.states);
    }
    std::sort(times.begin(), times.end());
    double mean = 0;
    for (double t : times) mean += t;
    mean /= double(times.size());
    double low = 0, high = 0;
    // Undecided deals stay in the divisor, so they lower the rate just as lost ones do.
    Wilson(double(won), double(deals), low, high);
    std::printf("%s seeds %u..%u, %d threads, %.0f s budget\n", argv[1], first, first + std::uint32_t(deals - 1),
                jobs, budget.seconds);
    std::printf("won %ld lost %ld undecided %ld (%.3f%%)\n", won, lost, undecided, 100.0 * double(undecided) / double(deals));
    std::printf("rate %.3f%% (95%% Wilson %.3f%% .. %.3f%%)\n", 100.0 * double(won) / double(deals), 100 * low, 100 * high);
    // Positions in the sorted times: for 200 deals the median is entry 100, p99 entry 198 and the
    // maximum entry 199.
    std::printf("time per deal: median %.4f ms, mean %.4f ms, p99 %.4f ms, max %.1f ms\n",
                1e3 * times[times.size() / 2], 1e3 * mean, 1e3 * times[std::min(times.size() - 1, times.size() * 99 / 100)],
                1e3 * times.back());
    std::printf("states: mean %.0f, max %llu\n", double(states) / double(deals), (unsigned long long)mostStates);
    return 0;
}
