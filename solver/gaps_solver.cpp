#include "solver/gaps_solver.h"

#include <algorithm>
#include <queue>
#include <utility>

#include "solver/card_words.h"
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

constexpr std::uint8_t Gap = 0xFF;
constexpr int Cells = GapsCells;
constexpr int Columns = GapsColumns;
constexpr int Rows = GapsRows;
// Four gaps, each taking one card, or any of the four Deuces in the first column.
constexpr int MostMoves = 16;

// Cards by number, pip * 4 + suit: the next card in suit is four on.
constexpr std::uint8_t Number(TCard card) { return std::uint8_t(PipOf(card) * SUITS + SuitOf(card)); }
constexpr TCard CardOf(std::uint8_t n) { return MakeCard(TPip(n / SUITS), TSuit(n % SUITS)); }
constexpr std::uint8_t PipOfNumber(std::uint8_t n) { return std::uint8_t(n / SUITS); }

struct Move {
    std::uint8_t from;
    std::uint8_t to;
};

struct Frame {
    std::array<Move, MostMoves> moves;
    std::uint8_t count = 0;
    std::uint8_t next = 0;
};

using Key = VisitedStates<5>::Key;

class GapsSearch {
public:
    GapsSearch(const GapsPosition& position, const SearchBudget& budget)
        : limits_(budget), visited_(budget.memoryBytes / 2), memoryBytes_(budget.memoryBytes) {
        where_.fill(Gap);
        for (int i = 0; i < Cells; ++i) {
            const TCard card = position.cells[std::size_t(i)];
            cells_[std::size_t(i)] = card == NO_CARD ? Gap : Number(card);
            if (card != NO_CARD) where_[Number(card)] = std::uint8_t(i);
        }
    }

    SearchAnswer Run() {
        SearchAnswer answer;
        answer.verdict = Search();
        answer.states = visited_.Size();
        answer.seconds = limits_.Seconds();
        if (answer.verdict == Verdict::Won) {
            answer.moves = std::move(line_);
        }
        return answer;
    }

private:
    int Column(int cell) const { return cell % Columns; }

    // The longest run in sequence from the first column of the row: Deuce up in one suit.
    int RunLength(int row) const {
        const int first = row * Columns;
        int run = 0;
        while (run < Columns - 1) {
            const std::uint8_t n = cells_[std::size_t(first + run)];
            if (n == Gap) break;
            if (run == 0 ? PipOfNumber(n) != DEUCE_PIP : n != cells_[std::size_t(first + run - 1)] + SUITS) break;
            ++run;
        }
        return run;
    }

    bool IsWon() const {
        for (int row = 0; row < Rows; ++row) {
            if (RunLength(row) != Columns - 1) return false;
        }
        return true;
    }

    // Every move of the position, ranked: one that lengthens a row's run first; then by the gap
    // it leaves behind: in the first column (any Deuce fills it), after a card whose next card
    // can come, after a card whose next card is held elsewhere... and last a gap after a King,
    // which nothing fills. A Deuce taken off the head of a row comes after all of them. The
    // order only steers the search towards a win sooner; every move is tried.
    int LeftGapRank(int from) const {
        if (Column(from) == 0) return 1;
        const std::uint8_t left = cells_[std::size_t(from - 1)];
        if (left == Gap) return 4;
        if (PipOfNumber(left) == KING_PIP) return 5;
        return 2;
    }

