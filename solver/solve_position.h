// A running game's table searched: the program's door to the solvers, beside SolveDeal's for
// a seed's deal.
#pragma once

#include <cstdint>
#include <vector>

#include "cards/card_value.h"
#include "solver/solve_answer.h"
#include "solver/solve_game.h"

// The table's piles in registration order, each bottom first with the faces as they lie
// (TableState's cards), and the game's own play state (Gaps' redeals left). A table that is
// not one of the game's answers Undecided, with the reason in the note.
SearchAnswer SolvePosition(int game, int variation, const std::vector<std::vector<TCard>>& piles,
                           std::int16_t gameState, const SearchBudget& budget);
