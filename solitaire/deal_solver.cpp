#include "solitaire/deal_solver.h"

#include <utility>

namespace {

TableSolver& StandIn() {
    static TableSolver solver;
    return solver;
}

SearchAnswer RealSolver(eGameId, std::uint16_t, const TableState&, const SearchBudget&) {
    SearchAnswer answer;
    answer.note = "no solver for this game";
    return answer;
}

} // namespace

SearchAnswer SolveTable(eGameId game, std::uint16_t variation, const TableState& table,
                        const SearchBudget& budget) {
    if (StandIn()) return StandIn()(game, variation, table, budget);
    return RealSolver(game, variation, table, budget);
}

void UseTableSolver(TableSolver solver) { StandIn() = std::move(solver); }
