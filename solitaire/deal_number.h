// Every deal has a number: the seed that gives its shuffle, the number the tool pellix-solve
// takes, so a player can name a deal, play it again or have it checked. The shuffle follows
// on from the deals before it, as it always has; its number is the seed that puts the
// generator where that shuffle starts, so a seed's first deal has the seed for its number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

inline constexpr std::uint64_t LastDealNumber = 0xFFFFFFFFFFFFFFFFull;

// The number of the deal about to be shuffled: the one chosen, if one was (and the generator
// restarted for it); otherwise the seed of the generator as it stands.
std::uint64_t NumberTheDeal();
// The next deal shuffled, whichever game makes it, is the deal of that number.
void ChooseNextDeal(std::uint64_t number);
// A deal was chosen and not yet shuffled: the next deal is that one and no other.
bool NextDealChosen();
// A deal number as the player typed it: digits only, within 0..LastDealNumber.
std::optional<std::uint64_t> ReadDealNumber(const std::string& text);
