// One resource the compiler embeds: its type and key, by number or by name, and its bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rescomp {

struct ResourceItem {
    std::uint16_t type = 0;     // a numbered type, or 0 with typeName
    std::string typeName;       // e.g. "WAVE"
    std::uint16_t id = 0;       // a number, or 0 with name
    std::string name;
    std::vector<std::uint8_t> data;
    std::string origin;         // where it came from, for messages
};

} // namespace rescomp
