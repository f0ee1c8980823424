// What a game's state is, as undo sees it: each pile's cards with their faces and the few
// fields of the pile and of the game that play changes. Taken whole before and after each of
// the player's moves; putting one back puts the table back exactly.
#pragma once

#include <cstdint>
#include <vector>

#include "cards/card_value.h"
#include "table/table_forward.h"

struct PileState {
    // Bottom first, faces and holes as they lie.
    std::vector<TCard> cards;
    // The positions from which cards may be picked up together.
    std::vector<std::uint8_t> runStarts;
    // The ring of an empty pile shows.
    bool markerLit = false;
    // The pile kind's own play state (a hand's redeals left).
    std::int16_t own = 0;

    bool operator==(const PileState&) const = default;
};

struct TableState {
    // In the order the piles were registered with the table.
    std::vector<PileState> piles;
    // The game's own play state (the redeals left in a Gaps deal).
    std::int16_t game = 0;

    bool operator==(const TableState&) const = default;
};

PileState SavePile(GenPileOfCards& pile);
// Puts the pile back as it was and repaints whatever it covered then or covers now.
void RestorePile(GenPileOfCards& pile, const PileState& state);
// The piles' part of the table, in the order given (the game's, SolGame::Piles), the game's
// field left 0.
TableState SaveTablePiles(const std::vector<GenPileOfCards*>& piles);
