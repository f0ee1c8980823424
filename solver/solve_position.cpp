/*
 * Turns a running game's piles into a position and hands it to that game's solver. Piles that give
 * no position are not searched: the answer stays Undecided and carries a note.
 */
#include "solver/solve_position.h"

#include "solver/gaps_solver.h"
#include "solver/golf_solver.h"
#include "solver/klondike_solver.h"
#include "solver/pyramid_solver.h"

SearchAnswer SolvePosition(int game, int variation, const std::vector<std::vector<TCard>>& piles,
                           std::int16_t gameState, const SearchBudget& budget) {
    SearchAnswer answer;
    if (!CanSolve(game, variation)) {
        answer.note = "no solver for this game";
        return answer;
    }
    if (game == solver_games::Klondike || game == solver_games::Standard) {
        // CanSolve has already let through only variation 0 or 1 for Standard, so the last case is
        // variation 1.
        const KlondikeRules rules = game == solver_games::Klondike ? KlondikeRules::Klondike
                                    : variation == 0             ? KlondikeRules::Standard
                                                                 : KlondikeRules::DealSingles;
        KlondikePosition position;
        // The conversion gets answer.note itself, so a reason written there goes out with the
        // answer below.
        if (KlondikePositionFromPiles(rules, piles, position, answer.note)) return SolveKlondike(position, budget);
        return answer;
    }
    if (game == solver_games::Pyramid) {
        // Without a position, control drops past the chain to the shared note.
        if (auto position = PyramidPosition::FromPiles(piles)) return SolvePyramid(*position, budget);
    } else if (game == solver_games::Golf) {
        if (auto position = GolfPosition::FromPiles(piles)) return SolveGolf(*position, budget);
    } else if (game == solver_games::Gaps) {
        if (auto position = GapsPosition::FromPiles(piles, gameState)) return SolveGaps(*position, budget);
    }
    answer.note = "the piles are not a table of this game";
    return answer;
}
