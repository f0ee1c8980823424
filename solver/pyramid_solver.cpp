#include "solver/pyramid_solver.h"

#include "solver/card_words.h"
#include "solver/search_limits.h"
#include "solver/visited_states.h"

PyramidPosition PyramidPosition::FromDeck(const std::vector<TCard>& deck) {
    PyramidPosition position;
    position.places.fill(NO_CARD);
    std::vector<TCard> hand;
    for (TCard card : deck) hand.push_back(TurnedFaceDown(card));
    for (TCard& place : position.places) {
        if (hand.empty()) break;
        place = hand.back();
        hand.pop_back();
    }
    position.hand = std::move(hand);
    return position;
}

std::optional<PyramidPosition> PyramidPosition::FromPiles(const std::vector<std::vector<TCard>>& piles) {
    if (piles.size() != std::size_t(DiscardPile) + 1) return std::nullopt;
    auto isCard = [](TCard card) { return card != NO_CARD && PipOf(card) <= KING_PIP; };
    PyramidPosition position;
    for (std::size_t i = 0; i < position.places.size(); ++i) {
        const std::vector<TCard>& place = piles[i];
        // A place at rest holds its own card or none; two would be a pair on its way off.
        if (place.size() > 1 || (place.size() == 1 && !isCard(place[0]))) return std::nullopt;
        position.places[i] = place.empty() ? NO_CARD : TurnedFaceDown(place[0]);
    }
    for (TCard card : piles[HandPile]) {
        if (!isCard(card)) return std::nullopt;
        position.hand.push_back(TurnedFaceDown(card));
    }
    position.handTopFaceUp = !piles[HandPile].empty() && IsCardFaceUp(piles[HandPile].back());
    for (TCard card : piles[WastePile]) {
        if (!isCard(card)) return std::nullopt;
        position.waste.push_back(TurnedFaceDown(card));
    }
    // The state keeps one bit for each card of the hand and the waste.
    if (position.hand.size() + position.waste.size() > MaxStock) return std::nullopt;
    return position;
}

namespace {

constexpr std::uint32_t AllPlaces = (std::uint32_t(1) << PyramidPlaces) - 1;

struct PyramidState {
    std::uint32_t removed = 0;   // bit i: place i + 1 is empty
    std::uint32_t onWaste = 0;   // bit k: card k of the turned cards lies on the waste
    std::uint8_t turned = 0;     // cards taken from the stock: the hand's top is card `turned`

