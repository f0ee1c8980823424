// The foundations: the piles cards are played off to in sequence from a base card. The whole
// building rule is data (base pip, direction, step, suit or colour condition); the kinds below
// the base only preset it. A right click, or a click on a foundation that holds cards, says the
// rule in words.
#pragma once

#include <cstdint>
#include <string>

#include "piles/basic_piles.h"
#include "rules/building_rules.h"

class SolGame;

class GenericFndtnPile : public TStaticPile {
public:
    // Built up from the Ace by one rank, any suit; the kinds change what they need.
    GenericFndtnPile(std::int16_t index, std::uint16_t capacity, std::int16_t x, std::int16_t y);

    // Clicking an empty foundation does nothing.
    void OnEmptyClick() override;
    // Single cards only, by the building rule.
    bool CanAccept(TCard card) override;
    // Foundations are where AutoMove sends cards.
    bool IsFoundation() override;
    // Every card that arrives can change the score or end the game.
    void OnCardAdded() override;
    // The rule in words, ahead of the pile's own rules text, for as long as the dialog shows.
    void OnRightClick() override;

    // Fixes the only pip an empty foundation takes.
    void SetBase(TPip pip);
    // The game whose score this foundation's cards count: its own, else the one being played.
    SolGame* ScoringGame();

    // The foundation's number within its game (1-based), by which the game places it.
    std::int16_t Index;
    // Rank distance from one card to the next built on it.
    std::int16_t RankStep = 1;
    // The base card is not fixed yet.
    bool BaseOpen = false;
    TPip BasePip = ACE_PIP;
    bool BuildUp = true;
    fbmType BuildMode = fbmNone;
};

// The rule as the information dialog words it, e.g. "This pile is to be built up in suit from
// Ace to King."; for an open base, the sentences that say the first card will fix it.
std::string FoundationRuleText(const GenericFndtnPile& foundation);

// Up from the Ace, any suit, thirteen cards.
class TFoundUp : public GenericFndtnPile {
public:
    TFoundUp(std::int16_t index, std::int16_t x, std::int16_t y);
};

// Down from the King, any suit, thirteen cards.
class TFoundDn : public GenericFndtnPile {
public:
    TFoundDn(std::int16_t index, std::int16_t x, std::int16_t y);
};

class TFoundUpInSuit : public TFoundUp {
public:
    TFoundUpInSuit(std::int16_t index, std::int16_t x, std::int16_t y);
};

class TFoundUpAlt : public TFoundUp {
public:
    TFoundUpAlt(std::int16_t index, std::int16_t x, std::int16_t y);
};

class TFoundDnInSuit : public TFoundDn {
public:
    TFoundDnInSuit(std::int16_t index, std::int16_t x, std::int16_t y);
};

class TFoundDnAlt : public TFoundDn {
public:
    TFoundDnAlt(std::int16_t index, std::int16_t x, std::int16_t y);
};

// The standard foundation: up in suit from the Ace to the King.
class TFoundation : public TFoundUpInSuit {
public:
    using TFoundUpInSuit::TFoundUpInSuit;
};
