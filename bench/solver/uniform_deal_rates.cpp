// The solvers' rates on uniformly shuffled deals, beside the game's own deals: published rates
// come from uniformly random deals, and the game's shuffle (a few passes of random swaps) is
// not uniform, so the two may differ by more than chance.
//     uniform_deal_rates GAME [--variation N] --deals N [--first S] [--jobs N]
//                        [--budget-s X] [--memory-mb M] [--game-shuffle]
// Deal i of the batch is UniformDeck(S + i); --game-shuffle takes the seed's own deal instead.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "bench/solver/uniform_deck.h"
#include "solver/seeded_deck.h"
#include "solver/solve_game.h"
#include "tools/pellix_solve/batch_statistics.h"
#include "tools/pellix_solve/solve_options.h"

namespace {

bool SameCards(std::vector<TCard> a, std::vector<TCard> b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

// A uniform deck must hold the very cards (face-down state included) that SolveDeck is given
// for a seed's deal, and SolveDeck on a seed's deck must answer as SolveDeal does; otherwise
// the two rates would not measure the same game.
bool DecksAgree(const SolveOptions& options, const SearchBudget& budget) {
    for (std::uint32_t seed = options.first; seed < options.first + 20; ++seed) {
        const std::vector<TCard> seeded = SeededDeck(seed);
        if (!SameCards(seeded, UniformDeck(seed))) {
            std::fprintf(stderr, "uniform_deal_rates: a uniform deck holds other cards than seed %u's\n", seed);
            return false;
        }
        const SearchAnswer byDeck = SolveDeck(options.game, options.variation, seeded, budget);
        const SearchAnswer byDeal = SolveDeal(options.game, options.variation, seed, budget);
        if (byDeck.verdict == Verdict::Undecided || byDeal.verdict == Verdict::Undecided) continue;
        if (byDeck.verdict != byDeal.verdict || byDeck.moves.size() != byDeal.moves.size()) {
            std::fprintf(stderr, "uniform_deal_rates: SolveDeck and SolveDeal differ on seed %u\n", seed);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments;
    bool gameShuffle = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--game-shuffle")
            gameShuffle = true;
        else
            arguments.emplace_back(argv[i]);
    }
    SolveOptions options;
    std::string error = ParseSolveOptions(arguments, options);
    if (error.empty() && (options.deals == 0 || options.seed || options.verify || options.showDeal))
        error = "give GAME and --deals N, and none of --seed, --verify, --show-deal";
    if (!error.empty() || options.help) {
        std::fprintf(stderr, "uniform_deal_rates: %s\nusage: uniform_deal_rates GAME [--variation N] --deals N "
                     "[--first S] [--jobs N] [--budget-s X] [--memory-mb M] [--game-shuffle]\n", error.c_str());
        return 2;
    }
    SearchBudget budget;
    budget.seconds = options.budgetSeconds;
    budget.memoryBytes = std::size_t(options.memoryMegabytes) << 20;
    if (!DecksAgree(options, budget)) return 1;

    const unsigned jobs = options.jobs ? options.jobs : std::max(1u, std::thread::hardware_concurrency());
    std::vector<Verdict> verdicts(options.deals, Verdict::Undecided);
    std::atomic<std::uint32_t> next{0}, done{0};
    std::vector<std::thread> threads;
    for (unsigned j = 0; j < jobs; ++j) {
        threads.emplace_back([&] {
            for (std::uint32_t i; (i = next++) < options.deals;) {
                const std::uint64_t index = std::uint64_t(options.first) + i;
                const std::vector<TCard> deck = gameShuffle ? SeededDeck(index) : UniformDeck(index);
                verdicts[i] = SolveDeck(options.game, options.variation, deck, budget).verdict;
                if (const std::uint32_t d = ++done; d % 10000 == 0) std::fprintf(stderr, "%u deals\n", d);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    std::uint64_t won = 0, lost = 0;
    for (Verdict verdict : verdicts) {
        won += verdict == Verdict::Won;
        lost += verdict == Verdict::Lost;
    }
    const std::uint64_t undecided = options.deals - won - lost;
    const RateInterval rate = WilsonInterval(won, won + lost);
    std::printf("%s shuffle, deals %u (from %u), %u jobs, budget %.3g s and %llu MB a deal\n",
                gameShuffle ? "game's" : "uniform", options.deals, options.first, jobs, options.budgetSeconds,
                static_cast<unsigned long long>(options.memoryMegabytes));
    std::printf("won %llu, lost %llu, undecided %llu\n", static_cast<unsigned long long>(won),
                static_cast<unsigned long long>(lost), static_cast<unsigned long long>(undecided));
    std::printf("rate of the decided %.3f%% (95%% Wilson %.3f%% to %.3f%%)\n", 100 * rate.rate, 100 * rate.low,
                100 * rate.high);
    return 0;
}
