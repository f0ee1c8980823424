#include "solver/golf_solver.h"

#include <algorithm>
#include <bit>

#include "rules/golf_rules.h"
#include "solver/card_words.h"
#include "solver/search_limits.h"
#include "solver/golf_lost_positions.h"

GolfPosition GolfPosition::FromDeck(const std::vector<TCard>& deck) {
    GolfPosition position;
    std::vector<TCard> hand;
    for (TCard card : deck) hand.push_back(TurnedFaceDown(card));
    for (int row = 0; row < 5 && !hand.empty(); ++row) {
        for (auto& column : position.columns) {
            if (hand.empty()) break;
            column.push_back(hand.back());
            hand.pop_back();
        }
    }
    if (!hand.empty()) {
        position.waste.push_back(hand.back());
        hand.pop_back();
    }
    position.hand = std::move(hand);
    return position;
}

std::optional<GolfPosition> GolfPosition::FromPiles(const std::vector<std::vector<TCard>>& piles) {
    if (piles.size() != std::size_t(WastePile) + 1) return std::nullopt;
    GolfPosition position;
    auto take = [](const std::vector<TCard>& from, std::vector<TCard>& to, std::size_t most) {
        if (from.size() > most) return false;
        for (TCard card : from) {
            if (card == NO_CARD || PipOf(card) > KING_PIP) return false;
            to.push_back(TurnedFaceDown(card));
        }
        return true;
    };
    for (int c = 0; c < Columns; ++c) {
        if (!take(piles[std::size_t(c)], position.columns[std::size_t(c)], 7)) return std::nullopt;
    }
    if (!take(piles[HandPile], position.hand, 63) || !take(piles[WastePile], position.waste, PACK_SIZE))
        return std::nullopt;
    return position;
}

namespace {

constexpr int Columns = GolfPosition::Columns;
constexpr int MostColumnCards = 7;          // FromPiles takes no taller column
constexpr int MostHand = GolfLostPositions::MostHand;
constexpr std::uint8_t NoTop = RANKS;        // an empty waste
constexpr std::uint8_t HandMove = Columns;   // in a line: 0..6 a column card, 7 the hand

enum class Outcome : std::uint8_t { Won, Lost, Stopped };

// Depth first over the columns' heights, the waste's top rank and the hand's size, which is
// all of a position: the columns only ever lose their top cards and the hand its top card.
// Only ranks are searched. What may go onto the waste is never a matter of suits (one rank up
// or down in any suit), so two positions that differ only in the waste's suit are won or lost
// alike; the rule itself is asked once per pair of ranks, at the start.
class GolfSearch {
public:
    GolfSearch(const GolfPosition& position, const SearchBudget& budget)
        : position_(position), limits_(budget), lost_(budget.memoryBytes) {
        Prepare();
    }

    SearchAnswer Run() {
        SearchAnswer answer;
        const Outcome outcome = Unbalanced() || ShortOfPartners(0) || ShortOfPartners(1) ? Outcome::Lost : Search(0);
        answer.states = lost_.Size();
        if (outcome == Outcome::Won) {
            answer.verdict = Verdict::Won;
            answer.moves = Moves(std::vector<std::uint8_t>(line_.begin(), line_.begin() + winDepth_), winHand_);
        } else if (outcome == Outcome::Lost) {
            answer.verdict = Verdict::Lost;
        } else {
            answer.verdict = Verdict::Undecided;
            const std::vector<std::uint8_t> start = StartMoves();
            if (rootGuess_ >= 0 && std::size_t(rootGuess_) < start.size()) {
                answer.guess = Moves({start[std::size_t(rootGuess_)]}, 0);
            } else if (std::size_t(rootGuess_) == start.size()) {
                // Every move from the start was searched to the end, and lost.
                answer.verdict = Verdict::Lost;
            }
        }
        answer.seconds = limits_.Seconds();
        return answer;
    }

private:
    void Prepare() {
        for (int c = 0; c < Columns; ++c) {
            const auto& column = position_.columns[std::size_t(c)];
            height_[std::size_t(c)] = std::uint8_t(column.size());
            heightsKey_ |= std::uint32_t(column.size()) << (3 * c);
            for (std::size_t i = 0; i < column.size(); ++i) {
                const std::uint8_t rank = std::uint8_t(PipOf(column[i]));
                rank_[std::size_t(c)][i] = rank;
                AddColumnCard(rank, 1);
                below_[std::size_t(c)][i + 1] = below_[std::size_t(c)][i];
                ++below_[std::size_t(c)][i + 1][rank];
            }
        }
        for (int c = 0; c < Columns; ++c) SetTop(c, NoTop, height_[std::size_t(c)]);
        handLeft_ = int(position_.hand.size());
        for (std::size_t k = 0; k < position_.hand.size(); ++k) {
            const std::uint8_t rank = std::uint8_t(PipOf(position_.hand[k]));
            handRank_[k] = rank;
            inHand_[k + 1] = inHand_[k];
            ++inHand_[k + 1][rank];
            handRoots_[k + 1] = handRoots_[k];
            if (rank != KING_PIP) ++handRoots_[k + 1][rank % 2];
        }
        top_ = position_.waste.empty() ? NoTop : std::uint8_t(PipOf(position_.waste.back()));
        for (int top = 0; top < RANKS; ++top) {
            for (int rank = 0; rank < RANKS; ++rank) {
                if (!PlaysOnGolfWaste(MakeCard(TPip(rank), 0), MakeCard(TPip(top), 0))) continue;
                follows_[std::size_t(top)] |= std::uint16_t(1u << rank);
            }
        }
    }

