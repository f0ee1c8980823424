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
            overAll_[i] = under[i];
            for (std::uint32_t o = under[i]; o; o &= o - 1) underAll_[std::size_t(Lowest(o))] |= Bit(int(i));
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
            if (partnerPip_[p] != NoPip && p < partnerPip_[p]) lowerPips_ |= Bit(p);
        }
        for (std::size_t i = 0; i < PyramidPlaces; ++i) {
            if (Card(i) != NO_CARD) placesOfPip_[PipOf(Card(i))] |= Bit(int(i));
        }
        // The stock as one row: the waste bottom to top, then the hand top to bottom.
        stock_ = position.waste;
        stock_.insert(stock_.end(), position.hand.rbegin(), position.hand.rend());
        for (std::size_t k = 0; k < stock_.size(); ++k) stockOfPip_[PipOf(stock_[k])] |= Bit(int(k));
        stockAll_ = std::uint32_t((std::uint64_t(1) << stock_.size()) - 1);
        // Each card's partner pip (a King's: the one that matches anything) and the cards it
        // can never pair with wherever the rest lies.
        partnerOf_.fill(RANKS);
        for (std::size_t i = 0; i < PyramidPlaces; ++i) {
            if (Card(i) == NO_CARD) continue;
            const TPip q = partnerPip_[PipOf(Card(i))];
            partnerOf_[i] = q == NoPip ? RANKS : q;
            never_[i] = nevers_[i];
        }
        for (std::size_t k = 0; k < stock_.size(); ++k) {
            const TPip q = partnerPip_[StockPip(k)];
            partnerOf_[k + StockShift] = q == NoPip ? RANKS : q;
        }
    }

    SearchAnswer Run() {
        PyramidState start;
        for (std::size_t i = 0; i < PyramidPlaces; ++i) {
            if (position_.places[i] == NO_CARD) start.removed |= Bit(int(i));
        }
        start.turned = std::uint8_t(position_.waste.size());
        start.onWaste = std::uint32_t((std::uint64_t(1) << start.turned) - 1);
        SearchAnswer answer;
        const bool won = Search(start, ~std::uint32_t(0), true);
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
            for (std::uint32_t m = kings & present; m; m &= m - 1) {
                const int i = Lowest(m);
                if (covers_[std::size_t(i)] & present) continue;
                s.removed |= Bit(i);
                line_.push_back({Step::PlaceKing, std::uint8_t(i), 0});
                again = true;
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

    // Cards named in one mask: place i in bit i, stock card k in bit 32 + k.
    static constexpr int StockShift = 32;
    static std::uint64_t StockBits(std::uint32_t stock) { return std::uint64_t(stock) << StockShift; }
    static std::uint64_t One(int card) { return std::uint64_t(1) << card; }

    // What is left of a position, as the pairing test reads it.
    struct Left {
        std::uint32_t present = 0; // places
        std::uint32_t hand = 0;    // stock cards still in the hand
        std::uint32_t waste = 0;   // stock cards on the waste
        std::array<std::uint64_t, RANKS + 1> ofPip{}; // the last for a King's partner: any card
        std::uint64_t wastes = 0; // the waste as card bits
    };

    // The cards c may pair with by the first two bans (a King: any card).
    std::uint64_t PartnersOf(const Left& left, int c) const {
        const std::uint64_t banned = never_[std::size_t(c)] | (left.wastes & (std::uint64_t(0) - (left.wastes >> c & 1)));
        return left.ofPip[partnerOf_[std::size_t(c)]] & ~banned;
    }

    Left CardsLeft(const PyramidState& s, std::uint32_t present) const {
        Left left;
        left.present = present;
        left.hand = Hand(s);
        left.waste = s.onWaste;
        for (std::size_t pip = 0; pip < RANKS; ++pip) {
            left.ofPip[pip] = (placesOfPip_[pip] & present) | StockBits(stockOfPip_[pip] & (left.hand | left.waste));
        }
        left.ofPip[RANKS] = ~std::uint64_t(0);
        left.wastes = StockBits(left.waste);
        return left;
    }

    // Every card but a King leaves with a partner of the pip that makes 13 with it, at one
    // moment, the two together. Some cards must go strictly before a card, some strictly after:
    // - in the pyramid, a card lying over a card, directly or through others, goes before it,
    //   unless it is its partner: a card is free to pair when no card lies over it, or only its
    //   partner, and along a chain of cards each lying on the next each goes no later than the
    //   next, at the same moment only as the pair; likewise the cards it lies over go after it;
    // - on the waste, the cards above a card go before it and those under it after: only the
    //   top card leaves;
    // - a hand card paired with a waste card drops onto it as it comes from the hand, the
    //   waste card then on top: the hand cards before it are gone by then (each paired, or laid
    //   on the waste and gone again), those after it come later. A hand card that a later one
    //   drops onto lies on the waste first: the hand cards in between are gone by then, those
    //   after the later one come later.
    // So two cards cannot be a pair when both lie on the waste (a waste card drops on nothing
    // but the pyramid), when one lies on the other in the pyramid through others, or when a
    // card that must go before the two has no partner left but among the two and those that go
    // after them (its partner goes with it, so before them too). For two hand cards the cards
    // now on the waste are no partners for those in between either: each has gone before the
    // earlier hand card is laid on the waste, or lies under it until the pair goes.
    bool MayPair(const Left& left, int x, int y) const {
        if (x > y) std::swap(x, y); // a place before a stock card, an earlier stock card first
        std::uint64_t before = 0, after = 0;
        if (y < StockShift) {
            if (nevers_[std::size_t(x)] >> y & 1) return false;
            before = (overAll_[std::size_t(x)] | overAll_[std::size_t(y)]) & left.present;
            after = (underAll_[std::size_t(x)] | underAll_[std::size_t(y)]) & left.present;
        } else {
            const int k = y - StockShift;
            const std::uint32_t above = ~(Bit(k + 1) - 1), below = Bit(k) - 1;
            const bool onWaste = left.waste >> k & 1;
            if (x < StockShift) {
                before = overAll_[std::size_t(x)] & left.present;
                after = underAll_[std::size_t(x)] & left.present;
                if (onWaste) {
                    before |= StockBits(left.waste & above);
                    after |= StockBits(left.waste & below);
                }
            } else {
                const int j = x - StockShift;
                const std::uint32_t later = ~(Bit(j + 1) - 1);
                if (left.waste >> j & 1) {
                    if (onWaste) return false;
                    // Hand card k dropped onto waste card j.
                    before = StockBits((left.waste & later) | (left.hand & below));
                    after = StockBits((left.waste & (Bit(j) - 1)) | (left.hand & above));
                } else {
                    // Hand card k dropped onto hand card j, set on the waste first.
                    before = StockBits(left.hand & below & later);
                    after = StockBits(left.waste | (left.hand & above));
                }
            }
        }
        const std::uint64_t pair = One(x) | One(y);
        const std::uint64_t barred = after | pair;
        for (std::uint64_t b = before & ~pair; b; b &= b - 1) {
            if ((PartnersOf(left, Lowest(b)) & ~barred) == 0) return false;
        }
        return true;
    }

    // A win pairs the cards left of each two pips that make 13 one to one, each pair one that
    // may pair; when no such matching exists (or the counts differ), the position is lost.
    bool EveryCardCanPair(const PyramidState& s, std::uint32_t present, std::uint32_t pips) const {
        const Left left = CardsLeft(s, present);
        for (std::uint32_t m = pips & lowerPips_; m; m &= m - 1) {
            const int p = Lowest(m);
            if (!FullMatching(left, left.ofPip[std::size_t(p)], left.ofPip[partnerPip_[std::size_t(p)]])) return false;
        }
        return true;
    }

    // Kuhn's augmenting paths on the few cards of two pips; whether two cards may pair is
    // asked only when a path needs it, and a left card first looks for a right one still
    // unmatched. A table set up by hand may hold more than a pack's four of a pip; past eight
    // a side the matching is left out, which only searches more.
    static constexpr int MostMatched = 8;
    struct Matching {
        std::array<std::uint8_t, MostMatched> left, right;
        std::array<std::uint8_t, MostMatched> asked{}, may{}; // per left card, by right card
        std::array<std::int8_t, MostMatched> owner;           // per right card, its left card or -1
        int leftCount = 0, rightCount = 0;
    };

    bool FullMatching(const Left& left, std::uint64_t lefts, std::uint64_t rights) const {
        Matching m;
        for (std::uint64_t b = lefts; b; b &= b - 1) {
            if (m.leftCount == MostMatched) return true;
            m.left[std::size_t(m.leftCount++)] = std::uint8_t(Lowest(b));
        }
        for (std::uint64_t b = rights; b; b &= b - 1) {
            if (m.rightCount == MostMatched) return true;
            m.right[std::size_t(m.rightCount++)] = std::uint8_t(Lowest(b));
        }
        // Each removal takes one card of each pip.
        if (m.leftCount != m.rightCount) return false;
        m.owner.fill(-1);
        for (int l = 0; l < m.leftCount; ++l) {
            const std::size_t li = std::size_t(l);
            bool placed = false;
            for (int r = 0; r < m.rightCount && !placed; ++r) {
                if (m.owner[std::size_t(r)] >= 0) continue;
                m.asked[li] |= std::uint8_t(Bit(r));
                if (!MayPair(left, m.left[li], m.right[std::size_t(r)])) continue;
                m.may[li] |= std::uint8_t(Bit(r));
                m.owner[std::size_t(r)] = std::int8_t(l);
                placed = true;
            }
            std::uint32_t tried = 0;
            if (!placed && !Augment(left, m, l, tried)) return false;
        }
        return true;
    }

    bool Augment(const Left& left, Matching& m, int l, std::uint32_t& tried) const {
        const std::size_t li = std::size_t(l);
        for (int r = 0; r < m.rightCount; ++r) {
            if (tried >> r & 1) continue;
            if (!(m.asked[li] >> r & 1)) {
                m.asked[li] |= std::uint8_t(Bit(r));
                if (MayPair(left, m.left[li], m.right[std::size_t(r)])) m.may[li] |= std::uint8_t(Bit(r));
            }
            if (!(m.may[li] >> r & 1)) continue;
            tried |= Bit(r);
            if (m.owner[std::size_t(r)] < 0 || Augment(left, m, m.owner[std::size_t(r)], tried)) {
                m.owner[std::size_t(r)] = std::int8_t(l);
                return true;
            }
        }
        return false;
    }

    // `pips` names the pairs of pips whose cards are tested (by the lower pip of each): all at
    // the start, then those of the move that led here. A test left out only searches more,
    // and a pair of pips whose cards a move did not touch passed the test not long before;
    // testing every pair at every position costs more than the positions it saves.
    bool Search(PyramidState s, std::uint32_t pips, bool root = false) {
        const std::size_t lineBefore = line_.size();
        MakeForcedMoves(s);
        const std::uint32_t present = Present(s);
        if (present == 0 && !HandHasCard(s) && s.onWaste == 0) return true;
        if (stopped_ || !Visit(s) || !EveryCardCanPair(s, present, pips)) {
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
        TPip pip = step.step == Step::HandToWaste ? StockPip(std::size_t(next.turned - 1)) : PipOf(Card(step.b));
        if (partnerPip_[pip] < pip) pip = partnerPip_[pip];
        if (Search(next, Bit(pip))) return true;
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
    std::array<TPip, 64> partnerOf_{};       // by card bit: its partner pip, RANKS for a King
    std::array<std::uint64_t, 64> never_{};  // by card bit: the places it can never pair with
    std::array<std::uint64_t, PyramidPlaces> overAll_{};  // the places lying over each, through others too
    std::array<std::uint64_t, PyramidPlaces> underAll_{}; // the places each lies over, through others too
    std::array<TPip, RANKS> partnerPip_ = Unpaired();
    std::uint32_t lowerPips_ = 0; // the lower pip of each two that pair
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
