// Golf, searched exactly: every card known, the columns as stacks. A position is the height of
// each column, the waste's top card and how many cards the hand still holds; nothing else of
// the table can change what may follow.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "cards/card_value.h"
#include "solver/solve_answer.h"

struct GolfPosition {
    static constexpr int Columns = 7;
    // The piles in the order the game registers them: the columns 1..7, the hand, the waste.
    static constexpr std::uint8_t HandPile = 7;
    static constexpr std::uint8_t WastePile = 8;

    std::array<std::vector<TCard>, Columns> columns;  // bottom first
    std::vector<TCard> hand;                          // bottom first; the top card turns next
    std::vector<TCard> waste;                         // bottom first

    bool operator==(const GolfPosition&) const = default;

    // As the game deals a deck (bottom card first, as a new game's deck holds it): five rows
    // across the columns from the deck's top card, then one card to the waste.
    static GolfPosition FromDeck(const std::vector<TCard>& deck);
    // A running game's piles, each a list of cards bottom first in registration order (a
    // TableState's piles); nothing when they are not a Golf table.
    static std::optional<GolfPosition> FromPiles(const std::vector<std::vector<TCard>>& piles);
    template <class Table>
    static std::optional<GolfPosition> FromTable(const Table& table) {
        std::vector<std::vector<TCard>> piles;
        for (const auto& pile : table.piles) piles.push_back(pile.cards);
        return FromPiles(piles);
    }
};

enum GolfMoveKind : std::uint8_t {
    GolfColumnToWaste = 1, // drag the column's top card onto the waste
    GolfTurnHand = 2,      // click the hand: its top card goes onto the waste
};

SearchAnswer SolveGolf(const GolfPosition& position, const SearchBudget& budget);
