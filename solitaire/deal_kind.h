// The two kinds of deal, whose records never mix: the deals as they were shuffled, and those
// given only because the solver proved them winnable.
#pragma once

#include <cstdint>

enum class DealKind : std::uint8_t { Shuffled, Winnable };
