// The building rules of the tableau and foundation piles, each said once as a function of the
// card offered and the card it would cover. The piles add what only they know (room, whether
// the top card is face up, a run in the air) and call these.
#pragma once

#include <cstdint>

#include "cards/card_value.h"
#include "cards/rule_cases.h"

// ---- Ranks ----

// No wrap: an Ace has nothing below it.
constexpr bool IsOneRankBelow(TCard card, TCard top) { return PipOf(card) + 1 == PipOf(top); }
// No wrap either way: a King has nothing above it.
constexpr bool IsOneRankApart(TCard card, TCard top) {
    return PipOf(card) + 1 == PipOf(top) || PipOf(card) == PipOf(top) + 1;
}
// Around the corner: the King goes on the Ace.
constexpr bool IsKingOnAce(TCard card, TCard top) {
    return PipOf(card) == KING_PIP && PipOf(top) == ACE_PIP;
}

// ---- Suits and colours ----

constexpr bool IsSameSuit(TCard card, TCard top) { return SuitOf(card) == SuitOf(top); }
constexpr bool IsOtherColour(TCard card, TCard top) { return SuitColor(card) != SuitColor(top); }

// ---- Tableau building ----

// Down by one rank, or a King on an Ace when the pile builds around the corner.
constexpr bool BuildsDownOn(TCard card, TCard top, bool aroundTheCorner) {
    return IsOneRankBelow(card, top) || (aroundTheCorner && IsKingOnAce(card, top));
}
constexpr bool BuildsUpOrDownOn(TCard card, TCard top) { return IsOneRankApart(card, top); }

// ---- Foundation building ----

// The suit or colour condition of a foundation, against its top card.
enum fbmType : std::uint8_t {
    fbmNone = 0,     // any suit
    fbmInSuit = 1,   // the top card's suit
    fbmAltColor = 2, // the other colour than the top card's
};

constexpr bool MatchesBuildMode(fbmType mode, TCard card, TCard top) {
    switch (mode) {
    case fbmInSuit: return IsSameSuit(card, top);
    case fbmAltColor: return IsOtherColour(card, top);
    case fbmNone: break;
    }
    return true;
}

// The next card on a non-empty foundation. Built up, ranks step round from King to Ace; built
// down, one rank lower with no wrap.
constexpr bool BuildsOnFoundation(TCard card, TCard top, bool buildUp, std::int16_t rankStep,
                                  fbmType mode) {
    const bool rankFits = buildUp
                              ? PipOf(card) == NextPipBy(static_cast<std::uint16_t>(rankStep), PipOf(top))
                              : IsOneRankBelow(card, top);
    return rankFits && MatchesBuildMode(mode, card, top);
}

// ---- Cases ----

