// How far the game's shuffle is from uniform, in figures a reader can weigh: over N shuffles
// (the seeds' first deals, as the game deals them), the chance that a card ends where it
// started and the most and least likely card in each place, against 1/52 and against the same
// count of uniform shuffles (which shows the sampling noise).
//     shuffle_uniformity [N]
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/solver/uniform_deck.h"
#include "solver/seeded_deck.h"

namespace {

using PlaceCounts = std::array<std::array<std::uint64_t, PACK_SIZE>, PACK_SIZE>;  // [start][end]

template <typename MakeDeck>
void Report(const char* name, std::uint64_t shuffles, MakeDeck makeDeck) {
    const std::vector<TCard> start = UnshuffledDeck();
    auto counts = std::make_unique<PlaceCounts>();
    for (std::uint64_t n = 1; n <= shuffles; ++n) {
        const std::vector<TCard> deck = makeDeck(n);
        for (std::size_t place = 0; place < deck.size(); ++place) {
            const auto from = std::size_t(std::find(start.begin(), start.end(), deck[place]) - start.begin());
            ++(*counts)[from][place];
        }
    }
    const double uniform = double(shuffles) / PACK_SIZE;
    std::uint64_t stayed = 0, most = 0, least = ~std::uint64_t(0), firstMost = 0, firstLeast = ~std::uint64_t(0);
    for (std::size_t from = 0; from < PACK_SIZE; ++from) {
        stayed += (*counts)[from][from];
        for (std::size_t place = 0; place < PACK_SIZE; ++place) {
            most = std::max(most, (*counts)[from][place]);
            least = std::min(least, (*counts)[from][place]);
        }
        firstMost = std::max(firstMost, (*counts)[from][0]);
        firstLeast = std::min(firstLeast, (*counts)[from][0]);
    }
    std::printf("%-8s card in its starting place %.3f%% (uniform 1.923%%); bottom card's start %.3f%%; "
                "bottom place's likeliest card %.3f%%, least likely %.3f%%; any card in any place "
                "%.2f to %.2f times 1/52\n",
                name, 100.0 * double(stayed) / double(shuffles * PACK_SIZE),
                100.0 * double((*counts)[0][0]) / double(shuffles), 100.0 * double(firstMost) / double(shuffles),
                100.0 * double(firstLeast) / double(shuffles), double(least) / uniform, double(most) / uniform);
}

} // namespace

int main(int argc, char** argv) {
    const std::uint64_t shuffles = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000;
    if (shuffles == 0) {
        std::fprintf(stderr, "usage: shuffle_uniformity [N]\n");
        return 2;
    }
    std::printf("%llu shuffles each\n", static_cast<unsigned long long>(shuffles));
    Report("game's", shuffles, [](std::uint64_t seed) { return SeededDeck(seed); });
    Report("uniform", shuffles, [](std::uint64_t index) { return UniformDeck(index); });
    return 0;
}
