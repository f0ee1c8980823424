/*
 * Splits a card into pip and suit and uses each as an index into a table of names or letters.
 */
#include "solver/card_words.h"

#include <array>

namespace {

// Indexed by pip, counted from 0 at the Ace, so pip 6 reads "7".
constexpr std::array<const char*, RANKS> RankWords = {"Ace", "2", "3", "4",  "5",     "6",   "7",
                                                      "8",   "9", "10", "Jack", "Queen", "King"};
constexpr std::array<const char*, SUITS> SuitWords = {"Clubs", "Diamonds", "Hearts", "Spades"};

} // namespace

// The range check comes before the lookup, so a pip past the King gives "no card" instead of
// reading beyond RankWords.
std::string CardWords(TCard card) {
    if (card == NO_CARD || PipOf(card) >= RANKS) return "no card";
    return std::string(RankWords[PipOf(card)]) + " of " + SuitWords[SuitOf(card)];
}

// The braces build a string of exactly two characters, rank first.
std::string CardLetters(TCard card) {
    if (card == NO_CARD) return "--";
    return std::string{PipLetters[PipOf(card)], SuitLetters[SuitOf(card)]};
}
