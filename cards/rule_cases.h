// The compile-time tables of cases that sit beside the pure rules. Each rule header lists
// cards its rule must take and cards it must refuse, and checks them with
//     static_assert(FirstWrongCase(cases, rule) == NoWrongCase);
// so a wrong rule does not build, and the compiler's note names the first wrong row.
#pragma once

#include <cstddef>

#include "cards/card_value.h"

namespace rule_cases {

// Ranks and suits by name, for tables that read as cards.
enum : TPip { Ace, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King };
enum : TSuit { Clubs, Diamonds, Hearts, Spades };

inline constexpr int NoWrongCase = -1;

// The index of the first case for which `rule` does not answer the case's `expected`.
template <class Case, std::size_t N, class Rule>
constexpr int FirstWrongCase(const Case (&cases)[N], Rule rule) {
    for (std::size_t i = 0; i < N; ++i) {
        if (rule(cases[i]) != cases[i].expected) return int(i);
    }
    return NoWrongCase;
}

// A card offered onto a top card, and whether the rule takes it.
struct OntoCase {
    TCard card;
    TCard top;
    bool expected;
};

} // namespace rule_cases