    void Moves(Frame& frame) const {
        std::array<std::pair<int, Move>, MostMoves> found{};
        int count = 0;
        std::array<int, Rows> runs{};
        for (int row = 0; row < Rows; ++row) runs[std::size_t(row)] = RunLength(row);
        for (int g = 0; g < Cells; ++g) {
            if (cells_[std::size_t(g)] != Gap) continue;
            const int row = g / Columns;
            const bool extendsRun = Column(g) == runs[std::size_t(row)];
            if (Column(g) == 0) {
                for (std::uint8_t suit = 0; suit < SUITS; ++suit) {
                    const std::uint8_t deuce = std::uint8_t(DEUCE_PIP * SUITS + suit);
                    const int from = where_[deuce];
                    if (from == Gap) continue;
                    const int rank = Column(from) == 0 ? 9 : LeftGapRank(from);
                    found[std::size_t(count++)] = {rank, Move{std::uint8_t(from), std::uint8_t(g)}};
                }
                continue;
            }
            const std::uint8_t left = cells_[std::size_t(g - 1)];
            if (left == Gap || PipOfNumber(left) == KING_PIP) continue;
            const int from = where_[std::size_t(left + SUITS)];
            if (from == Gap) continue;
            found[std::size_t(count++)] = {extendsRun ? 0 : LeftGapRank(from), Move{std::uint8_t(from), std::uint8_t(g)}};
        }
        std::stable_sort(found.begin(), found.begin() + count,
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        frame.count = std::uint8_t(count);
        frame.next = 0;
        for (int i = 0; i < count; ++i) frame.moves[std::size_t(i)] = found[std::size_t(i)].second;
    }

    // Cards that can never move again, whatever is played: the largest set of cards each of
    // which has nowhere to go while the others of the set stay put. A card other than a Deuce
    // goes only into the cell after the card one below it in suit; it is stuck while that card
    // is stuck and the cell after it holds a stuck card (itself, when it already lies there) or
    // there is no such cell. A Deuce goes only into the first column; it is stuck while every
    // first cell holds a stuck card. (The first move of any card of the set would need one of
    // the others to have moved before.) Starting from every card and dropping those that fail
    // until none does gives that set.
    //
    // A won layout has each card in the column of its rank, after the card one below it in
    // suit, and no gap before the last column. So the position is lost when a stuck card lies
    // in another column, or after a stuck card that is not the one below it in suit, or when a
    // gap before the last column follows a stuck King or a stuck card whose next card in suit
    // is stuck elsewhere.
    bool IsDeadlocked() const {
        std::array<bool, PACK_SIZE> stuck{};
        for (int n = 0; n < PACK_SIZE; ++n) stuck[std::size_t(n)] = where_[std::size_t(n)] != Gap;
        auto holdsStuck = [&](int cell) {
            const std::uint8_t n = cells_[std::size_t(cell)];
            return n != Gap && stuck[n];
        };
        for (bool changed = true; changed;) {
            changed = false;
            for (int n = 0; n < PACK_SIZE; ++n) {
                if (!stuck[std::size_t(n)]) continue;
                bool stays;
                if (PipOfNumber(std::uint8_t(n)) == DEUCE_PIP) {
                    stays = true;
                    for (int row = 0; row < Rows && stays; ++row) stays = holdsStuck(row * Columns);
                } else {
                    const std::uint8_t below = std::uint8_t(n - SUITS);
                    const int at = where_[below];
                    // An Ace is out of play and never moves: its place is no card's.
                    stays = at == Gap ? PipOfNumber(below) == ACE_PIP
                                      : stuck[below] && (Column(at) == Columns - 1 || holdsStuck(at + 1));
                }
                if (!stays) {
                    stuck[std::size_t(n)] = false;
                    changed = true;
                }
            }
        }
        for (int cell = 0; cell < Cells; ++cell) {
            const std::uint8_t n = cells_[std::size_t(cell)];
            if (n == Gap) {
                if (Column(cell) == 0 || Column(cell) == Columns - 1) continue;
                const std::uint8_t left = cells_[std::size_t(cell - 1)];
                if (left == Gap || !stuck[left]) continue;
                if (PipOfNumber(left) == KING_PIP) return true;
                const std::uint8_t next = std::uint8_t(left + SUITS);
                if (stuck[next]) return true;
                continue;
            }
            if (!stuck[n]) continue;
            if (Column(cell) != PipOfNumber(n) - 1) return true;
            if (Column(cell) > 0) {
                const std::uint8_t left = cells_[std::size_t(cell - 1)];
                if (left != Gap && stuck[left] && left != n - SUITS) return true;
            }
        }
        return false;
    }

    void Apply(const Move& m) {
        const std::uint8_t card = cells_[m.from];
        cells_[m.to] = card;
        cells_[m.from] = Gap;
        where_[card] = m.to;
    }
    void Undo(const Move& m) {
        const std::uint8_t card = cells_[m.to];
        cells_[m.from] = card;
        cells_[m.to] = Gap;
        where_[card] = m.from;
    }

    // The rows are alike: the rules look only at a cell's column and at the card to its left.
    // Positions that differ only in the order of their rows are therefore won or lost alike, and
    // are stored as one: the rows sorted. Each row is 13 cells of six bits (the card's number
    // plus one, 0 for a gap), the four packed into five words; a row is never all gaps, so no
    // key is all zeros.
    Key KeyOf() const {
        std::array<std::pair<std::uint64_t, std::uint32_t>, Rows> rows{};
        for (int row = 0; row < Rows; ++row) {
            std::uint64_t low = 0;
            std::uint32_t high = 0;
            for (int c = 0; c < Columns; ++c) {
                const std::uint8_t n = cells_[std::size_t(row * Columns + c)];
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

    // How promising a position looks: the cards in sequence from the first column, less the
    // gaps nothing can fill now. It only chooses which position is looked at next.
    int Promise() const {
        int score = 0;
        for (int row = 0; row < Rows; ++row) score += 16 * RunLength(row);
        for (int cell = 0; cell < Cells; ++cell) {
            if (cells_[std::size_t(cell)] != Gap || Column(cell) == 0) continue;
            const std::uint8_t left = cells_[std::size_t(cell - 1)];
            if (left == Gap || PipOfNumber(left) == KING_PIP) score -= Column(cell) == Columns - 1 ? 0 : 4;
        }
        return score;
    }

    struct Node {
        std::array<std::uint8_t, Cells> cells;
        std::uint32_t parent;
        Move move;
    };

    void Load(const Node& node) {
        cells_ = node.cells;
        where_.fill(Gap);
        for (int i = 0; i < Cells; ++i) {
            if (cells_[std::size_t(i)] != Gap) where_[cells_[std::size_t(i)]] = std::uint8_t(i);
        }
    }

    // Best first: of the positions met and not yet looked at, the most promising is looked at
    // next. Every position reached is stored and looked at once, so when none is left unseen
    // the whole reachable space has been searched and the layout is lost.
    Verdict Search() {
        if (IsWon()) return Verdict::Won;
        if (visited_.Add(KeyOf()) == VisitedStates<5>::Added::Full) return Verdict::Undecided;
        if (IsDeadlocked()) return Verdict::Lost;
        std::vector<Node> nodes;
        nodes.push_back(Node{cells_, 0, Move{0, 0}});
        using Entry = std::pair<int, std::uint32_t>;
        std::priority_queue<Entry> open;
        open.push({Promise(), ~std::uint32_t(0)});
        while (!open.empty()) {
            const std::uint32_t index = ~open.top().second;
            open.pop();
            Load(nodes[index]);
            Frame frame;
            Moves(frame);
            for (int i = 0; i < frame.count; ++i) {
                const Move m = frame.moves[std::size_t(i)];
                Apply(m);
                if (IsWon()) {
                    std::vector<Move> path{m};
                    for (std::uint32_t at = index; at != 0; at = nodes[at].parent) path.push_back(nodes[at].move);
                    std::reverse(path.begin(), path.end());
                    Load(nodes[0]);
                    Record(path);
                    return Verdict::Won;
                }
                const auto added = visited_.Add(KeyOf());
                const std::size_t bytes = visited_.Bytes() + nodes.capacity() * sizeof(Node) + open.size() * sizeof(Entry);
                if (added == VisitedStates<5>::Added::Full || limits_.Exhausted() || bytes > memoryBytes_)
                    return Verdict::Undecided;
                if (added == VisitedStates<5>::Added::New && !IsDeadlocked()) {
                    if (nodes.size() == nodes.capacity() &&
                        visited_.Bytes() + 2 * nodes.capacity() * sizeof(Node) + open.size() * sizeof(Entry) > memoryBytes_)
                        return Verdict::Undecided;
                    nodes.push_back(Node{cells_, index, m});
                    open.push({Promise(), ~std::uint32_t(nodes.size() - 1)});
                }
                Undo(m);
            }
        }
        return Verdict::Lost;
    }

    // The winning line in the player's words, played again from the start.
    void Record(const std::vector<Move>& path) {
        for (const Move& m : path) {
            const TCard card = CardOf(cells_[m.from]);
            const int row = m.to / Columns + 1;
            std::string text = CardWords(card);
            if (Column(m.to) == 0) {
                text += " into the gap at the start of row " + std::to_string(row);
            } else {
                text += " into the gap after the " + CardWords(CardOf(cells_[m.to - 1u])) + " in row " +
                        std::to_string(row);
            }
            line_.push_back(SolverMove{m.from, 0, m.to, GapsCardIntoGap, std::move(text)});
            Apply(m);
        }
    }

    SearchLimits limits_;
    VisitedStates<5> visited_;
    std::size_t memoryBytes_;
    std::array<std::uint8_t, Cells> cells_{};
    std::array<std::uint8_t, PACK_SIZE> where_{};
    std::vector<SolverMove> line_;
};

} // namespace

SearchAnswer SolveGaps(const GapsPosition& position, const SearchBudget& budget) {
    SearchAnswer answer = GapsSearch(position, budget).Run();
    if (answer.verdict == Verdict::Lost && position.redealsLeft > 0)
        answer.note = "lost for the first deal: the redeal's shuffle is not foreseen";
    return answer;
}