    void AddColumnCard(std::uint8_t rank, int n) {
        columnCount_[rank] = std::uint8_t(columnCount_[rank] + n);
        columnCards_ += n;
        surplusEven_ += rank % 2 == 0 ? n : -n;
        if (columnCount_[rank] == 0) {
            columnRanks_ &= std::uint16_t(~(1u << rank));
        } else {
            columnRanks_ |= std::uint16_t(1u << rank);
        }
    }

    // Column `c`, whose top card was of rank `was` (NoTop: none), now holds `height` cards.
    void SetTop(int c, std::uint8_t was, int height) {
        const auto bit = std::uint8_t(1u << c);
        if (was != NoTop) topsOf_[was] = std::uint8_t(topsOf_[was] & ~bit);
        if (height > 0) topsOf_[rank_[std::size_t(c)][std::size_t(height - 1)]] |= bit;
    }

    // Every move takes a card off the columns or the hand, so no position recurs on its own
    // line, and a position is noted only once its search has ended in a loss.
    //
    // With the same columns and waste, more cards in the hand is never worse: the extra cards
    // lie on top, and turning them one after another onto the waste is always allowed and ends
    // exactly where turning the next card would have. So a position lost with k cards in the
    // hand is lost with fewer too, and the table keeps, for each columns-and-waste, the most
    // hand cards with which it was lost.
    //
    // `depth` is the number of moves made from the start. The counting bounds (Unbalanced,
    // ShortOfPartners) are asked before a move is made, so a position searched here meets them.
    Outcome Search(int depth) {
        if (columnCards_ == 0) {
            // The rest of the hand turns onto the waste whatever it holds.
            winDepth_ = depth;
            winHand_ = handLeft_;
            return Outcome::Won;
        }
        const std::uint32_t key = heightsKey_ | std::uint32_t(top_) << (3 * Columns);
        const GolfLostPositions::Place place = lost_.Look(key);
        if (lost_.LostWith(place) >= handLeft_) return Outcome::Lost;
        if (limits_.Exhausted()) {
            stopped_ = true;
            return Outcome::Stopped;
        }
        const Outcome outcome = Explore(depth);
        if (outcome != Outcome::Lost) return outcome;
        // Lost all the same when the table is full; the search stops above.
        if (depth > 0 && !lost_.Record(key, handLeft_, place)) stopped_ = true;
        return Outcome::Lost;
    }

    // The moves in the order ColumnMoves gives, then the hand; those after which a counting
    // bound fails are lost without a look. A child that comes back lost while the search is
    // stopping had the table fill as it ended; this position is not searched to the end, so it
    // is not lost.
    //
    // Every move takes the waste's old top out of play, and ShortOfPartners then needs asking
    // again on the chain that top fed. Turning the hand leaves exactly the cards to play onto
    // that taking the top away would (the turned card moves from the hand to the waste); a
    // column move leaves as many or more, and one column card fewer. So when turning passes,
    // every move passes, and the chain is counted once here for them all.
    Outcome Explore(int depth) {
        const std::uint8_t old = top_;
        int tried = 0;
        auto settled = [&](Outcome outcome) {
            if (outcome == Outcome::Lost && !stopped_) {
                ++tried;
                return false;
            }
            if (depth == 0) rootGuess_ = tried + (outcome == Outcome::Lost);
            return true;
        };
        bool partners = old >= KING_PIP;
        if (!partners) {
            top_ = NoTop;
            partners = !ShortOfPartners(old % 2);
            top_ = old;
        }
        std::array<std::uint8_t, Columns> order{};
        bool turn = true;
        const int count = ColumnMoves(order, turn);
        for (int m = 0; m < count; ++m) {
            const int c = order[std::size_t(m)];
            const std::uint8_t h = height_[std::size_t(c)];
            const std::uint8_t rank = rank_[std::size_t(c)][h - 1u];
            height_[std::size_t(c)] = std::uint8_t(h - 1);
            heightsKey_ -= 1u << (3 * c);
            AddColumnCard(rank, -1);
            SetTop(c, rank, h - 1);
            top_ = rank;
            line_[std::size_t(depth)] = std::uint8_t(c);
            const bool bounded = Unbalanced() || (!partners && ShortOfPartners(old % 2));
            const Outcome outcome = bounded ? Outcome::Lost : Search(depth + 1);
            top_ = old;
            SetTop(c, h > 1 ? rank_[std::size_t(c)][h - 2u] : NoTop, h);
            AddColumnCard(rank, 1);
            heightsKey_ += 1u << (3 * c);
            height_[std::size_t(c)] = h;
            if (settled(outcome)) return outcome == Outcome::Won ? outcome : Outcome::Stopped;
        }
        if (turn && handLeft_ > 0) {
            --handLeft_;
            top_ = handRank_[std::size_t(handLeft_)];
            line_[std::size_t(depth)] = HandMove;
            const Outcome outcome = !partners || Unbalanced() ? Outcome::Lost : Search(depth + 1);
            ++handLeft_;
            top_ = old;
            if (settled(outcome)) return outcome == Outcome::Won ? outcome : Outcome::Stopped;
        }
        return Outcome::Lost;
    }

