// Klondike, the Standard game and its Deal Singles variation searched exactly: every card is
// known, face-down ones too, and the answer is a win with its moves, a loss proved by
// searching every reachable position, or undecided when a budget runs out.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cards/card_value.h"
#include "solver/solve_answer.h"

enum class KlondikeRules : std::uint8_t {
    Klondike,     // the hand turned up a card at a time, one pass, whole face-up runs, Aces fly up
    Standard,     // three cards a click, redeals without limit, any face-up card starts a run
    DealSingles,  // the Standard game one card a click
};

// The piles as both games register them with the table.
namespace klondike_piles {
inline constexpr std::uint8_t FirstColumn = 0;      // columns 1..7 are piles 0..6
inline constexpr std::uint8_t FirstFoundation = 7;  // foundations 1..4 are piles 7..10
inline constexpr std::uint8_t Hand = 11;
inline constexpr std::uint8_t Waste = 12;
inline constexpr std::uint8_t Count = 13;
} // namespace klondike_piles

// SolverMove::kind for these games.
enum KlondikeMoveKind : std::uint8_t {
    KlondikeDrag = 0,   // cards from one pile onto another
    KlondikeClick = 1,  // a click on the pile `from`: turn up its card, turn the hand, redeal
};

// A position as the table holds it: every pile bottom first, cards with their faces.
struct KlondikePosition {
    KlondikeRules rules = KlondikeRules::Klondike;
    std::array<std::vector<TCard>, 7> columns;
    std::array<std::vector<TCard>, 4> foundations;
    std::vector<TCard> hand;   // its top card last
    std::vector<TCard> waste;  // its top card last
};

// The deal the game makes from a deck (bottom card first): the deck becomes the hand, then
// one card to each column from the left, row by row, the first of each row turned up. In
// Klondike an Ace so turned up goes to the rightmost empty foundation.
KlondikePosition DealKlondike(KlondikeRules rules, const std::vector<TCard>& deckBottomFirst);

// A running game's piles, in registration order (TableState's piles' cards). False, with the
// reason, when the piles cannot be a position of these games.
bool KlondikePositionFromPiles(KlondikeRules rules, const std::vector<std::vector<TCard>>& piles,
                               KlondikePosition& position, std::string& error);

SearchAnswer SolveKlondike(const KlondikePosition& position, const SearchBudget& budget);
// The same search with none of its proved reductions: every legal move is tried, nothing is
// played by itself but what the game plays, and no two positions are merged. Much slower; the
// tests hold the two answers against each other.
SearchAnswer SolveKlondikeEveryMove(const KlondikePosition& position, const SearchBudget& budget);

// One pile a line, bottom to top: "column 3: 5H KS 3H", "foundation 1: AH", "hand: ...",
// "waste: ...".
std::string DescribeKlondike(const KlondikePosition& position);
