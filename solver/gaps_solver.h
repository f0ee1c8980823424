// Gaps, searched exactly on the layout as it lies: the deal until it blocks, with no redeal
// (the redeal's shuffle cannot be known in advance). A position is the card of every cell.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "cards/card_value.h"
#include "rules/gaps_rules.h"
#include "solver/solve_answer.h"

struct GapsPosition {
    std::array<TCard, GapsCells> cells{}; // cell 1 first; NO_CARD for a gap
    // Redeals still allowed (the game's own count): 1 on the first layout, 0 after the redeal.
    std::int16_t redealsLeft = 1;

    bool operator==(const GapsPosition&) const = default;

    // As the game deals a deck (bottom card first): card i into cell i, then the Aces out.
    static GapsPosition FromDeck(const std::vector<TCard>& deck);
    // A running game's cells, bottom first in registration order (a TableState's piles), and
    // the game's own play state (its redeals left); nothing when they are not a Gaps table.
    static std::optional<GapsPosition> FromPiles(const std::vector<std::vector<TCard>>& piles,
                                                 std::int16_t redealsLeft);
    template <class Table>
    static std::optional<GapsPosition> FromTable(const Table& table) {
        std::vector<std::vector<TCard>> piles;
        for (const auto& pile : table.piles) piles.push_back(pile.cards);
        return FromPiles(piles, table.game);
    }
};

enum GapsMoveKind : std::uint8_t {
    GapsCardIntoGap = 1, // drag the card of cell `from` into the gap `to`
};

// Won: the rows can be completed from here without a redeal. Lost: they cannot; on the first
// layout the note says that the redeal the game then makes is not foreseen.
SearchAnswer SolveGaps(const GapsPosition& position, const SearchBudget& budget);
