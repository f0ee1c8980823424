// An accelerator table written as text, compiled into the platform's resource form.
//
//   accelerators "NAME"     the table's resource name; the first statement
//   KEY COMMAND             one shortcut: COMMAND is the command id in decimal; KEY is a key
//                           after any of "Ctrl+", "Shift+" and "Alt+": F1 to F12, A to Z,
//                           0 to 9, or Backspace, Tab, Return, Escape, Space, PageUp,
//                           PageDown, End, Home, Left, Up, Right, Down, Insert, Delete
//
// Blank lines and lines starting with `#` are ignored; names and keys ignore case. Each
// entry becomes 8 bytes: the flags (FVIRTKEY with FSHIFT, FCONTROL, FALT; 0x80 on the last
// entry), the virtual key, the command and a zero, each a little-endian 16-bit word.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tools/rescomp/resource_item.h"

namespace rescomp {

inline constexpr std::uint16_t AcceleratorResourceType = 9;

// One KEY word read: its virtual key and the modifier flags.
struct ShortcutKey {
    std::uint8_t flags = 0;
    std::uint16_t virtualKey = 0;
};
std::optional<ShortcutKey> ParseShortcutKey(const std::string& word);

struct AcceleratorResult {
    ResourceItem item;
    std::string error; // empty on success
};
// `origin` names the text in messages (its file).
AcceleratorResult CompileAccelerators(const std::string& text, const std::string& origin);

} // namespace rescomp
