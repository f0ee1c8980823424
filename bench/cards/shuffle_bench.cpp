// Shuffling a full deck happens at every deal; it should cost well under two microseconds.
#include <benchmark/benchmark.h>

#include "cards/deck_of_cards.h"
#include "cards/random.h"

namespace {

void ShuffleDeck(benchmark::State& state) {
    SeedRandom(1);
    DeckOfCards deck(52);
    deck.Fill(false);
    for (auto _ : state) {
        deck.Shuffle();
        benchmark::DoNotOptimize(deck.Top());
    }
}
BENCHMARK(ShuffleDeck);

} // namespace
