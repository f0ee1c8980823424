// Showing every window at a whole-number scale on large screens, so that the artwork stays
// crisp: the program works at scale 1 throughout, and the desktop driver maps between its
// pixels and the screen's here.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/int_rect.h"
#include "platform/base/surface.h"
#include "platform/drivers/driver.h"

namespace platform {

// What the desktop says about its scale.
struct ScaleSources {
    const char* pellixScale = nullptr; // PELLIX_SCALE: the player's own choice
    const char* gdkScale = nullptr;    // GDK_SCALE
    const char* qtScaleFactor = nullptr; // QT_SCALE_FACTOR
    int xftDpi = 0;                    // Xft.dpi of the X resources, 0 when not set
    int screenWidth = 0, screenHeight = 0; // real pixels, 0 when not known
};

inline constexpr int kMaxDisplayScale = 8;

// The scale to show windows at (1 to kMaxDisplayScale): the first of PELLIX_SCALE,
// GDK_SCALE, QT_SCALE_FACTOR and Xft.dpi that holds a usable scale, lowered where the screen
// would hold less than 800 x 600 of the program's pixels. What was not used as asked (an
// unusable value, a scale lowered) is told in `notes`, a line each, when given.
int ChooseDisplayScale(const ScaleSources& sources, std::string* notes = nullptr);
// The same from the environment, with the X resources' Xft.dpi and the screen's size; the
// notes go to standard error.
int DisplayScaleFromEnvironment(int xftDpi, int screenWidth, int screenHeight);
// The Xft.dpi line of an X resource string ("Xft.dpi:\t192\n..."), 0 when it has none.
int XftDpiFromResources(const char* resources);

// Real pixels to the program's (rounding toward minus infinity, so a pointer just left of a
// window stays outside it) and back.
int ToProgram(int real, int scale);
int ToReal(int program, int scale);
// The frame around a window in the program's pixels: what covers any part of a pixel counts.
FrameExtents FrameToProgram(const FrameExtents& real, int scale);
// A driver event's positions and sizes in the program's pixels.
void EventToProgram(DriverEvent& event, int scale);

// Copies `area` of `source` (program pixels) into a 32-bit target of real pixels, each
// source pixel becoming a scale x scale block; the part of the area outside the target is
// left out. Answers the real rectangle written.
IntRect ScalePixels(const Surface& source, const IntRect& area, int scale, std::uint8_t* target,
                    int targetWidth, int targetHeight, int targetPitch);

} // namespace platform
