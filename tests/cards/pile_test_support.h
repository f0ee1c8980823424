// Building piles from literal card lists and reading them back, so each test states its
// cards once.
#pragma once

#include <initializer_list>
#include <vector>

#include "cards/pile_of_cards.h"

inline void PushAll(PileOfCards& pile, std::initializer_list<TCard> cards) {
    for (TCard card : cards) pile.PushCard(card);
}

// Bottom first.
inline std::vector<TCard> CardsOf(const PileOfCards& pile) {
    std::vector<TCard> cards;
    for (std::uint16_t i = 1; i <= pile.Count(); ++i) cards.push_back(pile.CardAt(i));
    return cards;
}

inline constexpr TCard FaceUp(TCard card) { return TurnedFaceUp(card); }
