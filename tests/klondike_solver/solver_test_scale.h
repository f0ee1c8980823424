// The sanitizer build is a debug build, where the search runs many times slower: its tests
// take fewer deals, so the whole suite keeps to its time.
#pragma once

#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool SanitizedBuild = true;
#else
inline constexpr bool SanitizedBuild = false;
#endif

// `deals` in the optimised build, a fifth of them under the sanitizers.
constexpr std::uint32_t DealsToTry(std::uint32_t deals) { return SanitizedBuild ? deals / 5 : deals; }
// At least `count` found among the optimised build's deals; one among the sanitizers' fewer.
constexpr std::uint32_t FewestFound(std::uint32_t count) { return SanitizedBuild ? (count ? 1 : 0) : count; }
