// The rule of Golf that does not need the table: which card may go onto the waste.
#pragma once

#include "cards/card_value.h"
#include "cards/rule_cases.h"
#include "rules/building_rules.h"

// One rank up or down in any suit, without wrapping (an Ace and a King are no neighbours),
// and nothing at all on a King: not even a Queen, which is one rank apart.
constexpr bool PlaysOnGolfWaste(TCard card, TCard top) {
    return PipOf(top) != KING_PIP && IsOneRankApart(card, top);
}

// ---- Cases ----

namespace rule_cases {

inline constexpr OntoCase GolfWasteCases[] = {
    {MakeCard(Six, Hearts), MakeCard(Seven, Spades), true},
    {MakeCard(Eight, Clubs), MakeCard(Seven, Spades), true},
    {MakeCard(Eight, Spades), MakeCard(Seven, Spades), true},
    {MakeCard(Seven, Hearts), MakeCard(Seven, Spades), false},
    {MakeCard(Five, Hearts), MakeCard(Seven, Spades), false},
    {MakeCard(Queen, Hearts), MakeCard(King, Spades), false},
    {MakeCard(Ace, Hearts), MakeCard(King, Spades), false},
    {MakeCard(Two, Diamonds), MakeCard(Ace, Spades), true},
    {MakeCard(King, Diamonds), MakeCard(Ace, Spades), false},
    {MakeCard(King, Diamonds), MakeCard(Queen, Spades), true},
    {MakeCard(Jack, Diamonds), MakeCard(Queen, Spades), true},
};
static_assert(FirstWrongCase(GolfWasteCases, [](const OntoCase& c) {
                  return PlaysOnGolfWaste(c.card, c.top);
              }) == NoWrongCase);

} // namespace rule_cases
