// Of the moves of a Gaps layout, a part that is enough to look at: moves into gaps that do not
// touch one another can be played in any order, so only one order needs searching.
#pragma once

#include <array>

#include "solver/gaps_layout.h"

namespace gaps_solver {

// Keeps, at the front of `moves`, a stubborn set of the `count` moves the layout allows (all of
// them when no smaller set is found) and returns how many it kept. `stuck` is the layout's
// StuckCards(). The proof that searching only these keeps every win is in the source.
int StubbornMoves(const Layout& layout, const std::array<bool, Cards>& stuck,
                  std::array<Step, MostMoves>& moves, int count);

} // namespace gaps_solver
