#include "cards/deck_of_cards.h"

// Turning the card before it goes on top leaves the old top alone when a full deck drops it.
void DeckOfCards::Add(TCard card) { PileOfCards::Add(TurnedFaceDown(card)); }
