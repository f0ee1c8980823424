// Placeholder until the SDL2 desktop driver lands: no desktop is available.
#include "platform/drivers/driver.h"

namespace platform {

std::unique_ptr<Driver> MakeDesktopDriver() { return nullptr; }

} // namespace platform
