// The four suit symbols, built from circles and curves so that every size is drawn from the
// same outline.
#pragma once

#include "tools/cardart/coverage.h"
#include "tools/cardart/image.h"

namespace cardart {

enum class Suit { Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3 };

constexpr bool IsRed(Suit suit) { return suit == Suit::Diamonds || suit == Suit::Hearts; }
constexpr Colour SuitColour(Suit suit) { return IsRed(suit) ? kCardRed : kBlack; }

// The suit's outline filling its box, upright.
ShapeTest SuitShape(Suit suit);

// A white picture of w x h with the suit symbol drawn into it in its own colour.
Image DrawSuitSymbol(Suit suit, int w, int h);

} // namespace cardart
