// The tableau piles: the layout piles the player builds on. Their cards fan downwards, a click
// turns a face-down top card up, and they mark which face-up cards start a run that can be
// picked up as a whole. The five kinds below the base fix the building rule.
#pragma once

#include <cstdint>

#include "solitaire/solitaire_pile.h"

class GenericTableauPile : public SolPileBase {
public:
    // Index is the pile's number within its game (1-based), by which the game places it.
    GenericTableauPile(SolGame* game, std::int16_t index, std::uint16_t capacity, std::int16_t x,
                       std::int16_t y, std::int16_t fanX, std::int16_t fanY);

    // Room only: an empty pile takes any card.
    bool CanAccept(TCard card) override;
    void OnCardAdded() override;
    // A run that lands here marks its start like a card that arrives singly.
    void DropAt(std::int16_t x, std::int16_t y) override;
    // The card turned up in place starts a run.
    void TurnUpTopCard() override;
    // A face-down top card is turned up; a face-up one goes to a foundation that takes it.
    void OnClick() override;

    // Room within the capacity for the card, or the whole run, being carried.
    bool HasRoom();
    // The building rules look at a face-up top card only.
    bool OffersFaceUpTop() { return !IsEmpty() && TopCardFaceUp(); }

    // A King may be built on an Ace (the down-building kinds only).
    bool AroundTheCorner = false;
    std::int16_t Index;

private:
    // The run start of a tableau pile is its lowest face-up card: the one lying on a face-down
    // card or on the bottom of the pile. Positions first..top are marked by that rule.
    void MarkRunStarts(std::uint16_t first);
};

// One rank up or down, any suit.
class TTableauUorD : public GenericTableauPile {
public:
    TTableauUorD(std::int16_t index, std::uint16_t capacity, std::int16_t x, std::int16_t y,
                 std::int16_t fanX, std::int16_t fanY);
    bool CanAccept(TCard card) override;
};

// One rank up or down in the top card's suit.
class TTableauUDInSuit : public TTableauUorD {
public:
    TTableauUDInSuit(std::int16_t index, std::uint16_t capacity, std::int16_t x, std::int16_t y,
                     std::int16_t fanX, std::int16_t fanY);
    bool CanAccept(TCard card) override;
};

// One rank down, any suit.
class TTableauDn : public GenericTableauPile {
public:
    TTableauDn(std::int16_t index, std::uint16_t capacity, std::int16_t x, std::int16_t y,
               std::int16_t fanX, std::int16_t fanY);
    bool CanAccept(TCard card) override;
};

// One rank down in the other colour.
class TTableauAlt : public TTableauDn {
public:
    TTableauAlt(std::int16_t index, std::uint16_t capacity, std::int16_t x, std::int16_t y,
                std::int16_t fanX, std::int16_t fanY);
    bool CanAccept(TCard card) override;
};

// One rank down in the top card's suit.
class TTableauSuit : public TTableauDn {
public:
    TTableauSuit(std::int16_t index, std::uint16_t capacity, std::int16_t x, std::int16_t y,
                 std::int16_t fanX, std::int16_t fanY);
    bool CanAccept(TCard card) override;
};