    // The moves at the start in the order Explore tries them.
    std::vector<std::uint8_t> StartMoves() const {
        std::array<std::uint8_t, Columns> order{};
        bool turn = true;
        const int count = ColumnMoves(order, turn);
        std::vector<std::uint8_t> moves(order.begin(), order.begin() + count);
        if (turn && handLeft_ > 0) moves.push_back(HandMove);
        return moves;
    }

    // The columns whose top card may go onto the waste, the tallest first (its cards are the
    // hardest to reach); and whether turning the hand needs trying.
    //
    // Turning the hand is never better than playing first a column top that no column card can
    // ever follow (DeadEnd): take any winning line that turns the hand now. It plays that card
    // later, and what comes next is a turn of the hand, as no column card can follow it then
    // either, or the end, the columns clear. The same line without that card's move wins after
    // playing it first and turning the hand: the moves before it are the same cards from the
    // same tops (the card only covered cards the line did not play before it) onto the same
    // waste, and from that next turn of the hand on, both tables are the same.
    int ColumnMoves(std::array<std::uint8_t, Columns>& order, bool& turn) const {
        if (top_ == NoTop) return 0;
        int count = 0;
        unsigned columns = 0;
        for (std::uint16_t f = follows_[top_]; f != 0; f &= std::uint16_t(f - 1)) columns |= topsOf_[std::size_t(std::countr_zero(f))];
        for (; columns != 0; columns &= columns - 1) {
            const int c = std::countr_zero(columns);
            const std::uint8_t h = height_[std::size_t(c)];
            const std::uint8_t rank = rank_[std::size_t(c)][h - 1u];
            if (turn && DeadEnd(c, rank)) turn = false;
            int at = count++;
            while (at > 0 && height_[order[std::size_t(at - 1)]] < h) {
                order[std::size_t(at)] = order[std::size_t(at - 1)];
                --at;
            }
            order[std::size_t(at)] = std::uint8_t(c);
        }
        return count;
    }

    // No column card can ever follow the top card of column `c` (of `rank`): none of a rank
    // that may follow it lies in another column or just under it; the cards deeper in its own
    // column are still covered by that one when it has gone.
    bool DeadEnd(int c, std::uint8_t rank) const {
        const std::uint8_t h = height_[std::size_t(c)];
        const auto& own = below_[std::size_t(c)][h];
        if (h >= 2 && (follows_[rank] >> rank_[std::size_t(c)][h - 2u] & 1u)) return false;
        for (std::uint16_t f = std::uint16_t(follows_[rank] & columnRanks_); f != 0; f &= std::uint16_t(f - 1)) {
            const int after = std::countr_zero(f);
            if (columnCount_[std::size_t(after)] > own[std::size_t(after)]) return false;
        }
        return true;
    }

    // From here on the cards go onto the waste in runs: each run starts with the waste's top
    // card or a hand card (its root) and goes on with column cards only, each one rank from the
    // card before it, nothing after a King. Two counts that every way of clearing the columns
    // must meet; when one fails, none exists.
    //
    // Ranks alternate even and odd along a run (pips from the Ace at 0), so the column cards of
    // a run rooted on an even card hold as many even as odd cards, or one odd more; rooted on
    // an odd card, one even more at most. Over all runs, the column cards' surplus of even over
    // odd is at most the odd roots, and of odd over even at most the even roots other than
    // Kings (nothing follows a King).
    bool Unbalanced() const {
        int odd = handRoots_[std::size_t(handLeft_)][1], even = handRoots_[std::size_t(handLeft_)][0];
        if (top_ < KING_PIP) (top_ % 2 == 0 ? even : odd) += 1;
        return surplusEven_ > odd || -surplusEven_ > even;
    }

