/*
 * Gives each mode its drawing style and frame limit; a value outside the enum gets the bitmap
 * preset.
 */
#include "framework/animation_setting.h"

AnimateEnv AnimatePreset(AnimateModeType mode) {
    switch (mode) {
    case AnimateOff:
        return {AnimateOff, true, 1};
    case AnimateOutline:
        return {AnimateOutline, false, 32};
    case AnimateBitmap:
        break;
    }
    return {AnimateBitmap, true, 16};
}

AnimateEnv AnimateSetting = AnimatePreset(AnimateBitmap);
