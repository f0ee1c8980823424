// An accelerator table written as text, compiled into the platform's resource form.
//
//   accelerators "NAME"     the table's resource name; the first statement
//   KEY COMMAND             one shortcut: COMMAND is a command's name (CM_NEW) from the
//                           program's header of command ids, or its id in decimal; KEY is a
//                           key after any of "Ctrl+", "Shift+" and "Alt+": F1 to F12, A to Z,
//                           0 to 9, or Backspace, Tab, Return, Escape, Space, PageUp,
//                           PageDown, End, Home, Left, Up, Right, Down, Insert, Delete
//
// Blank lines and lines starting with `#` are ignored; keys ignore case. Each entry becomes an
// entry of the platform's resource form (platform/accelerator_entry.h).
#pragma once

#include <cstdint>
#include <map>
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

// The commands by name, as the header of command ids gives them.
using CommandIds = std::map<std::string, std::uint16_t>;
struct CommandIdsResult {
    CommandIds ids;
    std::string error; // empty on success
};
// Every line `inline constexpr std::uint16_t NAME = NUMBER;` of a header's text; the other
// lines are passed over. A name given twice, or a number out of range, is an error.
CommandIdsResult ReadCommandIds(const std::string& text, const std::string& origin);

struct AcceleratorResult {
    ResourceItem item;
    std::string error; // empty on success
};
// `origin` names the text in messages (its file).
AcceleratorResult CompileAccelerators(const std::string& text, const std::string& origin,
                                      const CommandIds& commands = {});

} // namespace rescomp
