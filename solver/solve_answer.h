// What a search proves about a position: a win with its moves, a loss (the whole reachable
// space was searched) or nothing (a budget ran out first).
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class Verdict : std::uint8_t { Won, Lost, Undecided };

struct SearchBudget {
    double seconds = 10.0;                       // wall-clock time for the search
    std::size_t memoryBytes = std::size_t(1) << 30;  // the visited-state table and the stack
    const std::atomic<bool>* cancel = nullptr;  // set by another thread: stop at once, Undecided
};

// One move as the game's own piles see it: cards leave pile `from` (counted from the bottom,
// `fromIndex` is the 1-based index of the lowest card moved; 0 for "the top card") and go to
// pile `to`. Piles are numbered in the order the game registers them with the table (the order
// of TableState::piles); `to` equals `from` for a click on that pile (turn the hand, turn up a
// card, redeal). `text` is the move in words a player reads.
struct SolverMove {
    std::uint8_t from = 0;
    std::uint8_t fromIndex = 0;
    std::uint8_t to = 0;
    std::uint8_t kind = 0;    // game-specific: drag, click, pair with waste, ...
    std::string text;
};

struct SearchAnswer {
    Verdict verdict = Verdict::Undecided;
    std::vector<SolverMove> moves;   // the winning line, when Won
    // When Undecided: the move the search found likeliest to lead to a win (its first move
    // from the position that was not proved lost), or nothing. A guess, never a proof.
    std::vector<SolverMove> guess;
    std::uint64_t states = 0;        // distinct positions stored
    double seconds = 0;
    std::string note;                // e.g. "the redeal's shuffle is not foreseen"
};
