// The desktop's displays and their work areas, as SDL reports them (on X11 the work area comes
// from the window manager's _NET_WORKAREA).
#include "platform/drivers/desktop/desktop_driver.h"

namespace platform {

namespace {

IntRect FromSdl(const SDL_Rect& r) { return IntRect{r.x, r.y, r.x + r.w, r.y + r.h}; }

} // namespace

std::vector<ScreenArea> DesktopDriver::Screens() {
    std::vector<ScreenArea> screens;
    const int count = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetNumVideoDisplays() : 0;
    for (int i = 0; i < count; ++i) {
        SDL_Rect bounds{}, usable{};
        if (SDL_GetDisplayBounds(i, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) continue;
        if (SDL_GetDisplayUsableBounds(i, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
            usable = bounds;
        screens.push_back(ScreenArea{FromSdl(bounds), FromSdl(usable)});
    }
    if (screens.empty()) {
        int width = 0, height = 0;
        ScreenSize(width, height);
        const IntRect whole{0, 0, width, height};
        screens.push_back(ScreenArea{whole, whole});
    }
    return screens;
}

} // namespace platform
