// Pyramid, searched exactly: every card known, no redeal, won with all 52 cards discarded. A
// position is the set of emptied pyramid places, how far the hand has been turned and which of
// the turned cards still lie on the waste (the waste keeps their order).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "cards/card_value.h"
#include "rules/pyramid_rules.h"
#include "solver/solve_answer.h"

struct PyramidPosition {
    // The piles in the order the game registers them: places 1..28, hand, waste, discard.
    static constexpr std::uint8_t HandPile = PyramidPlaces;
    static constexpr std::uint8_t WastePile = PyramidPlaces + 1;
    static constexpr std::uint8_t DiscardPile = PyramidPlaces + 2;
    // The hand and the waste together never hold more than the 24 cards the deal leaves.
    static constexpr std::size_t MaxStock = 24;

    std::array<TCard, PyramidPlaces> places{}; // place 1 first; NO_CARD for an emptied place
    std::vector<TCard> hand;                   // bottom first
    bool handTopFaceUp = false;                // turned up already, as the game shows it
    std::vector<TCard> waste;                  // bottom first

    bool operator==(const PyramidPosition&) const = default;

    // As the game deals a deck (bottom card first): the places 1..28 from the deck's top card.
    static PyramidPosition FromDeck(const std::vector<TCard>& deck);
    // A running game's piles, bottom first in registration order (a TableState's piles);
    // nothing when they are not a Pyramid table at rest.
    static std::optional<PyramidPosition> FromPiles(const std::vector<std::vector<TCard>>& piles);
    template <class Table>
    static std::optional<PyramidPosition> FromTable(const Table& table) {
        std::vector<std::vector<TCard>> piles;
        for (const auto& pile : table.piles) piles.push_back(pile.cards);
        return FromPiles(piles);
    }
};

enum PyramidMoveKind : std::uint8_t {
    PyramidPair = 1,       // drag the top card of `from` onto the card of place `to`
    PyramidKingOff = 2,    // drag a King onto the discard pile
    PyramidTurnUp = 3,     // click the hand's face-down top card (a King goes off by itself)
    PyramidHandToWaste = 4 // drag the hand's face-up top card onto the waste
};

SearchAnswer SolvePyramid(const PyramidPosition& position, const SearchBudget& budget);
