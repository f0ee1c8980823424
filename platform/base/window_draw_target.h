// What the window manager tells the drawing code about a window: where its pixels live in its
// top-level window's surface and which parts of it are visible.
#pragma once

#include <vector>

#include "platform/base/int_rect.h"
#include "platform/base/surface.h"
#include "platform/types.h"

namespace platform {

struct WindowDrawTarget {
    Surface* surface = nullptr;    // the top-level window's surface
    HWND topLevel;                 // whose surface it is
    int originX = 0, originY = 0;  // surface position of the client (or window) top-left
    std::vector<IntRect> visible;  // surface rectangles that may be drawn, non-overlapping
};

} // namespace platform