namespace rule_cases {

inline constexpr OntoCase OneRankBelowCases[] = {
    {MakeCard(Six, Spades), MakeCard(Seven, Hearts), true},
    {MakeCard(Ace, Clubs), MakeCard(Two, Clubs), true},
    {MakeCard(Eight, Spades), MakeCard(Seven, Hearts), false},
    {MakeCard(Seven, Spades), MakeCard(Seven, Hearts), false},
    {MakeCard(King, Spades), MakeCard(Ace, Hearts), false},
};
static_assert(FirstWrongCase(OneRankBelowCases, [](const OntoCase& c) {
                  return IsOneRankBelow(c.card, c.top);
              }) == NoWrongCase);

inline constexpr OntoCase OneRankApartCases[] = {
    {MakeCard(Four, Clubs), MakeCard(Five, Hearts), true},
    {MakeCard(Six, Spades), MakeCard(Five, Hearts), true},
    {MakeCard(Two, Spades), MakeCard(Ace, Hearts), true},
    {MakeCard(Queen, Spades), MakeCard(King, Hearts), true},
    {MakeCard(Five, Spades), MakeCard(Five, Hearts), false},
    {MakeCard(Seven, Spades), MakeCard(Five, Hearts), false},
    {MakeCard(King, Spades), MakeCard(Ace, Hearts), false},
    {MakeCard(Ace, Spades), MakeCard(King, Hearts), false},
};
static_assert(FirstWrongCase(OneRankApartCases, [](const OntoCase& c) {
                  return IsOneRankApart(c.card, c.top);
              }) == NoWrongCase);
static_assert(FirstWrongCase(OneRankApartCases, [](const OntoCase& c) {
                  return BuildsUpOrDownOn(c.card, c.top);
              }) == NoWrongCase);

inline constexpr OntoCase KingOnAceCases[] = {
    {MakeCard(King, Spades), MakeCard(Ace, Hearts), true},
    {MakeCard(Ace, Spades), MakeCard(King, Hearts), false},
    {MakeCard(Queen, Spades), MakeCard(Ace, Hearts), false},
    {MakeCard(King, Spades), MakeCard(Two, Hearts), false},
};
static_assert(FirstWrongCase(KingOnAceCases, [](const OntoCase& c) {
                  return IsKingOnAce(c.card, c.top);
              }) == NoWrongCase);

inline constexpr OntoCase SameSuitCases[] = {
    {MakeCard(Four, Hearts), MakeCard(Five, Hearts), true},
    {MakeCard(Nine, Clubs), MakeCard(Two, Clubs), true},
    {MakeCard(Four, Diamonds), MakeCard(Five, Hearts), false},
    {MakeCard(Four, Spades), MakeCard(Five, Clubs), false},
};
static_assert(FirstWrongCase(SameSuitCases, [](const OntoCase& c) {
                  return IsSameSuit(c.card, c.top);
              }) == NoWrongCase);

inline constexpr OntoCase OtherColourCases[] = {
    {MakeCard(Six, Spades), MakeCard(Seven, Hearts), true},
    {MakeCard(Six, Clubs), MakeCard(Seven, Diamonds), true},
    {MakeCard(Six, Hearts), MakeCard(Seven, Spades), true},
    {MakeCard(Six, Diamonds), MakeCard(Seven, Hearts), false},
    {MakeCard(Six, Clubs), MakeCard(Seven, Spades), false},
};
static_assert(FirstWrongCase(OtherColourCases, [](const OntoCase& c) {
                  return IsOtherColour(c.card, c.top);
              }) == NoWrongCase);

struct BuildDownCase {
    TCard card;
    TCard top;
    bool aroundTheCorner;
    bool expected;
};
inline constexpr BuildDownCase BuildDownCases[] = {
    {MakeCard(Four, Hearts), MakeCard(Five, Hearts), false, true},
    {MakeCard(Four, Hearts), MakeCard(Five, Hearts), true, true},
    {MakeCard(Six, Hearts), MakeCard(Five, Hearts), false, false},
    {MakeCard(King, Spades), MakeCard(Ace, Hearts), false, false},
    {MakeCard(King, Spades), MakeCard(Ace, Hearts), true, true},
    {MakeCard(Queen, Spades), MakeCard(Ace, Hearts), true, false},
};
static_assert(FirstWrongCase(BuildDownCases, [](const BuildDownCase& c) {
                  return BuildsDownOn(c.card, c.top, c.aroundTheCorner);
              }) == NoWrongCase);

struct BuildModeCase {
    fbmType mode;
    TCard card;
    TCard top;
    bool expected;
};
inline constexpr BuildModeCase BuildModeCases[] = {
    {fbmNone, MakeCard(Six, Hearts), MakeCard(Five, Hearts), true},
    {fbmNone, MakeCard(Six, Spades), MakeCard(Five, Hearts), true},
    {fbmInSuit, MakeCard(Six, Hearts), MakeCard(Five, Hearts), true},
    {fbmInSuit, MakeCard(Six, Diamonds), MakeCard(Five, Hearts), false},
    {fbmAltColor, MakeCard(Six, Spades), MakeCard(Five, Hearts), true},
    {fbmAltColor, MakeCard(Six, Diamonds), MakeCard(Five, Hearts), false},
};
static_assert(FirstWrongCase(BuildModeCases, [](const BuildModeCase& c) {
                  return MatchesBuildMode(c.mode, c.card, c.top);
              }) == NoWrongCase);

struct FoundationCase {
    TCard card;
    TCard top;
    bool buildUp;
    std::int16_t rankStep;
    fbmType mode;
    bool expected;
};
inline constexpr FoundationCase FoundationCases[] = {
    {MakeCard(Two, Hearts), MakeCard(Ace, Hearts), true, 1, fbmInSuit, true},
    {MakeCard(Two, Diamonds), MakeCard(Ace, Hearts), true, 1, fbmInSuit, false},
    {MakeCard(Three, Hearts), MakeCard(Ace, Hearts), true, 1, fbmInSuit, false},
    {MakeCard(Ace, Hearts), MakeCard(King, Hearts), true, 1, fbmInSuit, true},
    {MakeCard(Three, Spades), MakeCard(Ace, Hearts), true, 2, fbmNone, true},
    {MakeCard(Two, Spades), MakeCard(Ace, Hearts), true, 2, fbmNone, false},
    {MakeCard(Ace, Spades), MakeCard(Queen, Hearts), true, 2, fbmNone, true},
    {MakeCard(Six, Spades), MakeCard(Five, Hearts), true, 1, fbmAltColor, true},
    {MakeCard(Six, Hearts), MakeCard(Five, Hearts), true, 1, fbmAltColor, false},
    {MakeCard(Four, Clubs), MakeCard(Five, Hearts), false, 1, fbmNone, true},
    {MakeCard(Six, Clubs), MakeCard(Five, Hearts), false, 1, fbmNone, false},
    {MakeCard(King, Clubs), MakeCard(Ace, Clubs), false, 1, fbmInSuit, false},
    {MakeCard(Four, Hearts), MakeCard(Five, Hearts), false, 1, fbmInSuit, true},
    {MakeCard(Four, Diamonds), MakeCard(Five, Hearts), false, 1, fbmInSuit, false},
};
static_assert(FirstWrongCase(FoundationCases, [](const FoundationCase& c) {
                  return BuildsOnFoundation(c.card, c.top, c.buildUp, c.rankStep, c.mode);
              }) == NoWrongCase);

} // namespace rule_cases
