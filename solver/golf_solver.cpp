#include "solver/golf_solver.h"

#include <algorithm>

#include "rules/golf_rules.h"
#include "solver/card_words.h"
#include "solver/search_limits.h"
#include "solver/visited_states.h"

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

constexpr std::uint8_t NoWasteTop = 63;

std::uint8_t CardNumber(TCard card) { return std::uint8_t(PipOf(card) * SUITS + SuitOf(card)); }
TCard NumberedCard(std::uint8_t n) { return MakeCard(TPip(n / SUITS), TSuit(n % SUITS)); }

struct GolfState {
    std::array<std::uint8_t, GolfPosition::Columns> heights{};
    std::uint8_t handLeft = 0;
    std::uint8_t wasteTop = NoWasteTop;

    // The columns and the waste in one word; bit 40 is always set, so no key is all zeros. Of
    // the waste's top card only the rank is kept: what may follow it never depends on its
    // suit, so two positions that differ in that suit alone are won or lost alike. The hand is
    // kept beside the key, in its note: see Search.
    std::uint64_t Key() const {
        std::uint64_t key = 0;
        for (int c = 0; c < GolfPosition::Columns; ++c) key |= std::uint64_t(heights[std::size_t(c)]) << (3 * c);
        const std::uint64_t rank = wasteTop == NoWasteTop ? RANKS : wasteTop / SUITS;
        key |= rank << 27;
        return key | (std::uint64_t(1) << 40);
    }
};

class GolfSearch {
public:
    GolfSearch(const GolfPosition& position, const SearchBudget& budget)
        : position_(position), limits_(budget), visited_(budget.memoryBytes) {}

    SearchAnswer Run() {
        GolfState start;
        for (int c = 0; c < GolfPosition::Columns; ++c)
            start.heights[std::size_t(c)] = std::uint8_t(position_.columns[std::size_t(c)].size());
        start.handLeft = std::uint8_t(position_.hand.size());
        if (!position_.waste.empty()) start.wasteTop = CardNumber(position_.waste.back());
        SearchAnswer answer;
        const bool won = Search(start);
        answer.states = visited_.Size();
        answer.seconds = limits_.Seconds();
        if (won) {
            answer.verdict = Verdict::Won;
            answer.moves = std::move(line_);
        } else {
            answer.verdict = stopped_ ? Verdict::Undecided : Verdict::Lost;
        }
        return answer;
    }

private:
    TCard TopOf(const GolfState& s, int c) const {
        return position_.columns[std::size_t(c)][s.heights[std::size_t(c)] - 1u];
    }

    // Depth first. The line to the position being looked at is kept, and is the answer when it
    // ends in a win.
    //
    // With the same columns and waste, more cards in the hand is never worse: the extra cards
    // lie on top, and turning them one after another onto the waste is always allowed and ends
    // exactly where turning the next card would have. So a position lost with k cards in the
    // hand is lost with fewer too, and the table keeps, for each columns-and-waste, the most
    // hand cards with which it was searched to the end and lost (plus one; 0 for none). Every
    // move takes a card off the columns or the hand, so no position recurs on its own line,
    // and an entry is written only when the position's search has ended in a loss.
    bool Search(const GolfState& s) {
        bool columnsClear = true;
        for (std::uint8_t h : s.heights) columnsClear = columnsClear && h == 0;
        if (columnsClear) {
            // The rest of the hand turns onto the waste whatever it holds.
            for (int k = s.handLeft; k > 0; --k) line_.push_back(HandMove(position_.hand[std::size_t(k - 1)]));
            return true;
        }
        if (stopped_) return false;
        const VisitedStates<1>::Key key{s.Key()};
        std::uint8_t* lostWith = nullptr;
        if (visited_.Add(key, lostWith) == VisitedStates<1>::Added::Full) {
            stopped_ = true;
            return false;
        }
        if (*lostWith > s.handLeft) return false;
        if (limits_.Exhausted()) {
            stopped_ = true;
            return false;
        }
        if (!CannotBeCleared(s) && Explore(s)) return true;
        if (stopped_) return false;
        // The table may have grown meanwhile.
        visited_.Add(key, lostWith);
        if (*lostWith < s.handLeft + 1) *lostWith = std::uint8_t(s.handLeft + 1);
        return false;
    }

