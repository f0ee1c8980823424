// The animation setting the card flights read.
#pragma once

#include <cstdint>

enum AnimateModeType : std::uint8_t { AnimateOff, AnimateOutline, AnimateBitmap };

struct AnimateEnv {
    AnimateModeType Mode;
    // True: the card image itself moves; false: an outline moves and the image lands last.
    bool UseBitmap;
    // The most frames one card move takes (twice that for an outline).
    std::int16_t Step;
};
static_assert(sizeof(AnimateEnv) == 4);

// The setting that goes with each mode.
AnimateEnv AnimatePreset(AnimateModeType mode);

// The program's one animation setting: bitmap mode, 16 steps. Nothing changes it and it is
// not stored.
extern AnimateEnv AnimateSetting;
