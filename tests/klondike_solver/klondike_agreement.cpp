// Klondike-family seeds solved twice, by the solver with its reductions and by its every-move
// search, on as many threads as asked; prints how many the every-move search decides, how many
// of those the solver answers alike, and every seed where it does not. Exit 1 when the two
// contradict each other (an undecided solver contradicts nothing).
//     klondike_agreement klondike|standard|singles DEALS [FIRST_SEED] [JOBS] [MEGABYTES]
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "solver/klondike_solver.h"
#include "solver/seeded_deck.h"

int main(int argc, char** argv) {
    const std::string game = argc > 1 ? argv[1] : "";
    if (argc < 3 || (game != "klondike" && game != "standard" && game != "singles")) {
        std::fprintf(stderr,
                     "usage: klondike_agreement klondike|standard|singles DEALS [FIRST_SEED] [JOBS] [MEGABYTES]\n");
        return 2;
    }
    const KlondikeRules rules = game == "klondike"   ? KlondikeRules::Klondike
                                : game == "standard" ? KlondikeRules::Standard
                                                     : KlondikeRules::DealSingles;
    const long deals = std::atol(argv[2]);
    const std::uint32_t first = argc > 3 ? std::uint32_t(std::strtoul(argv[3], nullptr, 10)) : 1;
    const int jobs = argc > 4 ? std::atoi(argv[4]) : 1;
    SearchBudget budget;
    budget.memoryBytes = std::size_t(argc > 5 ? std::atol(argv[5]) : 64) << 20;
    std::atomic<long> next{0}, decided{0}, agree{0}, lost{0}, open{0}, contradict{0};
    std::mutex printing;
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j) {
        threads.emplace_back([&] {
            for (long i; (i = next++) < deals;) {
                const std::uint32_t seed = first + std::uint32_t(i);
                const KlondikePosition deal = DealKlondike(rules, SeededDeck(seed));
                const Verdict every = SolveKlondikeEveryMove(deal, budget).verdict;
                if (every == Verdict::Undecided) continue;
                const Verdict reduced = SolveKlondike(deal, budget).verdict;
                ++decided;
                lost += every == Verdict::Lost;
                if (reduced == every) {
                    ++agree;
                    continue;
                }
                if (reduced == Verdict::Undecided) ++open;
                else ++contradict;
                const std::lock_guard<std::mutex> lock(printing);
                std::printf("seed %u: reduced %d, every move %d\n", seed, int(reduced), int(every));
            }
        });
    }
    for (auto& t : threads) t.join();
    std::printf("%s seeds %u..%u: the every-move search decided %ld (%ld lost); the solver agrees on "
                "%ld, leaves %ld undecided, contradicts %ld\n",
                game.c_str(), first, first + std::uint32_t(deals - 1), decided.load(), lost.load(),
                agree.load(), open.load(), contradict.load());
    return contradict == 0 ? 0 : 1;
}
