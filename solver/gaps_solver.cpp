#include "solver/gaps_solver.h"

#include <algorithm>
#include <queue>
#include <utility>

#include "solver/card_words.h"
#include "solver/gaps_layout.h"
#include "solver/gaps_stubborn_moves.h"
#include "solver/search_limits.h"
#include "solver/visited_states.h"

GapsPosition GapsPosition::FromDeck(const std::vector<TCard>& deck) {
    GapsPosition position;
    position.cells.fill(NO_CARD);
    for (std::size_t i = 0; i < position.cells.size() && i < deck.size(); ++i) {
        const TCard card = TurnedFaceDown(deck[i]);
        if (PipOf(card) != ACE_PIP) position.cells[i] = card;
    }
    return position;
}

std::optional<GapsPosition> GapsPosition::FromPiles(const std::vector<std::vector<TCard>>& piles,
                                                    std::int16_t redealsLeft) {
    if (piles.size() != std::size_t(GapsCells)) return std::nullopt;
    GapsPosition position;
    std::array<bool, PACK_SIZE> seen{};
    for (std::size_t i = 0; i < piles.size(); ++i) {
        if (piles[i].size() > 1) return std::nullopt;
        position.cells[i] = NO_CARD;
        if (piles[i].empty() || piles[i][0] == NO_CARD) continue;
        const TCard card = TurnedFaceDown(piles[i][0]);
        const std::size_t n = std::size_t(PipOf(card) * SUITS + SuitOf(card));
        if (PipOf(card) > KING_PIP || seen[n]) return std::nullopt;
        seen[n] = true;
        position.cells[i] = card;
    }
    position.redealsLeft = redealsLeft;
    return position;
}

namespace {

using namespace gaps_solver;
using Key = VisitedStates<5>::Key;

// The rows are alike: the rules look only at a cell's column and at the card to its left.
// Positions that differ only in the order of their rows are therefore won or lost alike, and
// are stored as one: the rows sorted. Each row is 13 cells of six bits (the card's number plus
// one, 0 for a gap), the four packed into five words; a row is never all gaps, so no key is all
// zeros.
Key KeyOf(const Layout& layout) {
    std::array<std::pair<std::uint64_t, std::uint32_t>, Rows> rows{};
    for (int row = 0; row < Rows; ++row) {
        std::uint64_t low = 0;
        std::uint32_t high = 0;
        for (int c = 0; c < Columns; ++c) {
            const std::uint8_t n = layout.cells[std::size_t(row * Columns + c)];
            const std::uint64_t code = n == Gap ? 0 : std::uint64_t(n) + 1;
            if (c < 10) {
                low |= code << (6 * c);
            } else {
                high |= std::uint32_t(code << (6 * (c - 10)));
            }
        }
        rows[std::size_t(row)] = {low, high};
    }
    std::sort(rows.begin(), rows.end());
    // Each row as 78 bits: 60 of `low` then 18 of `high`, written one after another.
    Key key{};
    int bit = 0;
    auto put = [&key, &bit](std::uint64_t value, int width) {
        for (int done = 0; done < width;) {
            const int word = bit / 64, at = bit % 64;
            const int take = std::min(width - done, 64 - at);
            const std::uint64_t part = (value >> done) & (take == 64 ? ~0ULL : ((1ULL << take) - 1));
            key[std::size_t(word)] |= part << at;
            bit += take;
            done += take;
        }
    };
    for (const auto& [low, high] : rows) {
        put(low, 60);
        put(high, 18);
    }
    return key;
}

// A won layout has each card in the column of its rank, after the card one below it in suit,
// and no gap before the last column. So the layout is lost when a stuck card lies in another
// column, or after a stuck card that is not the one below it in suit, or when a gap before the
// last column follows a stuck King or a stuck card whose next card in suit is stuck elsewhere.
bool IsDeadlocked(const Layout& layout, const std::array<bool, Cards>& stuck) {
    for (int cell = 0; cell < Cells; ++cell) {
        const std::uint8_t n = layout.cells[std::size_t(cell)];
        if (n == Gap) {
            if (ColumnOf(cell) == 0 || ColumnOf(cell) == Columns - 1) continue;
            const std::uint8_t left = layout.cells[std::size_t(cell - 1)];
            if (left == Gap || !stuck[left]) continue;
            if (IsKing(left)) return true;
            if (stuck[left + SUITS]) return true;
            continue;
        }
        if (!stuck[n]) continue;
        if (ColumnOf(cell) != PipOfNumber(n) - 1) return true;
        if (ColumnOf(cell) > 0) {
            const std::uint8_t left = layout.cells[std::size_t(cell - 1)];
            if (left != Gap && stuck[left] && left != n - SUITS) return true;
        }
    }
    return false;
}

// How promising a layout looks: the cards in sequence from the first column, less the gaps
// nothing can fill now. It only chooses which layout is looked at next.
int Promise(const Layout& layout) {
    int score = 0;
    for (int row = 0; row < Rows; ++row) score += 16 * layout.RunLength(row);
    for (int cell = 0; cell < Cells; ++cell) {
        if (layout.cells[std::size_t(cell)] != Gap || ColumnOf(cell) == 0) continue;
        const std::uint8_t left = layout.cells[std::size_t(cell - 1)];
        if (left == Gap || IsKing(left)) score -= ColumnOf(cell) == Columns - 1 ? 0 : 4;
    }
    return score;
}

class GapsSearch {
public:
    GapsSearch(const GapsPosition& position, const SearchBudget& budget)
        : limits_(budget), visited_(budget.memoryBytes / 2), memoryBytes_(budget.memoryBytes) {
        for (int i = 0; i < Cells; ++i) {
            const TCard card = position.cells[std::size_t(i)];
            start_.cells[std::size_t(i)] = card == NO_CARD ? Gap : Number(card);
        }
        start_.Place();
    }