    // The whole state in one word; bit 63 is always set, so no key is all zeros.
    std::uint64_t Key() const {
        return std::uint64_t(removed) | std::uint64_t(turned) << 28 | std::uint64_t(onWaste) << 33 |
               std::uint64_t(1) << 63;
    }
};

// What the search did, as it thinks of it; turned into the player's clicks and drags at the end.
enum class Step : std::uint8_t { PlaceKing, HandKing, WasteKing, PairPlaces, PairHand, PairWaste, HandToWaste };
struct LineStep {
    Step step;
    std::uint8_t a = 0; // the place dragged (PairPlaces), or the place of a King
    std::uint8_t b = 0; // the place paired onto
};

int Lowest(std::uint64_t bits) { return __builtin_ctzll(bits); }
// Without a popcount instruction in the baseline the builtin is a library call; this is not.
int Count(std::uint32_t bits) {
    bits = bits - ((bits >> 1) & 0x55555555u);
    bits = (bits & 0x33333333u) + ((bits >> 2) & 0x33333333u);
    return int((((bits + (bits >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}
std::uint32_t Bit(int i) { return std::uint32_t(1) << i; }

constexpr TPip NoPip = 0xFF; // no card, or no pip to pair with
std::array<TPip, RANKS> Unpaired() {
    std::array<TPip, RANKS> pips;
    pips.fill(NoPip);
    return pips;
}

class PyramidSearch {
public:
    PyramidSearch(const PyramidPosition& position, const SearchBudget& budget)
        : position_(position), limits_(budget), visited_(budget.memoryBytes) {
        for (std::int16_t place = 1; place <= PyramidPlaces; ++place) {
            std::uint32_t mask = 0;
            for (std::int16_t over : PlacesCovering(place)) {
                if (over != 0) mask |= Bit(over - 1);
            }
            covers_[std::size_t(place - 1)] = mask;
        }
        // The places deep under each place: over it, but not directly.
        std::array<std::uint32_t, PyramidPlaces> under{};
        for (int i = PyramidPlaces - 1; i >= 0; --i) {
            std::uint32_t all = covers_[std::size_t(i)];
            for (std::uint32_t c = covers_[std::size_t(i)]; c; c &= c - 1) all |= under[std::size_t(Lowest(c))];
            under[std::size_t(i)] = all;
        }
        for (std::size_t i = 0; i < PyramidPlaces; ++i) {
            const std::uint32_t deep = under[i] & ~covers_[i];
            nevers_[i] |= deep;
            for (std::uint32_t d = deep; d; d &= d - 1) nevers_[std::size_t(Lowest(d))] |= Bit(int(i));
        }
        // The pips that pair, from the rule itself.
        for (TPip p = 0; p < RANKS; ++p) {
            for (TPip q = 0; q < RANKS; ++q) {
                if (PairsToThirteen(MakeCard(p, 0), MakeCard(q, 0))) partnerPip_[p] = q;
            }
        }
        for (std::size_t i = 0; i < PyramidPlaces; ++i) {
            if (Card(i) != NO_CARD) placesOfPip_[PipOf(Card(i))] |= Bit(int(i));
        }
        // The stock as one row: the waste bottom to top, then the hand top to bottom.
        stock_ = position.waste;
        stock_.insert(stock_.end(), position.hand.rbegin(), position.hand.rend());
        for (std::size_t k = 0; k < stock_.size(); ++k) stockOfPip_[PipOf(stock_[k])] |= Bit(int(k));
        stockAll_ = std::uint32_t((std::uint64_t(1) << stock_.size()) - 1);
    }

    SearchAnswer Run() {
        PyramidState start;
        for (std::size_t i = 0; i < PyramidPlaces; ++i) {
            if (position_.places[i] == NO_CARD) start.removed |= Bit(int(i));
        }
        start.turned = std::uint8_t(position_.waste.size());
        start.onWaste = std::uint32_t((std::uint64_t(1) << start.turned) - 1);
        SearchAnswer answer;
        const bool won = Search(start, true);
        answer.states = visited_.Size();
        answer.seconds = limits_.Seconds();
        if (won) {
            answer.verdict = Verdict::Won;
            answer.moves = PlayerMoves(line_);
        } else if (stopped_) {
            answer.verdict = Verdict::Undecided;
            answer.guess = PlayerMoves(guess_);
        } else {
            answer.verdict = Verdict::Lost;
        }
        return answer;
    }

private:
    TCard Card(std::size_t place) const { return position_.places[place]; }
    TPip StockPip(std::size_t k) const { return PipOf(stock_[k]); }
    bool HandHasCard(const PyramidState& s) const { return s.turned < stock_.size(); }
    std::uint32_t Hand(const PyramidState& s) const { return stockAll_ & ~(Bit(s.turned) - 1); }
    static std::uint32_t Present(const PyramidState& s) { return AllPlaces & ~s.removed; }
    static int WasteTop(const PyramidState& s) { return s.onWaste == 0 ? -1 : 31 - __builtin_clz(s.onWaste); }

    // The places no card lies over.
    std::uint32_t Uncovered(std::uint32_t present) const {
        std::uint32_t free = 0;
        for (std::uint32_t m = present; m; m &= m - 1) {
            const int i = Lowest(m);
            if ((covers_[std::size_t(i)] & present) == 0) free |= Bit(i);
        }
        return free;
    }

    // Moves that can wait for nothing are made at once. An uncovered King on the pyramid goes
    // off: it pairs with nothing, nothing ever covers it again, and its going only uncovers
    // places, so any winning line stays a winning line with that King taken off first. A King
    // at the top of the hand goes off the moment it is turned up, and turning it up first is
    // the same: nothing under it can be reached before, and nothing else changes.
    void MakeForcedMoves(PyramidState& s) {
        const std::uint32_t kings = placesOfPip_[KING_PIP];
        bool again = true;
        while (again) {
            again = false;
            const std::uint32_t present = Present(s);
            if (kings & present) {
                for (std::uint32_t m = kings & Uncovered(present); m; m &= m - 1) {
                    s.removed |= Bit(Lowest(m));
                    line_.push_back({Step::PlaceKing, std::uint8_t(Lowest(m)), 0});
                    again = true;
                }
            }
            while (HandHasCard(s) && GoesOffSingly(stock_[s.turned])) {
                ++s.turned;
                line_.push_back({Step::HandKing, 0, 0});
            }
            // Only a table set up by hand has a King on the waste; it goes off as the pyramid's do.
            const int top = WasteTop(s);
            if (top >= 0 && GoesOffSingly(stock_[std::size_t(top)])) {
                s.onWaste &= ~Bit(top);
                line_.push_back({Step::WasteKing, 0, 0});
                again = true;
            }
        }
    }

    // Every card but a King leaves with a partner of the pip that makes 13 with it, so a win
    // pairs the cards left of each two such pips one to one. Two cards can never be such a
    // pair when
    // - both lie on the waste: only a card coming from the hand drops onto the waste, and a
    //   waste card is dragged only onto the pyramid;
    // - one lies in the pyramid deep over the other (over a card over it): to be free to pair,
    //   the lower one needs the cards directly over it gone, or all but its partner; each of
    //   those needs what lies over it gone first, down to the deep one, which so has to go
    //   before, or together with, one of them, never with the lower card.
    // When the cards of two such pips cannot be paired off one to one under those bans (the
    // counts differ, or no full matching exists), the position cannot be won. This holds a
    // waste card whose partners all lie under it, and a pyramid card whose partners all lie
    // deep over or under it.
    bool EveryCardCanPair(const PyramidState& s, std::uint32_t present) const {
        const std::uint32_t stock = Hand(s) | s.onWaste;
        for (TPip p = 0; p < RANKS; ++p) {
            const TPip q = partnerPip_[p];
            if (q == NoPip || q < p) continue;
            const std::uint32_t leftPlaces = placesOfPip_[p] & present, rightPlaces = placesOfPip_[q] & present;
            const std::uint32_t leftStock = stockOfPip_[p] & stock, rightStock = stockOfPip_[q] & stock;
            const int n = Count(leftPlaces) + Count(leftStock);
            if (n != Count(rightPlaces) + Count(rightStock)) return false;
            if (n == 0) continue;
            // Nothing is banned unless two pyramid cards or two waste cards meet.
            const bool wastes = (leftStock & s.onWaste) && (rightStock & s.onWaste);
            bool deep = false;
            for (std::uint32_t m = leftPlaces; m && !deep; m &= m - 1) deep = (nevers_[std::size_t(Lowest(m))] & rightPlaces) != 0;
            if (!wastes && !deep) continue;
            if (!FullMatching(s, leftPlaces, leftStock, rightPlaces, rightStock)) return false;
        }
        return true;
    }

    // Kuhn's augmenting paths on the few cards of two pips: left cards first the places, then
    // the stock; right cards alike. A table set up by hand may hold more than a pack's four of
    // a pip; past eight a side the test is left out, which only searches more.
    static constexpr int MostMatched = 8;
    bool FullMatching(const PyramidState& s, std::uint32_t leftPlaces, std::uint32_t leftStock,
                      std::uint32_t rightPlaces, std::uint32_t rightStock) const {
        const int rightCount = Count(rightPlaces) + Count(rightStock);
        if (rightCount > MostMatched) return true;
        std::array<std::uint32_t, MostMatched> may{}; // right cards each left card may take
        std::uint32_t rightWastes = 0;
        std::array<int, MostMatched> rightPlace{};
        int right = 0;
        for (std::uint32_t m = rightPlaces; m; m &= m - 1, ++right) rightPlace[std::size_t(right)] = Lowest(m);
        const int placeCount = right;
        for (std::uint32_t m = rightStock; m; m &= m - 1, ++right) {
            if ((s.onWaste >> Lowest(m)) & 1) rightWastes |= Bit(right);
        }
        const std::uint32_t everyRight = Bit(right) - 1;
        int left = 0;
        for (std::uint32_t m = leftPlaces; m; m &= m - 1, ++left) {
            const std::uint32_t never = nevers_[std::size_t(Lowest(m))];
            std::uint32_t ok = everyRight;
            for (int r = 0; r < placeCount; ++r) {
                if (never >> rightPlace[std::size_t(r)] & 1) ok &= ~Bit(r);
            }
            may[std::size_t(left)] = ok;
        }
        for (std::uint32_t m = leftStock; m; m &= m - 1, ++left) {
            may[std::size_t(left)] = (s.onWaste >> Lowest(m)) & 1 ? everyRight & ~rightWastes : everyRight;
        }
        std::array<int, MostMatched> owner;
        owner.fill(-1);
        for (int l = 0; l < left; ++l) {
            std::uint32_t tried = 0;
            if (!Augment(l, may, owner, tried)) return false;
        }
        return true;
    }

    static bool Augment(int l, const std::array<std::uint32_t, MostMatched>& may,
                        std::array<int, MostMatched>& owner, std::uint32_t& tried) {
        for (std::uint32_t m = may[std::size_t(l)] & ~tried; m; m &= m - 1) {
            const int r = Lowest(m);
            if (tried >> r & 1) continue;
            tried |= Bit(r);
            if (owner[std::size_t(r)] < 0 || Augment(owner[std::size_t(r)], may, owner, tried)) {
                owner[std::size_t(r)] = l;
                return true;
            }
        }
        return false;
    }

    bool Search(PyramidState s, bool root = false) {
        const std::size_t lineBefore = line_.size();
        MakeForcedMoves(s);
        const std::uint32_t present = Present(s);
        if (present == 0 && !HandHasCard(s) && s.onWaste == 0) return true;
        if (stopped_ || !Visit(s) || !EveryCardCanPair(s, present)) {
            line_.resize(lineBefore);
            return false;
        }
        const std::uint32_t free = Uncovered(present);
        const int wasteTop = WasteTop(s);
        const TPip waste = wasteTop >= 0 ? StockPip(std::size_t(wasteTop)) : NoPip;
        const TPip hand = HandHasCard(s) ? StockPip(s.turned) : NoPip;
        for (std::uint32_t f = free; f; f &= f - 1) {
            const int i = Lowest(f);
            const TPip q = partnerPip_[PipOf(Card(std::size_t(i)))];
            if (q == NoPip) continue;
            // Two pyramid cards: both uncovered, or one covered by the other alone.
            for (std::uint32_t m = placesOfPip_[q] & present; m; m &= m - 1) {
                const int j = Lowest(m);
                const bool both = (free >> j) & 1;
                if (both ? j < i : (covers_[std::size_t(j)] & present) != Bit(i)) continue;
                PyramidState next = s;
                next.removed |= Bit(i) | Bit(j);
                if (Try(next, {Step::PairPlaces, std::uint8_t(i), std::uint8_t(j)}, root)) return true;
            }
            if (hand == q) {
                PyramidState next = s;
                next.removed |= Bit(i);
                ++next.turned;
                if (Try(next, {Step::PairHand, 0, std::uint8_t(i)}, root)) return true;
            }
            if (waste == q) {
                PyramidState next = s;
                next.removed |= Bit(i);
                next.onWaste &= ~Bit(wasteTop);
                if (Try(next, {Step::PairWaste, 0, std::uint8_t(i)}, root)) return true;
            }
        }
        if (hand != NoPip) {
            // Onto the waste; a card that makes 13 with the waste's top card takes it off with it.
            PyramidState next = s;
            if (waste != NoPip && partnerPip_[hand] == waste) {
                next.onWaste &= ~Bit(wasteTop);
            } else {
                next.onWaste |= Bit(s.turned);
            }
            ++next.turned;
            if (Try(next, {Step::HandToWaste, 0, 0}, root)) return true;
        }
        line_.resize(lineBefore);
        return false;
    }

    // At the root, the move being tried when a budget runs out (or the first one tried after)
    // is kept as the guess: it is the first not proved lost.
    bool Try(const PyramidState& next, LineStep step, bool root) {
        line_.push_back(step);
        if (root && stopped_ && guess_.empty()) guess_ = line_;
        if (Search(next)) return true;
        if (root && stopped_ && guess_.empty()) guess_ = line_;
        line_.pop_back();
        return false;
    }

    bool Visit(const PyramidState& s) {
        switch (visited_.Add({s.Key()})) {
        case VisitedStates<1>::Added::Seen: return false;
        case VisitedStates<1>::Added::Full: stopped_ = true; return false;
        case VisitedStates<1>::Added::New: break;
        }
        if (limits_.Exhausted()) {
            stopped_ = true;
            return false;
        }
        return true;
    }

    static std::string Place(std::size_t place) { return "place " + std::to_string(place + 1); }

    // The search's line as the player plays it: the hand's top card is turned up before it is
    // used, and a King turned up goes off by itself.
    std::vector<SolverMove> PlayerMoves(const std::vector<LineStep>& line) const {
        std::vector<SolverMove> moves;
        bool faceUp = position_.handTopFaceUp;
        std::size_t turned = position_.waste.size();
        std::vector<TCard> waste = position_.waste;
        auto turnUp = [&](TCard card) {
            if (faceUp) return;
            moves.push_back({PyramidPosition::HandPile, 0, PyramidPosition::HandPile, PyramidTurnUp,
                             "turn up the hand's top card: the " + CardWords(card)});
            faceUp = true;
        };
        for (const LineStep& step : line) {
            switch (step.step) {
            case Step::PlaceKing:
                moves.push_back({step.a, 0, PyramidPosition::DiscardPile, PyramidKingOff,
                                 CardWords(Card(step.a)) + " from " + Place(step.a) + " onto the discard pile"});
                break;
            case Step::HandKing: {
                const TCard king = stock_[turned++];
                if (faceUp) {
                    moves.push_back({PyramidPosition::HandPile, 0, PyramidPosition::DiscardPile, PyramidKingOff,
                                     CardWords(king) + " from the hand onto the discard pile"});
                } else {
                    moves.push_back({PyramidPosition::HandPile, 0, PyramidPosition::HandPile, PyramidTurnUp,
                                     "turn up the hand's top card: the " + CardWords(king) +
                                         " goes onto the discard pile"});
                }
                faceUp = false;
                break;
            }
            case Step::WasteKing:
                moves.push_back({PyramidPosition::WastePile, 0, PyramidPosition::DiscardPile, PyramidKingOff,
                                 CardWords(waste.back()) + " from the waste onto the discard pile"});
                waste.pop_back();
                break;
            case Step::PairPlaces:
                moves.push_back({step.a, 0, step.b, PyramidPair,
                                 "pair the " + CardWords(Card(step.a)) + " in " + Place(step.a) + " with the " +
                                     CardWords(Card(step.b)) + " in " + Place(step.b)});
                break;
            case Step::PairHand: {
                const TCard card = stock_[turned++];
                turnUp(card);
                moves.push_back({PyramidPosition::HandPile, 0, step.b, PyramidPair,
                                 "pair the " + CardWords(card) + " from the hand with the " +
                                     CardWords(Card(step.b)) + " in " + Place(step.b)});
                faceUp = false;
                break;
            }
            case Step::PairWaste:
                moves.push_back({PyramidPosition::WastePile, 0, step.b, PyramidPair,
                                 "pair the " + CardWords(waste.back()) + " from the waste with the " +
                                     CardWords(Card(step.b)) + " in " + Place(step.b)});
                waste.pop_back();
                break;
            case Step::HandToWaste: {
                const TCard card = stock_[turned++];
                turnUp(card);
                std::string text = "the " + CardWords(card) + " from the hand onto the waste";
                if (!waste.empty() && PairsToThirteen(card, waste.back())) {
                    text += ", where it pairs with the " + CardWords(waste.back());
                    waste.pop_back();
                } else {
                    waste.push_back(card);
                }
                moves.push_back({PyramidPosition::HandPile, 0, PyramidPosition::WastePile, PyramidHandToWaste, text});
                faceUp = false;
                break;
            }
            }
        }
        return moves;
    }

    const PyramidPosition& position_;
    SearchLimits limits_;
    VisitedStates<1> visited_;
    std::array<std::uint32_t, PyramidPlaces> covers_{};
    std::array<std::uint32_t, PyramidPlaces> nevers_{}; // places it can never pair with
    std::array<TPip, RANKS> partnerPip_ = Unpaired();
    std::array<std::uint32_t, RANKS> placesOfPip_{}; // the places dealt a card of each pip
    std::array<std::uint32_t, RANKS> stockOfPip_{};  // the stock's cards of each pip
    std::uint32_t stockAll_ = 0;
    std::vector<TCard> stock_;
    std::vector<LineStep> line_;
    std::vector<LineStep> guess_;
    bool stopped_ = false;
};

} // namespace

SearchAnswer SolvePyramid(const PyramidPosition& position, const SearchBudget& budget) {
    return PyramidSearch(position, budget).Run();
}
