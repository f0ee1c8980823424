#include "solver/seeded_deck.h"

#include <mutex>

#include "cards/deck_of_cards.h"
#include "cards/random.h"

std::vector<TCard> SeededDeck(std::uint64_t seed) {
    // The generator is one for the whole program.
    static std::mutex generatorInUse;
    const std::lock_guard<std::mutex> lock(generatorInUse);
    SeedRandom(seed);
    DeckOfCards deck(PACK_SIZE);
    deck.Fill(false);
    deck.Shuffle();
    std::vector<TCard> cards;
    cards.reserve(deck.Count());
    for (std::uint16_t i = 1; i <= deck.Count(); ++i) cards.push_back(deck.CardAt(i));
    return cards;
}
