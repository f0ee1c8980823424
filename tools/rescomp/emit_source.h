// Writes the C++ source that holds the resources' bytes and the table the program registers.
#pragma once

#include <string>
#include <vector>

#include "tools/rescomp/resource_item.h"

namespace rescomp {

struct EmitOptions {
    std::string function = "RegisterPellixResources"; // the registration function to define
    std::string header = "resources/pellix_resources.h"; // where it is declared
};

std::string EmitSource(const std::vector<ResourceItem>& items, const EmitOptions& options);

} // namespace rescomp
