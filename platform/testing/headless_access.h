// The test interface's view of the headless driver in use (installing one if needed).
#pragma once

#include "platform/drivers/headless/headless_driver.h"

namespace platform::testing {

HeadlessDriver& Headless();
// Hooks the modal registry to the test interface's handlers (done by every reset).
void InstallModalHooks();
void ForgetModalHandlers();

} // namespace platform::testing
