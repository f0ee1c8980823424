// The rules of Pyramid that do not need the table: which cards pair off, which go singly, and
// how the 28 places of the pyramid are numbered row by row.
#pragma once

#include <array>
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

// The places that lie over a place: the two below it in the next row and the middle one of
// the row after, whose top edge still reaches into its lower edge (the rows overlap by more
// than half a card). A place is covered while any of them holds a card. Bottom rows have
// fewer; 0 fills the rest.
constexpr std::array<std::int16_t, 3> PlacesCovering(std::int16_t place) {
    const std::int16_t row = RowOfPlace(place);
    const std::int16_t k = std::int16_t(place - FirstPlaceOfRow(row)); // from 0
    std::array<std::int16_t, 3> over{0, 0, 0};
    if (row + 1 <= PyramidRows) {
        over[0] = std::int16_t(FirstPlaceOfRow(std::int16_t(row + 1)) + k);
        over[1] = std::int16_t(over[0] + 1);
    }
    if (row + 2 <= PyramidRows) over[2] = std::int16_t(FirstPlaceOfRow(std::int16_t(row + 2)) + k + 1);
    return over;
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

// A place and the places over it.
struct CoverCase {
    std::int16_t place;
    std::array<std::int16_t, 3> over;
    bool expected = true;
};
inline constexpr CoverCase CoverCases[] = {
    {1, {2, 3, 5}},      {2, {4, 5, 8}},    {3, {5, 6, 9}},     {7, {11, 12, 17}},
    {15, {20, 21, 27}}, {16, {22, 23, 0}}, {21, {27, 28, 0}}, {22, {0, 0, 0}},
    {28, {0, 0, 0}},
};
static_assert(FirstWrongCase(CoverCases, [](const CoverCase& c) {
                  return PlacesCovering(c.place) == c.over;
              }) == NoWrongCase);

} // namespace rule_cases