    bool Explore(const GolfState& s) {
        if (s.wasteTop != NoWasteTop) {
            const TCard top = NumberedCard(s.wasteTop);
            for (int c = 0; c < GolfPosition::Columns; ++c) {
                if (s.heights[std::size_t(c)] == 0) continue;
                const TCard card = TopOf(s, c);
                if (!PlaysOnGolfWaste(card, top)) continue;
                GolfState next = s;
                --next.heights[std::size_t(c)];
                next.wasteTop = CardNumber(card);
                line_.push_back(ColumnMove(card, c));
                if (Search(next)) return true;
                line_.pop_back();
            }
        }
        if (s.handLeft > 0) {
            const TCard card = position_.hand[s.handLeft - 1u];
            GolfState next = s;
            --next.handLeft;
            next.wasteTop = CardNumber(card);
            line_.push_back(HandMove(card));
            if (Search(next)) return true;
            line_.pop_back();
        }
        return false;
    }

    // From here on the cards go onto the waste in runs: each run starts with the waste's top
    // card or a hand card (its root) and goes on with column cards only, each one rank from the
    // card before it, nothing after a King. Two counts that every way of clearing the columns
    // must meet; when one fails, none exists.
    //  - Ranks alternate even and odd along a run (pips from the Ace at 0), so the column cards
    //    of a run rooted on an even card hold as many even as odd cards, or one odd more; rooted
    //    on an odd card, one even more at most. Over all runs, the column cards' surplus of even
    //    over odd is at most the odd roots, and of odd over even at most the even roots other
    //    than Kings (nothing follows a King).
    //  - Every column card is played onto a card one rank away that is not a King, and each
    //    card is played onto at most once: the column cards of each rank must find that many
    //    distinct cards of the ranks beside it among the column cards and the roots.
    bool CannotBeCleared(const GolfState& s) const {
        std::array<int, RANKS> column{}, root{};
        for (int c = 0; c < GolfPosition::Columns; ++c) {
            for (int i = 0; i < s.heights[std::size_t(c)]; ++i) ++column[PipOf(position_.columns[std::size_t(c)][std::size_t(i)])];
        }
        for (int k = 0; k < s.handLeft; ++k) ++root[PipOf(position_.hand[std::size_t(k)])];
        if (s.wasteTop != NoWasteTop) ++root[s.wasteTop / SUITS];
        int surplusEven = 0, oddRoots = 0, evenRoots = 0;
        for (int pip = 0; pip < RANKS; ++pip) {
            surplusEven += pip % 2 == 0 ? column[std::size_t(pip)] : -column[std::size_t(pip)];
            if (pip == KING_PIP) continue;
            (pip % 2 == 0 ? evenRoots : oddRoots) += root[std::size_t(pip)];
        }
        if (surplusEven > oddRoots || -surplusEven > evenRoots) return true;
        // The ranks form a path, and the demand of each rank is met from its two neighbours:
        // taken from the lower neighbour first, which no higher rank can use, the greedy
        // sharing along each of the two alternating chains of ranks is the best there is.
        std::array<int, RANKS> supply{};
        for (int pip = 0; pip < KING_PIP; ++pip) supply[std::size_t(pip)] = column[std::size_t(pip)] + root[std::size_t(pip)];
        for (int pip = 0; pip < RANKS; ++pip) {
            int need = column[std::size_t(pip)];
            if (pip > 0) {
                const int take = std::min(need, supply[std::size_t(pip - 1)]);
                supply[std::size_t(pip - 1)] -= take;
                need -= take;
            }
            if (pip + 1 < RANKS) {
                const int take = std::min(need, supply[std::size_t(pip + 1)]);
                supply[std::size_t(pip + 1)] -= take;
                need -= take;
            }
            if (need > 0) return true;
        }
        return false;
    }

    static SolverMove ColumnMove(TCard card, int column) {
        return SolverMove{std::uint8_t(column), 0, GolfPosition::WastePile, GolfColumnToWaste,
                          CardWords(card) + " from column " + std::to_string(column + 1) +
                              " onto the waste"};
    }
    static SolverMove HandMove(TCard card) {
        return SolverMove{GolfPosition::HandPile, 0, GolfPosition::HandPile, GolfTurnHand,
                          "turn the hand: the " + CardWords(card) + " onto the waste"};
    }

    const GolfPosition& position_;
    SearchLimits limits_;
    VisitedStates<1> visited_;
    std::vector<SolverMove> line_;
    bool stopped_ = false;
};

} // namespace

SearchAnswer SolveGolf(const GolfPosition& position, const SearchBudget& budget) {
    return GolfSearch(position, budget).Run();
}
