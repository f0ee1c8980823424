// Saving what is shown as PNG files, reading window pixels, and the sounds played.
#include "platform/core/window.h"
#include "platform/core/window_target.h"
#include "platform/gdi/bitmaps.h"
#include "platform/testing.h"
#include "platform/testing/headless_access.h"

namespace platform::testing {

// Lets a test inspect results: copies of the recorded sounds, PNG files and single pixels. The
// screen calls present pending drawing first and then compose the whole screen, while the window
// calls read the top-level window's surface directly, without presenting. A child is located
// within that surface by SurfaceOrigin.
std::vector<PlayedSound> PlayedSounds() {
    std::vector<PlayedSound> out;
    for (const PlayedPcm& pcm : Headless().Sounds()) {
        out.push_back(PlayedSound{pcm.frames, pcm.rate, pcm.channels, pcm.durationMs, pcm.atTick});
    }
    return out;
}

void ClearPlayedSounds() { Headless().ClearSounds(); }

bool SaveScreenPng(const std::string& path) {
    PresentPending();
    return WritePng(path, Headless().ComposeScreen());
}

bool SaveWindowPng(HWND handle, const std::string& path) {
    Window* window = FindWindow(handle);
    if (!window) return false;
    Window* top = TopLevelOf(window);
    if (!top || !top->surface) return false;
    if (window == top) return WritePng(path, *top->surface);
    // A child's pixels are the part of its top-level surface it covers.
    const POINT origin = SurfaceOrigin(*window);
    // The clip keeps the copy loop inside the surface: a child at x 90 and 50 wide, on a surface
    // 100 wide, gives a picture 10 wide.
    const IntRect area = Intersect(IntRect{origin.x, origin.y, origin.x + window->width, origin.y + window->height},
                                   IntRect{0, 0, top->surface->width, top->surface->height});
    Surface part(area.Width(), area.Height());
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) part.Row(y)[x] = top->surface->Row(area.top + y)[area.left + x];
    }
    return WritePng(path, part);
}

COLORREF WindowPixel(HWND handle, int x, int y) {
    Window* window = FindWindow(handle);
    Window* top = window ? TopLevelOf(window) : nullptr;
    if (!top || !top->surface) return CLR_INVALID;
    const POINT origin = SurfaceOrigin(*window);
    const int sx = origin.x + x, sy = origin.y + y;
    // Both tests are needed: a point can lie within a child yet off the surface, or on the surface
    // yet beyond the child, where the pixel would belong to something else.
    if (x < 0 || y < 0 || x >= window->width || y >= window->height || !top->surface->Contains(sx, sy)) {
        return CLR_INVALID;
    }
    return ColorRefFromPixel(top->surface->Row(sy)[sx]);
}

} // namespace platform::testing

namespace platform::testing {

COLORREF ScreenPixel(int x, int y) {
    PresentPending();
    const Surface screen = Headless().ComposeScreen();
    if (!screen.Contains(x, y)) return CLR_INVALID;
    return ColorRefFromPixel(screen.Row(y)[x]);
}

} // namespace platform::testing
