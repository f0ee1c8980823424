// Rigged Pyramid deals: the card of each pyramid place and the hand from its top, turned into
// the deck order the deal takes its cards from.
#pragma once

#include <array>
#include <vector>

#include "cards/card_value.h"

// Shorthands: a face-down card, and the suits by letter.
constexpr TCard Card(TPip pip, TSuit suit) { return MakeCard(pip, suit); }
inline constexpr TSuit Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3;
inline constexpr TPip Jack = 10, Queen = 11, King = 12;
// Pips are one below the rank: Pip(7) is the seven.
constexpr TPip Pip(int rank) { return TPip(rank - 1); }

struct PyramidDeal {
    // places[i - 1] is place i, numbered row by row from the apex; NO_CARD is filled in.
    std::array<TCard, 28> places;
    // The hand from its top card (the next to turn up); filled up to 24 cards.
    std::vector<TCard> handTopFirst;

    PyramidDeal() { places.fill(NO_CARD); }
    TCard& Place(int place) { return places[std::size_t(place - 1)]; }
    // Gives the places and hand cards left open the unused cards of the pack in pack order,
    // Kings last, so they lie at the bottom of the hand.
    PyramidDeal& Filled();
    // Bottom card first, face down, as StackNextDeck takes it.
    std::vector<TCard> Deck() const;
};

// The places in the order the winnable deal clears them with the hand's cards.
extern const std::vector<int> ClearedByTheHand;
// A deal that plays out: King of Clubs at place 22 and of Diamonds at the apex; pairs inside
// the bottom row (23 on 24, 27 on 26) and 25 on the 18 above it; the hand turns up the King
// of Hearts, the 3 and 10 of Clubs (a pair on the waste), the King of Spades, then one
// partner for each place of ClearedByTheHand in turn.
PyramidDeal WinnableDeal();
