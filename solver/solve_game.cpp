/*
 * Picks the solver for a game and variation and gives it a starting position, or writes that
 * position out as text. SolveDeal turns the seed into a deck and passes it to SolveDeck, which
 * lays it out and searches; DescribeDeal lays out the same deal without searching. The choice
 * rests on KlondikeRulesOf and IsSingleDeckGame, so both dispatching functions must stay in step
 * with them.
 */
#include "solver/solve_game.h"

#include <vector>

#include "solver/card_words.h"
#include "solver/gaps_solver.h"
#include "solver/golf_solver.h"
#include "solver/klondike_solver.h"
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
        // An emptied place still gets its line, with nothing after the colon, so the numbering
        // stays whole.
        if (p.places[i] != NO_CARD) place.push_back(p.places[i]);
        text += Line("place " + std::to_string(i + 1), place);
    }
    return text + Line("hand", p.hand) + Line("waste", p.waste);
}

std::string DescribeGaps(const GapsPosition& p) {
    std::string text;
    for (std::int16_t row = 1; row <= GapsRows; ++row) {
        std::vector<TCard> cells;
        // CellAt's result counts from 1, hence the minus 1 for the index.
        for (std::int16_t column = 1; column <= GapsColumns; ++column)
            cells.push_back(p.cells[std::size_t(CellAt(row, column) - 1)]);
        text += Line("row " + std::to_string(row), cells);
    }
    return text;
}

// Golf, Pyramid and Gaps have one variation each.
bool IsSingleDeckGame(int game, int variation) {
    return variation == 0 &&
           (game == solver_games::Pyramid || game == solver_games::Golf || game == solver_games::Gaps);
}

// Sets rules only when it returns true, so callers must test the result before reading it.
// Standard's variation 1 gives DealSingles; Klondike with variation 1 is refused.
bool KlondikeRulesOf(int game, int variation, KlondikeRules& rules) {
    if (game == solver_games::Klondike && variation == 0) {
        rules = KlondikeRules::Klondike;
        return true;
    }
    if (game == solver_games::Standard && (variation == 0 || variation == 1)) {
        rules = variation == 0 ? KlondikeRules::Standard : KlondikeRules::DealSingles;
        return true;
    }
    return false;
}

} // namespace

bool CanSolve(int game, int variation) {
    KlondikeRules rules;
    return IsSingleDeckGame(game, variation) || KlondikeRulesOf(game, variation, rules);
}

SearchAnswer SolveDeal(int game, int variation, std::uint64_t seed, const SearchBudget& budget) {
    // The empty deck is never read, since SolveDeck fails both of its tests too and answers with
    // its note. Leaving early also spares the shared generator a reseed.
    if (!CanSolve(game, variation)) return SolveDeck(game, variation, {}, budget);
    return SolveDeck(game, variation, SeededDeck(seed), budget);
}

SearchAnswer SolveDeck(int game, int variation, const std::vector<TCard>& deck,
                       const SearchBudget& budget) {
    KlondikeRules rules;
    if (KlondikeRulesOf(game, variation, rules)) return SolveKlondike(DealKlondike(rules, deck), budget);
    if (IsSingleDeckGame(game, variation)) {
        if (game == solver_games::Pyramid) return SolvePyramid(PyramidPosition::FromDeck(deck), budget);
        if (game == solver_games::Golf) return SolveGolf(GolfPosition::FromDeck(deck), budget);
        // Only Gaps is left here; a further game admitted by IsSingleDeckGame would also land in
        // this call unless tested above.
        return SolveGaps(GapsPosition::FromDeck(deck), budget);
    }
    // The verdict keeps its default, Undecided.
    SearchAnswer answer;
    answer.note = "no solver for this game";
    return answer;
}

std::string DescribeDeal(int game, int variation, std::uint64_t seed) {
    KlondikeRules rules;
    if (KlondikeRulesOf(game, variation, rules)) {
        return DescribeKlondike(DealKlondike(rules, SeededDeck(seed)));
    }
    if (IsSingleDeckGame(game, variation)) {
        const std::vector<TCard> deck = SeededDeck(seed);
        if (game == solver_games::Pyramid) return DescribePyramid(PyramidPosition::FromDeck(deck));
        if (game == solver_games::Golf) return DescribeGolf(GolfPosition::FromDeck(deck));
        return DescribeGaps(GapsPosition::FromDeck(deck));
    }
    return "";
}
