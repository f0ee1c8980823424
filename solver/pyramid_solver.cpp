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

class PyramidSearch {
public:
    PyramidSearch(const PyramidPosition& position, const SearchBudget& budget)
        : position_(position), limits_(budget), visited_(budget.memoryBytes) {
        for (std::int16_t place = 1; place <= PyramidPlaces; ++place) {
            std::uint32_t mask = 0;
            for (std::int16_t over : PlacesCovering(place)) {
                if (over != 0) mask |= std::uint32_t(1) << (over - 1);
            }
            covers_[std::size_t(place - 1)] = mask;
        }
        // The places deep under each place: over it, but not directly.
        std::array<std::uint32_t, PyramidPlaces> under{};
        for (int i = PyramidPlaces - 1; i >= 0; --i) {
            std::uint32_t all = covers_[std::size_t(i)];
            for (std::uint32_t c = covers_[std::size_t(i)]; c; c &= c - 1) all |= under[std::size_t(__builtin_ctz(c))] | covers_[std::size_t(__builtin_ctz(c))];
            under[std::size_t(i)] = all;
        }
        for (std::size_t i = 0; i < PyramidPlaces; ++i) {
            const std::uint32_t deep = under[i] & ~covers_[i];
            nevers_[i] |= deep;
            for (std::uint32_t d = deep; d; d &= d - 1) nevers_[std::size_t(__builtin_ctz(d))] |= std::uint32_t(1) << i;
        }
        // The stock as one row: the waste bottom to top, then the hand top to bottom.
        stock_ = position.waste;
        stock_.insert(stock_.end(), position.hand.rbegin(), position.hand.rend());
    }

    SearchAnswer Run() {
        PyramidState start;
        for (std::size_t i = 0; i < PyramidPlaces; ++i) {
            if (position_.places[i] == NO_CARD) start.removed |= std::uint32_t(1) << i;
        }
        start.turned = std::uint8_t(position_.waste.size());
        start.onWaste = (std::uint32_t(1) << start.turned) - 1;
        SearchAnswer answer;
        const bool won = Search(start);
        answer.states = visited_.Size();
        answer.seconds = limits_.Seconds();
        if (won) {
            answer.verdict = Verdict::Won;
            answer.moves = PlayerMoves();
        } else {
            answer.verdict = stopped_ ? Verdict::Undecided : Verdict::Lost;
        }
        return answer;
    }

private:
    TCard Card(std::size_t place) const { return position_.places[place]; }
    bool Present(const PyramidState& s, std::size_t place) const { return !(s.removed >> place & 1u); }
    // Uncovered: every place that lies over it is empty.
    bool Uncovered(const PyramidState& s, std::size_t place) const {
        return (covers_[place] & ~s.removed) == 0;
    }
    // Covered by that one place alone: that card, once lifted, leaves it free to pair with.
    bool CoveredOnlyBy(const PyramidState& s, std::size_t place, std::size_t by) const {
        return (covers_[place] & ~s.removed) == std::uint32_t(1) << by;
    }
    bool HandHasCard(const PyramidState& s) const { return s.turned < stock_.size(); }
    int WasteTop(const PyramidState& s) const {
        if (s.onWaste == 0) return -1;
        return 31 - __builtin_clz(s.onWaste);
    }

