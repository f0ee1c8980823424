// What a stand-in for the solver answers in the tests that rig its answer: moves by the
// Standard game's piles, and answers with or without a line.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "solver/solve_answer.h"

// The Standard game's piles as it registers them.
inline constexpr std::uint8_t Column1 = 0;
inline constexpr std::uint8_t Column7 = 6;
inline constexpr std::uint8_t HandPile = 11;

inline SolverMove Move(std::uint8_t from, std::uint8_t fromIndex, std::uint8_t to) {
    SolverMove m;
    m.from = from;
    m.fromIndex = fromIndex;
    m.to = to;
    return m;
}

inline SearchAnswer Answer(Verdict verdict, std::vector<SolverMove> moves = {}) {
    SearchAnswer a;
    a.verdict = verdict;
    a.moves = std::move(moves);
    return a;
}
