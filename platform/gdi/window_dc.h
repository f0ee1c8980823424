// Device contexts over windows, made by the drawing code for the window manager.
#pragma once

#include <optional>

#include "platform/base/window_draw_target.h"
#include "platform/types.h"

namespace platform {

// A context over the target's surface, with its origin and visible area; `extraClip`
// (surface coordinates, may be empty = none) narrows it further, as BeginPaint's update area.
HDC OpenWindowDC(HWND window, const WindowDrawTarget& target, const IntRect* extraClip);
// What a window context drew on: its top-level window and the surface area it touched (empty
// when it drew nothing).
struct DrawnArea {
    HWND topLevel;
    IntRect area;
};
// Releases a context made by OpenWindowDC and answers what it drew; nothing for any other
// context, which stays as it is.
std::optional<DrawnArea> CloseWindowDC(HDC dc);
// The surface a bitmap handle holds (for icons and the drivers), or null.
const Surface* BitmapSurface(HBITMAP bitmap);

} // namespace platform