    // Moves that can wait for nothing are made at once. An uncovered King on the pyramid goes
    // off: it pairs with nothing, nothing ever covers it again, and its going only uncovers
    // places, so any winning line stays a winning line with that King taken off first. A King
    // at the top of the hand goes off the moment it is turned up, and turning it up first is
    // the same: nothing under it can be reached before, and nothing else changes.
    void MakeForcedMoves(PyramidState& s) {
        bool again = true;
        while (again) {
            again = false;
            for (std::size_t i = 0; i < PyramidPlaces; ++i) {
                if (Present(s, i) && GoesOffSingly(Card(i)) && Uncovered(s, i)) {
                    s.removed |= std::uint32_t(1) << i;
                    line_.push_back({Step::PlaceKing, std::uint8_t(i), 0});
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
                s.onWaste &= ~(std::uint32_t(1) << top);
                line_.push_back({Step::WasteKing, 0, 0});
                again = true;
            }
        }
    }

    // A waste card leaves only from the top, with a partner from the pyramid or one turned
    // onto it from the hand. When every partner it has left lies under it on the waste, none
    // can ever reach it: the position cannot be won.
    bool HasBuriedCard(const PyramidState& s) const {
        std::array<std::uint8_t, RANKS> left{}, under{};
        for (std::size_t i = 0; i < PyramidPlaces; ++i) {
            if (Present(s, i)) ++left[PipOf(Card(i))];
        }
        for (std::size_t k = s.turned; k < stock_.size(); ++k) ++left[PipOf(stock_[k])];
        for (std::uint32_t w = s.onWaste; w; w &= w - 1) ++left[PipOf(stock_[std::size_t(__builtin_ctz(w))])];
        for (std::uint32_t w = s.onWaste; w; w &= w - 1) {
            const TPip pip = PipOf(stock_[std::size_t(__builtin_ctz(w))]);
            if (pip != KING_PIP && under[std::size_t(11 - pip)] == left[std::size_t(11 - pip)]) return true;
            ++under[pip];
        }
        return false;
    }

    // A pyramid card can never meet a partner that lies deep over it (over a card over it): to
    // be free to pair it needs the cards directly over it gone, or all but its partner; each of
    // those needs what lies over it gone first, down to that partner, which can only go before
    // or go with one of them. So when every partner left lies deep over or deep under a
    // pyramid card, that card never goes, and the position cannot be won.
    bool HasLonelyPlace(const PyramidState& s) const {
        std::array<std::uint32_t, RANKS> placesOf{};
        std::array<bool, RANKS> elsewhere{};
        for (std::size_t i = 0; i < PyramidPlaces; ++i) {
            if (Present(s, i)) placesOf[PipOf(Card(i))] |= std::uint32_t(1) << i;
        }
        for (std::size_t k = s.turned; k < stock_.size(); ++k) elsewhere[PipOf(stock_[k])] = true;
        for (std::uint32_t w = s.onWaste; w; w &= w - 1) elsewhere[PipOf(stock_[std::size_t(__builtin_ctz(w))])] = true;
        for (std::size_t i = 0; i < PyramidPlaces; ++i) {
            if (!Present(s, i) || GoesOffSingly(Card(i))) continue;
            const std::size_t partner = std::size_t(11 - PipOf(Card(i)));
            if (!elsewhere[partner] && (placesOf[partner] & ~nevers_[i]) == 0) return true;
        }
        return false;
    }

    bool Search(PyramidState s) {
        const std::size_t lineBefore = line_.size();
        MakeForcedMoves(s);
        if (s.removed == AllPlaces && !HandHasCard(s) && s.onWaste == 0) return true;
        if (stopped_ || HasBuriedCard(s) || HasLonelyPlace(s) || !Visit(s)) {
            line_.resize(lineBefore);
            return false;
        }
        const int wasteTop = WasteTop(s);
        const TCard waste = wasteTop >= 0 ? stock_[std::size_t(wasteTop)] : NO_CARD;
        const TCard hand = HandHasCard(s) ? stock_[s.turned] : NO_CARD;
        for (std::size_t i = 0; i < PyramidPlaces; ++i) {
            if (!Present(s, i) || !Uncovered(s, i)) continue;
            // Two pyramid cards: both uncovered, or one covered by the other alone.
            for (std::size_t j = 0; j < PyramidPlaces; ++j) {
                if (j == i || !Present(s, j) || !PairsToThirteen(Card(i), Card(j))) continue;
                const bool free = Uncovered(s, j);
                if (free && j < i) continue; // the same pair, met from the other side
                if (!free && !CoveredOnlyBy(s, j, i)) continue;
                if (Try(s, Without(Without(s, i), j), {Step::PairPlaces, std::uint8_t(i), std::uint8_t(j)}))
                    return true;
            }
            if (hand != NO_CARD && PairsToThirteen(hand, Card(i))) {
                PyramidState next = Without(s, i);
                ++next.turned;
                if (Try(s, next, {Step::PairHand, 0, std::uint8_t(i)})) return true;
            }
            if (waste != NO_CARD && PairsToThirteen(waste, Card(i))) {
                PyramidState next = Without(s, i);
                next.onWaste &= ~(std::uint32_t(1) << wasteTop);
                if (Try(s, next, {Step::PairWaste, 0, std::uint8_t(i)})) return true;
            }
        }
        if (hand != NO_CARD) {
            // Onto the waste; a card that makes 13 with the waste's top card takes it off with it.
            PyramidState next = s;
            if (waste != NO_CARD && PairsToThirteen(hand, waste)) {
                next.onWaste &= ~(std::uint32_t(1) << wasteTop);
            } else {
                next.onWaste |= std::uint32_t(1) << s.turned;
            }
            ++next.turned;
            if (Try(s, next, {Step::HandToWaste, 0, 0})) return true;
        }
        line_.resize(lineBefore);
        return false;
    }

    static PyramidState Without(PyramidState s, std::size_t place) {
        s.removed |= std::uint32_t(1) << place;
        return s;
    }

    bool Try(const PyramidState&, const PyramidState& next, LineStep step) {
        line_.push_back(step);
        if (Search(next)) return true;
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
    std::vector<SolverMove> PlayerMoves() const {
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
        for (const LineStep& step : line_) {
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
    std::vector<TCard> stock_;
    std::vector<LineStep> line_;
    bool stopped_ = false;
};

} // namespace

SearchAnswer SolvePyramid(const PyramidPosition& position, const SearchBudget& budget) {
    return PyramidSearch(position, budget).Run();
}
