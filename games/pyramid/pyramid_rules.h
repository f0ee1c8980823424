// The rules of Pyramid that do not need the table: which cards pair off, which go singly, and
// how the 28 places of the pyramid are numbered row by row.
#pragma once

#include <cstdint>

#include "cards/card_value.h"
#include "cards/rule_cases.h"

// The pairing rule: two cards go off together when their ranks add up to 13 (Ace 1 .. Queen
// 12). Pips count from 0, so their pips add up to 11; a King (pip 12) pairs with nothing.
constexpr bool PairsToThirteen(TCard a, TCard b) { return PipOf(a) + PipOf(b) == 11; }

// Kings make 13 on their own and are discarded singly.
constexpr bool GoesOffSingly(TCard card) { return PipOf(card) == KING_PIP; }

// The pyramid: row r (1 at the apex .. 7 at the bottom) holds r places, numbered 1..28 row by
// row from the apex, left to right within a row.
inline constexpr std::int16_t PyramidRows = 7;
inline constexpr std::int16_t PyramidPlaces = PyramidRows * (PyramidRows + 1) / 2;

// 1, 2, 4, 7, 11, 16, 22 for rows 1..7.
constexpr std::int16_t FirstPlaceOfRow(std::int16_t row) {
    return std::int16_t(row * (row - 1) / 2 + 1);
}

constexpr std::int16_t RowOfPlace(std::int16_t place) {
    std::int16_t row = 1;
    while (FirstPlaceOfRow(std::int16_t(row + 1)) <= place) ++row;
    return row;
}

constexpr bool IsFirstPlaceOfRow(std::int16_t place) {
    return FirstPlaceOfRow(RowOfPlace(place)) == place;
}

// ---- Cases ----

namespace rule_cases {

struct PairCase {
    TCard a;
    TCard b;
    bool expected;
};
inline constexpr PairCase PairCases[] = {
    {MakeCard(Ace, Clubs), MakeCard(Queen, Hearts), true},
    {MakeCard(Queen, Hearts), MakeCard(Ace, Clubs), true},
    {MakeCard(Two, Spades), MakeCard(Jack, Spades), true},
    {MakeCard(Six, Diamonds), MakeCard(Seven, Clubs), true},
    {MakeCard(Five, Hearts), MakeCard(Eight, Clubs), true},
    {MakeCard(Five, Hearts), MakeCard(Seven, Clubs), false},
    {MakeCard(Six, Hearts), MakeCard(Six, Clubs), false},
    {MakeCard(King, Hearts), MakeCard(Ace, Clubs), false},
    {MakeCard(King, Hearts), MakeCard(King, Clubs), false},
};
static_assert(FirstWrongCase(PairCases, [](const PairCase& c) {
                  return PairsToThirteen(c.a, c.b);
              }) == NoWrongCase);

struct SinglyCase {
    TCard card;
    bool expected;
};
inline constexpr SinglyCase SinglyCases[] = {
    {MakeCard(King, Spades), true},
    {MakeCard(King, Hearts), true},
    {MakeCard(Queen, Spades), false},
    {MakeCard(Ace, Spades), false},
};
static_assert(FirstWrongCase(SinglyCases, [](const SinglyCase& c) {
                  return GoesOffSingly(c.card);
              }) == NoWrongCase);

static_assert(PyramidPlaces == 28);

// A place, its row, and whether it starts the row.
struct PlaceCase {
    std::int16_t place;
    std::int16_t row;
    bool firstOfRow;
    bool expected = true;
};
inline constexpr PlaceCase PlaceCases[] = {
    {1, 1, true},  {2, 2, true},   {3, 2, false}, {4, 3, true},   {6, 3, false}, {7, 4, true},
    {11, 5, true}, {15, 5, false}, {16, 6, true}, {21, 6, false}, {22, 7, true}, {28, 7, false},
};
static_assert(FirstWrongCase(PlaceCases, [](const PlaceCase& c) {
                  return RowOfPlace(c.place) == c.row &&
                         IsFirstPlaceOfRow(c.place) == c.firstOfRow &&
                         (!c.firstOfRow || FirstPlaceOfRow(c.row) == c.place);
              }) == NoWrongCase);

} // namespace rule_cases
