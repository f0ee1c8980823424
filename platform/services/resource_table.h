// The tables of embedded resources that FindResource searches. The resource compiler generates
// one table for the program; tests may register small tables of their own.
#pragma once

#include <cstddef>

#include "platform/types.h"

namespace platform {

struct EmbeddedResource {
    WORD type = 0;                 // RT_xxx, or 0 with typeName set (e.g. "WAVE")
    const char* typeName = nullptr;
    WORD id = 0;                   // the resource's number, or 0 with name set
    const char* name = nullptr;    // matched without regard to case
    const unsigned char* data = nullptr;
    std::size_t size = 0;
};

// Adds a table; entries must outlive the program (static data). Later tables are searched
// first, so a test's table can stand in for the program's.
void RegisterResources(const EmbeddedResource* entries, std::size_t count);
// Removes every registered table (tests).
void ClearRegisteredResources();

} // namespace platform