    // Every column card is played onto a card one rank away that is not a King, and each card
    // is played onto at most once: the column cards of each rank must find that many distinct
    // cards of the ranks beside it among the column cards and the roots. The ranks of one
    // parity are met only from the other's: two chains, each checked on its own. Along one,
    // the demand of each rank is taken from its lower neighbour first, which no higher rank can
    // use, then from its upper one; that greedy sharing is the best there is.
    //
    // A move leaves the cards that can be played onto unchanged but for the waste's old top,
    // which is gone (the card played or turned is on the waste now, no fewer), and the column
    // cards fewer or the same: only the chain fed by the old top's parity needs looking at
    // again, and none when it was a King or there was none (see Explore).
    bool ShortOfPartners(int parity) const {
        const auto& hand = inHand_[std::size_t(handLeft_)];
        auto supply = [&](int pip) {
            if (pip < 0 || pip >= KING_PIP) return 0;
            return columnCount_[std::size_t(pip)] + hand[std::size_t(pip)] + (top_ == pip);
        };
        int left = supply(-parity); // what the rank below the first demand still has
        for (int pip = 1 - parity; pip < RANKS; pip += 2) {
            int need = columnCount_[std::size_t(pip)];
            const int low = std::min(need, left);
            need -= low;
            const int up = supply(pip + 1);
            const int high = std::min(need, up);
            if (need > high) return true;
            left = up - high;
        }
        return false;
    }

    // A line of moves from the start in words, then `handAfter` turns of the hand.
    std::vector<SolverMove> Moves(const std::vector<std::uint8_t>& line, int handAfter) const {
        std::array<std::size_t, Columns> heights{};
        for (int c = 0; c < Columns; ++c) heights[std::size_t(c)] = position_.columns[std::size_t(c)].size();
        std::size_t hand = position_.hand.size();
        std::vector<SolverMove> moves;
        auto turn = [&] {
            const TCard card = position_.hand[--hand];
            moves.push_back(SolverMove{GolfPosition::HandPile, 0, GolfPosition::HandPile, GolfTurnHand,
                                       "turn the hand: the " + CardWords(card) + " onto the waste"});
        };
        for (std::uint8_t move : line) {
            if (move == HandMove) {
                turn();
                continue;
            }
            const TCard card = position_.columns[move][--heights[move]];
            moves.push_back(SolverMove{move, 0, GolfPosition::WastePile, GolfColumnToWaste,
                                       CardWords(card) + " from column " + std::to_string(move + 1) +
                                           " onto the waste"});
        }
        for (int k = 0; k < handAfter; ++k) turn();
        return moves;
    }

    const GolfPosition& position_;
    SearchLimits limits_;
    GolfLostPositions lost_;
    // The deal, by rank: each column bottom first, the count of each rank under each place of
    // a column; of the bottom k cards of the hand, the
    // count of each rank and of the even and the odd ones other than Kings; and which ranks
    // may go onto which.
    std::array<std::array<std::uint8_t, MostColumnCards>, Columns> rank_{};
    std::array<std::array<std::array<std::uint8_t, RANKS>, MostColumnCards + 1>, Columns> below_{};
    std::array<std::uint8_t, MostHand + 1> handRank_{};
    std::array<std::array<std::uint8_t, RANKS>, MostHand + 2> inHand_{};
    std::array<std::array<std::uint8_t, 2>, MostHand + 2> handRoots_{};
    std::array<std::uint16_t, RANKS + 1> follows_{};  // by the waste's top; none on no card
    // The position searched now, and its column cards counted by rank.
    std::array<std::uint8_t, Columns> height_{};
    std::uint32_t heightsKey_ = 0;
    std::uint8_t top_ = NoTop;
    int handLeft_ = 0;
    std::array<std::uint8_t, RANKS> columnCount_{};
    std::array<std::uint8_t, RANKS> topsOf_{};  // by rank, the columns whose top card it is
    std::uint16_t columnRanks_ = 0;  // the ranks with a column card
    int columnCards_ = 0;
    int surplusEven_ = 0;
    // The line to it; when won, its length and the hand cards left to turn.
    std::array<std::uint8_t, Columns * MostColumnCards + MostHand + 1> line_{};
    int winDepth_ = 0;
    int winHand_ = 0;
    bool stopped_ = false;
    int rootGuess_ = -1;  // which of the moves at the start to offer, when stopped
};

} // namespace

SearchAnswer SolveGolf(const GolfPosition& position, const SearchBudget& budget) {
    return GolfSearch(position, budget).Run();
}
