// The building rules of the tableau and foundation piles, each said once as a function of the
// card offered and the card it would cover. The piles add what only they know (room, whether
// the top card is face up, a run in the air) and call these.
#pragma once

#include <cstdint>

#include "cards/card_value.h"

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
