// Golf or Pyramid seeds solved twice, by the solver and by the plain search of the tests, on as
// many threads as asked; prints how many agree and every seed that does not.
//     solver_agreement golf|pyramid DEALS [FIRST_SEED] [JOBS]
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "reference_search.h"
#include "solver/golf_solver.h"
#include "solver/pyramid_solver.h"
#include "solver/seeded_deck.h"

// Worker threads draw seed offsets from one shared counter, run both searches on each seed's deck
// and add to shared tallies; the main thread reads the totals after joining them. The exit status
// is 0 when every deal agreed, 1 when not and 2 for a bad command line.
int main(int argc, char** argv) {
    if (argc < 3 || (std::strcmp(argv[1], "golf") && std::strcmp(argv[1], "pyramid"))) {
        std::fprintf(stderr, "usage: solver_agreement golf|pyramid DEALS [FIRST_SEED] [JOBS]\n");
        return 2;
    }
    const bool golf = !std::strcmp(argv[1], "golf");
    const long deals = std::atol(argv[2]);
    const std::uint32_t first = argc > 3 ? std::uint32_t(std::strtoul(argv[3], nullptr, 10)) : 1;
    const int jobs = argc > 4 ? std::atoi(argv[4]) : 1;
    std::atomic<long> next{0}, agree{0}, won{0};
    std::mutex printing;
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j) {
        threads.emplace_back([&] {
            // The atomic increment hands each offset to one thread only; with FIRST_SEED 5, offset
            // 2 is seed 7.
            for (long i; (i = next++) < deals;) {
                const std::uint32_t seed = first + std::uint32_t(i);
                const std::vector<TCard> deck = SeededDeck(seed);
                const Verdict solver = golf ? SolveGolf(GolfPosition::FromDeck(deck), {}).verdict
                                            : SolvePyramid(PyramidPosition::FromDeck(deck), {}).verdict;
                // Pyramid searches can run side by side because their turn order is kept per
                // thread.
                const PlainAnswer plain = golf ? PlainGolfSearch(deck) : PlainPyramidSearch(deck);
                // Undecided must be ruled out by itself: against a plain loss both comparisons are
                // false, which would count as agreement.
                const bool same = (solver == Verdict::Won) == (plain == PlainAnswer::Won) && solver != Verdict::Undecided;
                agree += same;
                won += plain == PlainAnswer::Won;
                if (!same) {
                    const std::lock_guard<std::mutex> lock(printing);
                    std::printf("seed %u: solver %d, plain search %s\n", seed, int(solver),
                                plain == PlainAnswer::Won ? "won" : "lost");
                }
            }
        });
    }
    // The workers hold references to main's locals, so they must end before the totals are read
    // and main returns.
    for (auto& t : threads) t.join();
    std::printf("%s seeds %u..%u: %ld of %ld answers agree (%ld won)\n", argv[1], first,
                first + std::uint32_t(deals - 1), agree.load(), deals, won.load());
    return agree == deals ? 0 : 1;
}
