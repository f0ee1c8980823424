// The deck a seed gives: the program's generator seeded as PELLIX_SEED seeds it, then the
// game's own fill and shuffle, so it is the deck of the first deal under that seed.
#pragma once

#include <cstdint>
#include <vector>

#include "cards/card_value.h"

// Bottom card first, all face down. Reseeds the program's one generator (under a lock, so
// threads may ask at once); a running game's later deals therefore follow from the seed too.
std::vector<TCard> SeededDeck(std::uint64_t seed, std::uint16_t cards = PACK_SIZE);
