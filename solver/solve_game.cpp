#include "solver/solve_game.h"

#include <vector>

#include "solver/card_words.h"
#include "solver/gaps_solver.h"
#include "solver/golf_solver.h"
#include "solver/pyramid_solver.h"
#include "solver/seeded_deck.h"

namespace {

std::string Line(const std::string& name, const std::vector<TCard>& cards) {
    std::string line = name + ":";
    for (TCard card : cards) line += " " + CardLetters(card);
    return line + "\n";
}

std::string DescribeGolf(const GolfPosition& p) {
    std::string text;
    for (std::size_t c = 0; c < p.columns.size(); ++c) text += Line("column " + std::to_string(c + 1), p.columns[c]);
    return text + Line("hand", p.hand) + Line("waste", p.waste);
}

std::string DescribePyramid(const PyramidPosition& p) {
    std::string text;
    for (std::size_t i = 0; i < p.places.size(); ++i) {
        std::vector<TCard> place;
        if (p.places[i] != NO_CARD) place.push_back(p.places[i]);
        text += Line("place " + std::to_string(i + 1), place);
    }
    return text + Line("hand", p.hand) + Line("waste", p.waste);
}

std::string DescribeGaps(const GapsPosition& p) {
    std::string text;
    for (std::int16_t row = 1; row <= GapsRows; ++row) {
        std::vector<TCard> cells;
        for (std::int16_t column = 1; column <= GapsColumns; ++column)
            cells.push_back(p.cells[std::size_t(CellAt(row, column) - 1)]);
        text += Line("row " + std::to_string(row), cells);
    }
    return text;
}

} // namespace

SearchAnswer SolveDeal(int game, int, std::uint32_t seed, const SearchBudget& budget) {
    switch (game) {
    case SolverPyramid: return SolvePyramid(PyramidPosition::FromDeck(SeededDeck(seed)), budget);
    case SolverGolf: return SolveGolf(GolfPosition::FromDeck(SeededDeck(seed)), budget);
    case SolverGaps: return SolveGaps(GapsPosition::FromDeck(SeededDeck(seed)), budget);
    default: break;
    }
    SearchAnswer answer;
    answer.note = "no solver for this game";
    return answer;
}

std::string DescribeDeal(int game, int, std::uint32_t seed) {
    switch (game) {
    case SolverPyramid: return DescribePyramid(PyramidPosition::FromDeck(SeededDeck(seed)));
    case SolverGolf: return DescribeGolf(GolfPosition::FromDeck(SeededDeck(seed)));
    case SolverGaps: return DescribeGaps(GapsPosition::FromDeck(SeededDeck(seed)));
    default: break;
    }
    return {};
}
