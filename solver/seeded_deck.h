// The deck a seed gives the first deal of a game started with PELLIX_SEED: the program's own
// generator seeded with it, a pack filled in pack order and shuffled by the deck's own
// shuffle, as a new game does.
#pragma once

#include <cstdint>
#include <vector>

#include "cards/card_value.h"

// Bottom card first, face down. Restarts the program's generator (under a lock, so batches
// may ask from several threads).
std::vector<TCard> SeededDeck(std::uint64_t seed);
