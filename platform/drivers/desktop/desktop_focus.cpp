// Keeping the keyboard with our windows on a desktop without a window manager (a bare X
// server, as under Xvfb). SDL gives a window the keyboard when it is shown there, but when
// that window closes X leaves the keyboard with nobody, and no key reaches the program
// again until something gives it back; a window manager would give it to the owner, and to
// a window the player clicks. With a window manager these calls find the keyboard already
// where it belongs and do nothing.
#include "platform/drivers/desktop/desktop_driver.h"

namespace platform {

namespace {

bool IsShown(SDL_Window* window) {
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) &&
           !(SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED);
}

} // namespace

void DesktopDriver::PassKeyboardToOwner(NativeWindowId leaving) {
    SDL_Window* window = Find(leaving);
    if (!window || SDL_GetKeyboardFocus() != window) return;
    const auto owner = owners_.find(leaving);
    if (owner == owners_.end()) return;
    SDL_Window* heir = Find(owner->second);
    if (IsShown(heir)) SDL_SetWindowInputFocus(heir);
}

void DesktopDriver::TakeKeyboardForPress(NativeWindowId pressed) {
    SDL_Window* window = Find(pressed);
    if (!IsShown(window)) return;
    // A shown dialog the pressed window owns keeps the keyboard, as a modal one must.
    SDL_Window* taker = window;
    for (const auto& [id, owner] : owners_) {
        SDL_Window* owned = Find(id);
        if (owner == pressed && IsShown(owned) && !(SDL_GetWindowFlags(owned) & SDL_WINDOW_BORDERLESS)) {
            taker = owned;
        }
    }
    if (SDL_GetKeyboardFocus() != taker) SDL_SetWindowInputFocus(taker);
}

} // namespace platform
