// The rules of Pyramid that do not need the table: which cards pair off, which go singly, and
// how the 28 places of the pyramid are numbered row by row.
#pragma once

#include <cstdint>

#include "cards/card_value.h"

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
