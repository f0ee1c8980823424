/*
 * Restarts the random generator only when the whole of PELLIX_SEED parses as an unsigned 64-bit
 * number; an out-of-range value changes nothing.
 */
#include "games/fixed_seed.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "cards/random.h"

void SeedFromEnvironment() {
    const char* text = std::getenv("PELLIX_SEED");
    if (!text || !*text) return;
    std::uint64_t seed = 0;
    const char* end = text + std::strlen(text);
    const auto [last, error] = std::from_chars(text, end, seed);
    if (error != std::errc() || last != end) return;
    SeedRandom(seed);
}