    SearchAnswer Run() {
        SearchAnswer answer;
        answer.verdict = Search();
        answer.states = visited_.Size();
        answer.seconds = limits_.Seconds();
        if (answer.verdict == Verdict::Won) answer.moves = Words(line_);
        if (answer.verdict == Verdict::Undecided) answer.guess = Words(guess_);
        return answer;
    }

private:
    // The moves worth playing, best first: a stubborn set of them (gaps_stubborn_moves.cpp),
    // ranked: one that lengthens a row's run first; then by the gap it leaves behind: in the
    // first column (any Deuce fills it), after a card whose next card can come, after a gap,
    // and last a gap after a King, which nothing fills. A Deuce taken off the head of a row comes
    // after all of them. The order only steers the search towards a win sooner.
    static int Moves(const Layout& layout, const std::array<bool, Cards>& stuck,
                     std::array<Step, MostMoves>& moves) {
        int count = layout.Moves(moves);
        count = StubbornMoves(layout, stuck, moves, count);

        std::array<int, Rows> runs{};
        for (int row = 0; row < Rows; ++row) runs[std::size_t(row)] = layout.RunLength(row);
        std::array<std::pair<int, Step>, MostMoves> ranked{};
        for (int i = 0; i < count; ++i) {
            const Step m = moves[std::size_t(i)];
            int rank;
            if (ColumnOf(m.to) == runs[std::size_t(RowOf(m.to))]) {
                rank = 0;
            } else if (ColumnOf(m.from) == 0) {
                rank = IsDeuce(layout.cells[m.from]) ? 9 : 1;
            } else {
                const std::uint8_t left = layout.cells[std::size_t(m.from - 1)];
                rank = left == Gap ? 4 : IsKing(left) ? 5 : 2;
            }
            ranked[std::size_t(i)] = {rank, m};
        }
        std::stable_sort(ranked.begin(), ranked.begin() + count,
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (int i = 0; i < count; ++i) moves[std::size_t(i)] = ranked[std::size_t(i)].second;
        return count;
    }

    struct Node {
        std::array<std::uint8_t, Cells> cells;
        std::uint32_t parent;
        Step move;
    };

    std::vector<Step> PathTo(const std::vector<Node>& nodes, std::uint32_t index) const {
        std::vector<Step> path;
        for (std::uint32_t at = index; at != 0; at = nodes[at].parent) path.push_back(nodes[at].move);
        std::reverse(path.begin(), path.end());
        return path;
    }

    // Best first: of the layouts met and not yet looked at, the most promising is looked at
    // next. Every layout reached is stored and looked at once, so when none is left unseen the
    // whole reachable space (of the moves worth playing) has been searched and the deal is lost.
    Verdict Search() {
        Layout layout = start_;
        if (layout.IsWon()) return Verdict::Won;
        if (visited_.Add(KeyOf(layout)) == VisitedStates<5>::Added::Full) return Verdict::Undecided;
        if (IsDeadlocked(layout, layout.StuckCards())) return Verdict::Lost;
        std::vector<Node> nodes;
        nodes.push_back(Node{layout.cells, 0, Step{}});
        using Entry = std::pair<int, std::uint32_t>;
        std::priority_queue<Entry> open;
        open.push({Promise(layout), ~std::uint32_t(0)});
        // The guess: the first move of the line the search was on.
        auto outOfBudget = [&](std::uint32_t index, Step m) {
            const std::vector<Step> path = PathTo(nodes, index);
            guess_.assign(1, path.empty() ? m : path.front());
            return Verdict::Undecided;
        };
        while (!open.empty()) {
            const std::uint32_t index = ~open.top().second;
            open.pop();
            layout.cells = nodes[index].cells;
            layout.Place();
            std::array<Step, MostMoves> moves{};
            const int count = Moves(layout, layout.StuckCards(), moves);
            for (int i = 0; i < count; ++i) {
                const Step m = moves[std::size_t(i)];
                layout.Apply(m);
                if (layout.IsWon()) {
                    line_ = PathTo(nodes, index);
                    line_.push_back(m);
                    return Verdict::Won;
                }
                const auto added = visited_.Add(KeyOf(layout));
                const std::size_t bytes =
                    visited_.Bytes() + nodes.capacity() * sizeof(Node) + open.size() * sizeof(Entry);
                if (added == VisitedStates<5>::Added::Full || limits_.Exhausted() || bytes > memoryBytes_) {
                    return outOfBudget(index, m);
                }
                if (added == VisitedStates<5>::Added::New && !IsDeadlocked(layout, layout.StuckCards())) {
                    if (nodes.size() == nodes.capacity() &&
                        visited_.Bytes() + 2 * nodes.capacity() * sizeof(Node) + open.size() * sizeof(Entry) >
                            memoryBytes_) {
                        return outOfBudget(index, m);
                    }
                    nodes.push_back(Node{layout.cells, index, m});
                    open.push({Promise(layout), ~std::uint32_t(nodes.size() - 1)});
                }
                layout.Undo(m);
            }
        }
        return Verdict::Lost;
    }

    // A line in the player's words, played from the start.
    std::vector<SolverMove> Words(const std::vector<Step>& path) const {
        std::vector<SolverMove> words;
        Layout layout = start_;
        for (const Step& m : path) {
            const TCard card = CardOf(layout.cells[m.from]);
            const int row = m.to / Columns + 1;
            std::string text = CardWords(card);
            if (ColumnOf(m.to) == 0) {
                text += " into the gap at the start of row " + std::to_string(row);
            } else {
                text += " into the gap after the " + CardWords(CardOf(layout.cells[m.to - 1u])) +
                        " in row " + std::to_string(row);
            }
            words.push_back(SolverMove{m.from, 0, m.to, GapsCardIntoGap, std::move(text)});
            layout.Apply(m);
        }
        return words;
    }

    SearchLimits limits_;
    VisitedStates<5> visited_;
    std::size_t memoryBytes_;
    Layout start_;
    std::vector<Step> line_;
    std::vector<Step> guess_;
};

} // namespace

SearchAnswer SolveGaps(const GapsPosition& position, const SearchBudget& budget) {
    SearchAnswer answer = GapsSearch(position, budget).Run();
    if (answer.verdict == Verdict::Lost && position.redealsLeft > 0)
        answer.note = "lost for the first deal: the redeal's shuffle is not foreseen";
    return answer;
}
