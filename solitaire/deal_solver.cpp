#include "solitaire/deal_solver.h"

#include <utility>
#include <vector>

#include "solver/solve_game.h"
#include "solver/solve_position.h"

namespace {

// Built on the first call, so it is ready whatever the order of static initialisation; while empty
// it tests false.
TableSolver& StandIn() {
    static TableSolver solver;
    return solver;
}

DealCardsSolver& DealStandIn() {
    static DealCardsSolver solver;
    return solver;
}

SearchAnswer RealSolver(eGameId game, std::uint16_t variation, const TableState& table,
                        const SearchBudget& budget) {
    std::vector<std::vector<TCard>> piles;
    piles.reserve(table.piles.size());
    // Keeps the piles' order and copies only their cards; table.game goes along separately.
    for (const PileState& pile : table.piles) piles.push_back(pile.cards);
    return SolvePosition(int(game), variation, piles, table.game, budget);
}

} // namespace

SearchAnswer SolveTable(eGameId game, std::uint16_t variation, const TableState& table,
                        const SearchBudget& budget) {
    if (StandIn()) return StandIn()(game, variation, table, budget);
    return RealSolver(game, variation, table, budget);
}

void UseTableSolver(TableSolver solver) { StandIn() = std::move(solver); }

SearchAnswer SolveDealCards(eGameId game, std::uint16_t variation, const DealCards& deal,
                            const SearchBudget& budget) {
    if (DealStandIn()) return DealStandIn()(game, variation, deal, budget);
    return SolveDeck(int(game), variation, deal.deck, budget);
}

void UseDealCardsSolver(DealCardsSolver solver) { DealStandIn() = std::move(solver); }
