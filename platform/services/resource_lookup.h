// Finding an entry among the registered resource tables, shared by the kernel's resource calls
// and user32's loaders.
#pragma once

#include "platform/services/resource_table.h"

namespace platform {

// The entry with this name (or number) and type, searching the latest table first; names and
// type names match without regard to case. Null when there is none.
const EmbeddedResource* FindEmbeddedResource(ResName name, ResName type);

} // namespace platform
