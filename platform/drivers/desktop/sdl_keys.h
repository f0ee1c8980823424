// Turning SDL's key symbols into the virtual-key codes our messages carry.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace platform {

// The virtual-key code for a key (letters and digits as their upper-case ASCII code), or 0
// for keys the program has no name for.
std::uint32_t VirtualKeyFromSdl(SDL_Keycode key);

// The character a key types that SDL does not report as text (Enter, Escape, Backspace,
// Tab), so dialogs see the same characters as on the platform we imitate; else 0.
std::uint32_t ControlCharacterFromSdl(SDL_Keycode key);

} // namespace platform
