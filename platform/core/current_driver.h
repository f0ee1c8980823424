// The driver the window manager and everything above it use.
#pragma once

#include <memory>

#include "platform/drivers/driver.h"

namespace platform {

// The driver in use: chosen at first use from PELLIX_DRIVER ("headless" or "desktop", the
// default). Never null after a successful start.
Driver& CurrentDriver();
// Replaces the driver (tests); takes ownership.
void InstallDriver(std::unique_ptr<Driver> driver);

} // namespace platform
