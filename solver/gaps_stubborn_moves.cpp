#include "solver/gaps_stubborn_moves.h"

#include <bit>
#include <cstdint>

// Why searching only a stubborn set keeps every win.
//
// Write t(y, h) for "card y into cell h". It is allowed when h is a gap and either h is a first
// cell and y a Deuce, or the card left of h is the one below y in suit; it empties y's cell and
// fills h, and nothing else. A won layout allows no move (its gaps all follow Kings), so a win
// is a layout where play ends, and this is the classic stubborn-set argument for reaching such
// an end. A set T of moves (allowed now or not) is stubborn when
//   (1) every move of T allowed now can be played first, before any line of moves outside T
//       that could be played before it, and the line still plays and ends in the same layout;
//   (2) no move of T that is not allowed now becomes allowed through moves outside T;
//   (3) some move of T allowed now stays allowed through any line of moves outside T.
// Take any line from here to a win. Some move of it is in T, or by (3) that move would still be
// allowed at the win, where none is. The first such move, by (2), is allowed now, and by (1)
// playing it first leaves a line one move shorter to the same win. So by induction on the
// length of the shortest line to a win, a search that plays only the allowed moves of T, in
// every layout it expands, still reaches a win whenever one can be reached (each layout is
// expanded once, with its own set: the visited table changes nothing, and a layout pruned as
// lost has no line to a win).
//
// The set is built by closing over three needs:
//   M(z): every move of card z. A card other than a Deuce goes only into the cell after the one
//     below it in suit: keeping that card in place keeps every other cell from z (2), and the
//     cell after it is either a gap (that move of z is allowed now and joins T) or holds a card
//     that must then stay (M of that card), unless it holds z itself. A Deuce goes only into
//     first cells: each one is a gap (the move joins T) or holds a card that must stay. A stuck
//     card (StuckCards) never moves whatever is played, so it needs nothing.
//   For a move t(x, g) from cell f allowed now, (1) asks that no move outside T moves x (M(x)),
//     fills g (first cell: every Deuce into g; any other cell: only the card after g's left
//     neighbour L can come while L stays, so M(L)), or is disabled by t: t empties f, which
//     disables only the next card in suit of x into the cell after f, so that move joins T (it
//     is allowed when that cell is a gap) or the card in that cell must stay. Filling g
//     disables only moves into g, and enables moves into the cell after g, which no line
//     outside T could have played before t (that cell's left stayed a gap). The moves then
//     touch different cards and cells, so the layouts agree.
//   Every move of T allowed now serves for (3): by M(x) and the moves into g kept in T, it
//     stays allowed until a move of T is played.
namespace gaps_solver {

namespace {

class Closure {
public:
    Closure(const Layout& layout, const std::array<bool, Cards>& stuck,
            const std::array<Step, MostMoves>& moves, int count)
        : layout_(layout), stuck_(stuck), moves_(moves), count_(count) {}

    // The stubborn set grown from move `start`, as a mask over the moves; 0 once it holds
    // `most` moves or more (no better than one already found).
    std::uint32_t From(int start, int most) {
        chosen_ = 0;
        done_ = 0;
        top_ = 0;
        AddMove(start);
        while (top_ > 0) {
            const int item = stack_[--top_];
            if (item >= MoveItem) {
                Close(moves_[std::size_t(item - MoveItem)]);
                if (std::popcount(chosen_) >= most) return 0;
            } else {
                CloseCard(std::uint8_t(item));
            }
        }
        return chosen_;
    }

private:
    static constexpr int MoveItem = 64;

    const std::uint8_t& At(int cell) const { return layout_.cells[std::size_t(cell)]; }

    // The allowed move into `to` of the card in `from`.
    int MoveOf(int from, int to) const {
        for (int i = 0; i < count_; ++i) {
            if (moves_[std::size_t(i)].from == from && moves_[std::size_t(i)].to == to) return i;
        }
        return -1;
    }
    // The allowed move into a gap that is not a first cell: there is one at most.
    int MoveInto(int to) const {
        for (int i = 0; i < count_; ++i) {
            if (moves_[std::size_t(i)].to == to) return i;
        }
        return -1;
    }

    void AddMove(int i) {
        if (i < 0 || (chosen_ >> i & 1u)) return;
        chosen_ |= 1u << i;
        stack_[std::size_t(top_++)] = MoveItem + i;
    }
    void AddCard(std::uint8_t z) {
        if (stuck_[z] || (done_ >> z & 1u)) return;
        done_ |= std::uint64_t(1) << z;
        stack_[std::size_t(top_++)] = z;
    }

    // M(z).
    void CloseCard(std::uint8_t z) {
        const int at = layout_.where[z];
        if (IsDeuce(z)) {
            for (int row = 0; row < Rows; ++row) {
                const int cell = row * Columns;
                if (cell == at) continue;
                if (At(cell) == Gap) {
                    AddMove(MoveOf(at, cell));
                } else {
                    AddCard(At(cell));
                }
            }
            return;
        }
        const std::uint8_t below = std::uint8_t(z - SUITS);
        AddCard(below);
        const int after = layout_.where[below] + 1;
        if (ColumnOf(after) == 0) return; // the card below ends its row
        if (At(after) == Gap) {
            AddMove(MoveInto(after));
        } else if (At(after) != z) {
            AddCard(At(after));
        }
    }

    // The needs of an allowed move.
    void Close(Step m) {
        const std::uint8_t x = At(m.from);
        AddCard(x);
        if (ColumnOf(m.to) == 0) {
            for (int i = 0; i < count_; ++i) {
                if (moves_[std::size_t(i)].to == m.to) AddMove(i);
            }
        } else {
            AddCard(At(m.to - 1));
        }
        if (IsKing(x) || ColumnOf(m.from) == Columns - 1) return;
        const int after = m.from + 1;
        if (At(after) == Gap) {
            AddMove(MoveInto(after));
        } else if (At(after) != x + SUITS) {
            AddCard(At(after));
        }
    }

    const Layout& layout_;
    const std::array<bool, Cards>& stuck_;
    const std::array<Step, MostMoves>& moves_;
    int count_;
    std::uint32_t chosen_ = 0;
    std::uint64_t done_ = 0;
    // Each card and each move is pushed once at most.
    std::array<int, Cards + MostMoves> stack_{};
    int top_ = 0;
};

} // namespace

int StubbornMoves(const Layout& layout, const std::array<bool, Cards>& stuck,
                  std::array<Step, MostMoves>& moves, int count) {
    if (count <= 1) return count;
    Closure closure(layout, stuck, moves, count);
    std::uint32_t best = 0;
    int bestSize = count;
    for (int start = 0; start < count && bestSize > 1; ++start) {
        const std::uint32_t set = closure.From(start, bestSize);
        if (set != 0) {
            best = set;
            bestSize = std::popcount(set);
        }
    }
    if (best == 0) return count;
    std::array<Step, MostMoves> kept{};
    int k = 0;
    for (int i = 0; i < count; ++i) {
        if (best >> i & 1u) kept[std::size_t(k++)] = moves[std::size_t(i)];
    }
    moves = kept;
    return k;
}

} // namespace gaps_solver
