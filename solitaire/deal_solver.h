// The solver as the game sees it: the table in play of a game and variation searched within a
// budget. The one door from the program to the solver, so tests can put a stand-in there.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "solitaire/game_catalogue.h"
#include "solitaire/table_state.h"
#include "solver/solve_answer.h"

using TableSolver =
    std::function<SearchAnswer(eGameId game, std::uint16_t variation, const TableState& table,
                               const SearchBudget& budget)>;

// Called on a search thread: it must touch nothing but its arguments.
SearchAnswer SolveTable(eGameId game, std::uint16_t variation, const TableState& table,
                        const SearchBudget& budget);

// Tests: the solver SolveTable asks from now on; an empty one brings the real one back.
void UseTableSolver(TableSolver solver);

// A deal not yet dealt: its number and the deck that number shuffles (bottom card first).
struct DealCards {
    std::uint64_t number = 0;
    std::vector<TCard> deck;
};

using DealCardsSolver = std::function<SearchAnswer(
    eGameId game, std::uint16_t variation, const DealCards& deal, const SearchBudget& budget)>;

// Called on a search thread, as SolveTable is.
SearchAnswer SolveDealCards(eGameId game, std::uint16_t variation, const DealCards& deal,
                            const SearchBudget& budget);
// Tests: the solver SolveDealCards asks from now on; an empty one brings the real one back.
void UseDealCardsSolver(DealCardsSolver solver);
