// One door to every game's solver: a seed's deal (as PELLIX_SEED deals it first) of a game and
// variation, searched within a budget.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cards/card_value.h"
#include "solver/solve_answer.h"

// The games' ids, as the game catalogue numbers them.
namespace solver_games {
inline constexpr int Standard = 0;
inline constexpr int Klondike = 1;
inline constexpr int Pyramid = 2;
inline constexpr int Golf = 3;
inline constexpr int Gaps = 4;
} // namespace solver_games

// False for a game or variation no solver knows.
bool CanSolve(int game, int variation);
SearchAnswer SolveDeal(int game, int variation, std::uint64_t seed, const SearchBudget& budget);
// The same for a deck already shuffled (SeededDeck's, bottom card first): touches no generator,
// so any thread may ask while the program deals.
SearchAnswer SolveDeck(int game, int variation, const std::vector<TCard>& deck,
                       const SearchBudget& budget);
// The deal, one pile a line, bottom to top; empty for a game no solver knows.
std::string DescribeDeal(int game, int variation, std::uint64_t seed);
