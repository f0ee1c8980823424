// Storage of the menu code's non-client hooks; empty until the menu code installs them.
#include "platform/core/nonclient.h"

namespace platform {

NonClientHooks& NonClient() {
    static NonClientHooks hooks;
    return hooks;
}

} // namespace platform
