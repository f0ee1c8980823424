// The two card sounds, synthesised from filtered noise so that no recording is needed. The
// same seed gives the same bytes on every machine.
#pragma once

#include "tools/soundgen/wave_file.h"

namespace soundgen {

constexpr std::uint32_t kFlickRate = 22050;
constexpr std::size_t kFlickLength = 2245;
constexpr std::uint32_t kShuffleRate = 11025;
constexpr std::size_t kShuffleLength = 10017;

// A single card snapping down: a noise burst with a fast attack and a quick decay.
MonoSound SynthesiseCardFlick();
// A riffle: clicks of cards falling off the thumbs, coming faster towards the end.
MonoSound SynthesiseDeckShuffle();

} // namespace soundgen
