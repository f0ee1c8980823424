// The simplest reusable solitaire piles: a pile whose top card may be played, one that never
// takes a card from the player, one the game fills and empties by itself, and one whose top
// card the player can mark.
#pragma once

#include <cstdint>

#include "solitaire/solitaire_pile.h"

// None of these kinds has an owning game (Game answers none); a game that needs itself from
// inside such a pile keeps a reference of its own.
class TSelectPile : public SolPileBase {
public:
    TSelectPile(const char* name, std::uint16_t capacity, std::int16_t x, std::int16_t y,
                std::int16_t fanX, std::int16_t fanY);

    // Room left.
    bool CanAccept(TCard card) override;
};

class TActionPile : public TSelectPile {
public:
    using TSelectPile::TSelectPile;

    // Cards come here only through the game's own code.
    bool CanAccept(TCard card) override;
};

class TStaticPile : public TSelectPile {
public:
    // The name is optional.
    TStaticPile(const char* name, std::uint16_t capacity, std::int16_t x, std::int16_t y,
                std::int16_t fanX, std::int16_t fanY);

    // Explains the pile, as a right click does.
    void OnClick() override;
};

class TTagPile : public TActionPile {
public:
    TTagPile(const char* name, std::uint16_t capacity, std::int16_t x, std::int16_t y,
             std::int16_t fanX, std::int16_t fanY);

    // A new top card is not tagged.
    void OnCardAdded() override;
    // Turns a face-down top card up; otherwise tags or untags the top card.
    void OnClick() override;

    // The mark lives in the window's pixels only: a repaint shows the card plain while this
    // keeps its value.
    bool Tagged = false;

private:
    void InvertTopCard();
};
