// The steps the Klondike search takes, as the table sees them, and their translation into
// the player's moves on the game's own piles.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/klondike_solver.h"

enum class KlondikeStep : std::uint8_t {
    TurnUp,              // a: column; its face-down top card is turned up
    TurnHand,            // Klondike: the hand's face-down top card is turned up
    AceFlies,            // Klondike: the Ace just turned up (a: column, or 7 for the hand) goes up
    ColumnToFoundation,  // a: column
    ColumnToColumn,      // a: column, b: 0-based place of the lowest card moved, c: column
    TalonToFoundation,   // a: the card (TCard, face down)
    TalonToColumn,       // a: the card, c: column
    HandToWaste,         // Klondike
    FoundationToColumn,  // a: suit, c: column
};

struct KlondikeAction {
    KlondikeStep step;
    std::uint8_t a = 0;
    std::uint8_t b = 0;
    std::uint8_t c = 0;
};

inline constexpr std::uint8_t HandPlace = 7;

// Plays the steps on a copy of the position's piles and says each as the player's move. False
// when a step does not fit the piles (the search and its model disagree).
bool KlondikeMoves(const KlondikePosition& position, const std::vector<KlondikeAction>& steps,
                   std::vector<SolverMove>& moves);
