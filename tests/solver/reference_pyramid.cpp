#include "reference_search.h"

#include <array>
#include <cstdint>
#include <unordered_set>

#include "rules/pyramid_rules.h"

namespace {

// Stacks of fixed room, so a table is copied whole for each move at little cost.
struct Stack {
    std::array<TCard, 24> cards{};
    int count = 0;
    bool empty() const { return count == 0; }
    TCard back() const { return cards[std::size_t(count - 1)]; }
    void pop_back() { --count; }
    void push_back(TCard card) { cards[std::size_t(count++)] = card; }
};

struct Table {
    std::array<TCard, 28> places{}; // NO_CARD once emptied
    Stack hand;                     // the top card last
    bool handTopUp = false;
    Stack waste;                    // the cards' numbers in the order the hand gave them, 0 first
    int discarded = 0;
};

// The hand's cards in the order they come off it: a waste card is kept as its number here.
thread_local std::array<TCard, 24> turnOrder;

TCard WasteTop(const Table& t) { return turnOrder[t.waste.back()]; }

// A place is covered while a card lies on one of the places over it: those of the next row
// that touch it and the middle one of the row after.
bool Covered(const Table& t, int place) {
    const int row = RowOfPlace(std::int16_t(place + 1));
    const int k = place + 1 - FirstPlaceOfRow(std::int16_t(row));
    std::vector<int> over;
    if (row < 7) {
        const int next = FirstPlaceOfRow(std::int16_t(row + 1)) + k;
        over.push_back(next - 1);
        over.push_back(next);
    }
    if (row < 6) over.push_back(FirstPlaceOfRow(std::int16_t(row + 2)) + k);
    for (int o : over) {
        if (t.places[std::size_t(o)] != NO_CARD) return true;
    }
    return false;
}

// The whole table in a number: which places still hold their card, how many cards the hand
// holds and whether its top is up, and which of the cards turned lie on the waste (they lie
// in the order they came).
std::uint64_t Picture(const Table& t) {
    std::uint64_t picture = 0;
    for (std::size_t i = 0; i < 28; ++i) picture |= std::uint64_t(t.places[i] != NO_CARD) << i;
    picture |= std::uint64_t(t.hand.count) << 28 | std::uint64_t(t.handTopUp) << 33;
    for (int i = 0; i < t.waste.count; ++i) picture |= std::uint64_t(1) << (34 + t.waste.cards[std::size_t(i)]);
    return picture;
}

bool Search(Table& t, std::unordered_set<std::uint64_t>& seen);

// Tries the table as it is after a move, then puts it back.
bool Then(Table& t, std::unordered_set<std::uint64_t>& seen, const Table& after) {
    Table before = t;
    t = after;
    const bool won = Search(t, seen);
    t = before;
    return won;
}

bool Search(Table& t, std::unordered_set<std::uint64_t>& seen) {
    if (t.discarded == PACK_SIZE) return true;
    if (!seen.insert(Picture(t)).second) return false;
    // A click on the hand: a face-down card turns up (a King then goes off by itself); a
    // face-up one goes onto the waste, and off with the waste's top card when they make 13.
    if (!t.hand.empty()) {
        Table a = t;
        if (!a.handTopUp) {
            a.handTopUp = true;
            if (GoesOffSingly(a.hand.back())) {
                a.hand.pop_back();
                a.handTopUp = false;
                ++a.discarded;
            }
        } else {
            const TCard card = a.hand.back();
            const TCard number = TCard(24 - a.hand.count);
            a.hand.pop_back();
            a.handTopUp = false;
            if (!a.waste.empty() && PairsToThirteen(card, WasteTop(a))) {
                a.waste.pop_back();
                a.discarded += 2;
            } else {
                a.waste.push_back(number);
            }
        }
        if (Then(t, seen, a)) return true;
    }
    // The cards that can be picked up: uncovered pyramid cards, the hand's face-up top card
    // and the waste's top card. Each is dropped on every pyramid card it pairs with, and a King
    // on the discard pile.
    for (int from = 0; from < 31; ++from) {
        TCard card = NO_CARD;
        if (from < 28) {
            if (t.places[std::size_t(from)] == NO_CARD || Covered(t, from)) continue;
            card = t.places[std::size_t(from)];
        } else if (from == 28) {
            if (t.hand.empty() || !t.handTopUp) continue;
            card = t.hand.back();
        } else if (from == 29) {
            if (t.waste.empty()) continue;
            card = WasteTop(t);
        } else {
            continue;
        }
        Table lifted = t;
        if (from < 28) {
            lifted.places[std::size_t(from)] = NO_CARD;
        } else if (from == 28) {
            lifted.hand.pop_back();
            lifted.handTopUp = false;
        } else {
            lifted.waste.pop_back();
        }
        if (GoesOffSingly(card)) {
            Table a = lifted;
            ++a.discarded;
            if (Then(t, seen, a)) return true;
            continue;
        }
        // While the card is carried its place is empty, so it may pair with a card only it
        // covered.
        for (int to = 0; to < 28; ++to) {
            const TCard target = lifted.places[std::size_t(to)];
            if (target == NO_CARD || Covered(lifted, to) || !PairsToThirteen(card, target)) continue;
            Table a = lifted;
            a.places[std::size_t(to)] = NO_CARD;
            a.discarded += 2;
            if (Then(t, seen, a)) return true;
        }
    }
    return false;
}

} // namespace

PlainAnswer PlainPyramidSearch(const std::vector<TCard>& deck) {
    Table t;
    std::size_t next = deck.size();
    for (TCard& place : t.places) place = deck[--next];
    for (std::size_t i = 0; i < next; ++i) t.hand.push_back(deck[i]);
    for (std::size_t k = 0; k < next; ++k) turnOrder[k] = deck[next - 1 - k];
    std::unordered_set<std::uint64_t> seen;
    return Search(t, seen) ? PlainAnswer::Won : PlainAnswer::Lost;
}
