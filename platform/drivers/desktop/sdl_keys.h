// Turning SDL's key symbols into the virtual-key codes our messages carry.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace platform {

// The virtual-key code for a key (letters and digits as their upper-case ASCII code), or 0
// for keys the program has no name for.
std::uint32_t VirtualKeyFromSdl(SDL_Keycode key);

} // namespace platform
