// The pile kinds of the card module beside the plain pile.
#pragma once

#include "cards/pile_of_cards.h"

// Every card that enters a deck lies face down.
class DeckOfCards : public PileOfCards {
public:
    using PileOfCards::PileOfCards;
    void Add(TCard card) override;
};

// A player's hand; no behaviour of its own.
class THand : public PileOfCards {
public:
    using PileOfCards::PileOfCards;
};
