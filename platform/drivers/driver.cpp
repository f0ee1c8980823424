// The driver in use, chosen at first use from PELLIX_DRIVER.
#include "platform/drivers/driver.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

// One static slot owns the process's driver: CurrentDriver fills it when it is empty, and
// InstallDriver overwrites it, so a driver installed first keeps the environment from being read.
std::unique_ptr<Driver>& Installed() {
    static std::unique_ptr<Driver> driver;
    return driver;
}

std::unique_ptr<Driver> ChooseDriver() {
    const char* asked = std::getenv("PELLIX_DRIVER");
    if (asked && std::string_view(asked) == "headless") {
        std::unique_ptr<Driver> headless = MakeHeadlessDriver();
        headless->Start();
        return headless;
    }
    // Any value but "headless" lands here, as does none; a null driver and a failed Start both end
    // the process.
    std::unique_ptr<Driver> desktop = MakeDesktopDriver();
    if (!desktop || !desktop->Start()) {
        std::fputs("pellix: cannot open a window: no display available\n", stderr);
        std::exit(1);
    }
    return desktop;
}

} // namespace

Driver& CurrentDriver() {
    std::unique_ptr<Driver>& driver = Installed();
    if (!driver) driver = ChooseDriver();
    return *driver;
}

void InstallDriver(std::unique_ptr<Driver> driver) { Installed() = std::move(driver); }

} // namespace platform
