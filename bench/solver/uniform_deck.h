// A uniformly shuffled deck in the order SolveDeck takes (SeededDeck's: bottom card first, the
// same cards face down), for setting the solvers' rates beside figures measured on uniformly
// random deals. The game's own shuffle (a few passes of random swaps) is not uniform.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "cards/card_value.h"
#include "cards/deck_of_cards.h"

// The game's deck as filled before its shuffle, bottom card first.
inline std::vector<TCard> UnshuffledDeck() {
    DeckOfCards deck(PACK_SIZE);
    deck.Fill(false);
    std::vector<TCard> bottomFirst;
    for (std::uint16_t i = 1; i <= deck.Count(); ++i) bottomFirst.push_back(deck.CardAt(i));
    return bottomFirst;
}

// Every order equally likely; the same deck for the same index with the same standard library
// (std::shuffle's steps are the library's own).
inline std::vector<TCard> UniformDeck(std::uint64_t index) {
    std::vector<TCard> deck = UnshuffledDeck();
    std::mt19937_64 generator(index);
    std::shuffle(deck.begin(), deck.end(), generator);
    return deck;
}
