#include "solver/gaps_solver.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "solver/card_words.h"
#include "solver/gaps_layout.h"
#include "solver/gaps_layout_store.h"
#include "solver/gaps_stubborn_moves.h"
#include "solver/search_limits.h"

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

// The rows are alike: the rules look only at a cell's column and at the card to its left.
// Layouts that differ only in the order of their rows are therefore won or lost alike, and are
// stored as one, the rows sorted. `order[i]` is the row of the layout that comes i-th.
std::array<int, Rows> SortedRows(const Layout& layout, std::array<std::pair<std::uint64_t, std::uint32_t>, Rows>& codes) {
    std::array<int, Rows> order{};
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
        codes[std::size_t(row)] = {low, high};
        order[std::size_t(row)] = row;
    }
    std::sort(order.begin(), order.end(), [&codes](int a, int b) { return codes[std::size_t(a)] < codes[std::size_t(b)]; });
    return order;
}

LayoutKey KeyOf(const Layout& layout) {
    std::array<std::pair<std::uint64_t, std::uint32_t>, Rows> codes{};
    const std::array<int, Rows> order = SortedRows(layout, codes);
    // Each row as 78 bits, 60 of `low` then 18 of `high`: its 13 codes in order.
    LayoutKey key{};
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
    for (int row : order) {
        put(codes[std::size_t(row)].first, 60);
        put(codes[std::size_t(row)].second, 18);
    }
    return key;
}

// The sorted layout a key stands for.
Layout LayoutOf(const LayoutKey& key) {
    Layout layout;
    for (int cell = 0; cell < Cells; ++cell) {
        const int bit = 6 * cell, word = bit / 64, at = bit % 64;
        std::uint64_t code = key[std::size_t(word)] >> at;
        if (at > 58) code |= key[std::size_t(word + 1)] << (64 - at);
        code &= 63;
        layout.cells[std::size_t(cell)] = code == 0 ? Gap : std::uint8_t(code - 1);
    }
    layout.Place();
    return layout;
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

// How promising a layout looks: the cards in sequence from the first column, 0 to 48. It only
// chooses which layout is looked at next. (Counting the gaps nothing can fill now against it
// found fewer wins in the same time.)
constexpr int MostPromise = (Columns - 1) * Rows;
int Promise(const Layout& layout) {
    int score = 0;
    for (int row = 0; row < Rows; ++row) score += layout.RunLength(row);
    return score;
}

// The layouts met and not yet looked at, by promise, the earliest met first among equals.
class OpenLayouts {
public:
    void Push(int promise, std::uint32_t entry) {
        buckets_[std::size_t(promise)].push_back(entry);
        best_ = std::max(best_, promise);
        ++count_;
    }
    bool Empty() const { return count_ == 0; }
    std::uint32_t Pop() {
        while (buckets_[std::size_t(best_)].empty()) --best_;
        const std::uint32_t entry = buckets_[std::size_t(best_)].front();
        buckets_[std::size_t(best_)].pop_front();
        --count_;
        return entry;
    }
    // A deque keeps its entries in blocks; a tenth more for them.
    std::size_t Bytes() const { return count_ * sizeof(std::uint32_t) * 11 / 10 + sizeof(buckets_); }

private:
    std::array<std::deque<std::uint32_t>, MostPromise + 1> buckets_;
    int best_ = 0;
    std::size_t count_ = 0;
};

class GapsSearch {
public:
    GapsSearch(const GapsPosition& position, const SearchBudget& budget)
        : limits_(budget), store_(budget.memoryBytes), memoryBytes_(budget.memoryBytes) {
        for (int i = 0; i < Cells; ++i) {
            const TCard card = position.cells[std::size_t(i)];
            start_.cells[std::size_t(i)] = card == NO_CARD ? Gap : Number(card);
        }
        start_.Place();
    }

    SearchAnswer Run() {
        SearchAnswer answer;
        answer.verdict = Search();
        answer.states = store_.Size();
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

    // The moves from the first layout to an entry, each in the cells of its sorted layout.
    std::vector<Step> PathTo(std::uint32_t entry) const {
        std::vector<Step> path;
        for (std::uint32_t at = entry; at != 0; at = store_[at].parent) path.push_back(store_[at].move);
        std::reverse(path.begin(), path.end());
        return path;
    }

    // Best first: of the layouts met and not yet looked at, the most promising is looked at
    // next. Every layout reached is stored and looked at once, so when none is left unseen the
    // whole reachable space (of the moves worth playing) has been searched and the deal is lost.
    Verdict Search() {
        if (start_.IsWon()) return Verdict::Won;
        if (store_.Add(KeyOf(start_), 0, Step{}) != LayoutStore::Added::New) return Verdict::Undecided;
        OpenLayouts open;
        open.Push(Promise(start_), 0);
        // The guess: the first move of the line the search was on.
        auto outOfBudget = [&](std::uint32_t entry, Step m) {
            const std::vector<Step> path = PathTo(entry);
            guess_.assign(1, path.empty() ? m : path.front());
            return Verdict::Undecided;
        };
        while (!open.Empty()) {
            const std::uint32_t entry = open.Pop();
            Layout layout = LayoutOf(store_[entry].key);
            const std::array<bool, Cards> stuck = layout.StuckCards();
            if (IsDeadlocked(layout, stuck)) continue;
            std::array<Step, MostMoves> moves{};
            const int count = Moves(layout, stuck, moves);
            for (int i = 0; i < count; ++i) {
                const Step m = moves[std::size_t(i)];
                layout.Apply(m);
                if (layout.IsWon()) {
                    line_ = PathTo(entry);
                    line_.push_back(m);
                    return Verdict::Won;
                }
                const auto added = store_.Add(KeyOf(layout), entry, m);
                if (added == LayoutStore::Added::Full || limits_.Exhausted() ||
                    store_.Bytes() + open.Bytes() > memoryBytes_)
                    return outOfBudget(entry, m);
                if (added == LayoutStore::Added::New) open.Push(Promise(layout), std::uint32_t(store_.Size() - 1));
                layout.Undo(m);
            }
        }
        return Verdict::Lost;
    }

    // A line in the player's words, played from the start: each move is given in the cells of
    // the sorted layout, so its rows are found again in the layout as it lies.
    std::vector<SolverMove> Words(const std::vector<Step>& path) const {
        std::vector<SolverMove> words;
        Layout layout = start_;
        for (const Step& sorted : path) {
            std::array<std::pair<std::uint64_t, std::uint32_t>, Rows> codes{};
            const std::array<int, Rows> order = SortedRows(layout, codes);
            auto cellOf = [&order](int cell) {
                return std::uint8_t(order[std::size_t(RowOf(cell))] * Columns + ColumnOf(cell));
            };
            const Step m{cellOf(sorted.from), cellOf(sorted.to)};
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
    LayoutStore store_;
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
