/*
 * Maps an SDL key symbol to a virtual-key code, by arithmetic for runs of consecutive symbols and
 * by a table search for the rest.
 */
#include "platform/drivers/desktop/sdl_keys.h"

#include "platform/virtual_keys.h"

namespace platform {

namespace {

// Keys the program names that are not letters or digits; the rest of the virtual-key
// numbers follow the well-known values.
struct KeyPair {
    SDL_Keycode sdl;
    std::uint32_t vk;
};
// Several symbols may share a code: left and right Shift, Ctrl and Alt give the same one, so the
// side is lost.
constexpr KeyPair kNamedKeys[] = {
    {SDLK_BACKSPACE, VK_BACK},   {SDLK_TAB, VK_TAB},         {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN},  {SDLK_ESCAPE, VK_ESCAPE},   {SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, VK_PRIOR},     {SDLK_PAGEDOWN, VK_NEXT},   {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},        {SDLK_LEFT, VK_LEFT},       {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},      {SDLK_DOWN, VK_DOWN},       {SDLK_DELETE, VK_DELETE},
    {SDLK_INSERT, 0x2D},         {SDLK_LSHIFT, VK_SHIFT},    {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},    {SDLK_RCTRL, VK_CONTROL},   {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},        {SDLK_PAUSE, 0x13},         {SDLK_CAPSLOCK, 0x14},
    {SDLK_KP_PLUS, 0x6B},        {SDLK_KP_MINUS, 0x6D},      {SDLK_KP_MULTIPLY, 0x6A},
    {SDLK_KP_DIVIDE, 0x6F},      {SDLK_KP_PERIOD, 0x6E},
};

} // namespace

std::uint32_t VirtualKeyFromSdl(SDL_Keycode key) {
    // SDL's letter symbols are the lower-case ASCII codes, so SDLK_c becomes 'A' + 2, or 67.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<std::uint32_t>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<std::uint32_t>('0' + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return VK_F1 + static_cast<std::uint32_t>(key - SDLK_F1);
    // SDL places keypad 0 after keypad 9, so it falls outside this run and has its own test.
    // Keypad 3 gives 0x63.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 0x61 + static_cast<std::uint32_t>(key - SDLK_KP_1);
    if (key == SDLK_KP_0) return 0x60;
    for (const KeyPair& pair : kNamedKeys) {
        if (pair.sdl == key) return pair.vk;
    }
    // TranslateSdlEvent drops the key event on 0; typed characters still arrive through
    // SDL_TEXTINPUT.
    return 0;
}

} // namespace platform
