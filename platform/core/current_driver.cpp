// The driver in use, chosen at first use from PELLIX_DRIVER. The window manager stands on both
// the drivers and the text, so it is here that a desktop start is given the text's slow work:
// the faces the first text needs are found while the display opens, from what an earlier run
// kept, or else by fontconfig starting meanwhile on a thread of its own.
#include "platform/core/current_driver.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/text/face_choice_store.h"

namespace platform {

namespace {

std::unique_ptr<Driver>& Installed() {
    static std::unique_ptr<Driver> driver;
    return driver;
}

void FindTheFirstFaces() { text::UseKeptFaceChoices(text::FaceChoicesFilePath()); }

std::unique_ptr<Driver> ChooseDriver() {
    const char* asked = std::getenv("PELLIX_DRIVER");
    if (asked && std::string_view(asked) == "headless") {
        // The headless driver keeps nothing in the user's cache, so tests leave none there.
        std::unique_ptr<Driver> headless = MakeHeadlessDriver();
        headless->Start();
        return headless;
    }
    std::unique_ptr<Driver> desktop = MakeDesktopDriver();
    if (!desktop || !desktop->Start(FindTheFirstFaces)) {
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
