// One way in for every game: a seed's first deal solved or described, the game named by the
// program's own game numbers (0 Solitaire, 1 Klondike, 2 Pyramid, 3 Golf, 4 Gaps).
#pragma once

#include <cstdint>
#include <string>

#include "solver/solve_answer.h"

inline constexpr int SolverStandard = 0;
inline constexpr int SolverKlondike = 1;
inline constexpr int SolverPyramid = 2;
inline constexpr int SolverGolf = 3;
inline constexpr int SolverGaps = 4;

// The deal the game's first deal under PELLIX_SEED=seed lays out, searched within the budget.
// A game without a solver answers Undecided, saying so in the note.
SearchAnswer SolveDeal(int game, int variation, std::uint32_t seed, const SearchBudget& budget);

// That deal one pile a line, its cards bottom to top in rank and suit letters
// ("column 3: 5H KS 3H 7D 9C", "hand: ..." with its top card last, "row 2: ..." with "--" for
// a gap, "place 1: ..."); empty for a game it cannot lay out.
std::string DescribeDeal(int game, int variation, std::uint32_t seed);
