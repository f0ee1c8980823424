/*
 * Turns a seed into a shuffled deck.
 */
#include "solver/seeded_deck.h"

#include <mutex>

#include "cards/deck_of_cards.h"
#include "cards/random.h"

std::vector<TCard> SeededDeck(std::uint64_t seed, std::uint16_t cards) {
    // Seeding and shuffling share one generator, so another call's reseed between them would
    // change this seed's deck.
    static std::mutex generatorLock;
    const std::lock_guard<std::mutex> hold(generatorLock);
    SeedRandom(seed);
    DeckOfCards deck(cards);
    deck.Fill(false);
    deck.Shuffle();
    std::vector<TCard> bottomFirst;
    bottomFirst.reserve(deck.Count());
    for (std::uint16_t i = 1; i <= deck.Count(); ++i) bottomFirst.push_back(deck.CardAt(i));
    return bottomFirst;
}
