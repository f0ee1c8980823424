// The card module: card values, card sets, piles, decks and the random generator.
#pragma once

#include "cards/card_module.h"
#include "cards/card_set.h"
#include "cards/card_value.h"
#include "cards/deck_of_cards.h"
#include "cards/pack_of_cards.h"
#include "cards/pile_of_cards.h"
#include "cards/random.h"
