// Resetting the headless world, its clock, and running the queue until nothing is left.
#include <cstdio>

#include "platform/core/pending_writes.h"
#include "platform/core/window.h"
#include "platform/testing.h"
#include "platform/testing/headless_access.h"

namespace platform::testing {

namespace {
// Builds the world a test runs in and drives its message queue. A reset clears the window manager,
// installs a new driver and connects the modal hooks again; the clock and screen calls then reach
// that driver through Headless(), which does the reset itself when another kind of driver is
// current. The pointer kept here does not own the driver: InstallDriver takes ownership.
HeadlessDriver* installed = nullptr;
}

HeadlessDriver& Headless() {
    Driver& current = CurrentDriver();
    if (auto* headless = dynamic_cast<HeadlessDriver*>(&current)) return *headless;
    ResetHeadless();
    return *installed;
}

void ResetHeadless(int screenWidth, int screenHeight) {
    ResetWindowManager();
    // A size other than the default is used as given. Asking for 1024 by 768 cannot be told from
    // asking for nothing, so the environment is consulted then too.
    if (screenWidth == 1024 && screenHeight == 768) ScreenSizeFromEnvironment(screenWidth, screenHeight);
    auto driver = std::make_unique<HeadlessDriver>(screenWidth, screenHeight);
    driver->Start();
    // Taken before the move below, which leaves `driver` empty.
    installed = driver.get();
    InstallDriver(std::move(driver));
    ForgetModalHandlers();
    InstallModalHooks();
}

void SetScreens(const std::vector<TestScreen>& screens) {
    std::vector<ScreenArea> areas;
    for (const TestScreen& s : screens) {
        areas.push_back(ScreenArea{IntRect{s.bounds.left, s.bounds.top, s.bounds.right, s.bounds.bottom},
                                   IntRect{s.work.left, s.work.top, s.work.right, s.work.bottom}});
    }
    Headless().SetScreens(std::move(areas));
}

DWORD Now() { return Headless().Tick(); }

void AdvanceClock(DWORD milliseconds) { Headless().Advance(milliseconds); }

bool RunUntilIdle() {
    return RunUntilIdle([](const MSG& msg) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    });
}

bool RunUntilIdle(const std::function<void(const MSG&)>& handle) {
    Headless();
    // A bound on the work, so a program that keeps posting to itself cannot hang a test.
    constexpr long kLimit = 5'000'000;
    MSG msg;
    for (long handled = 0; handled < kLimit; ++handled) {
        if (!PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
            // Idle is where a real loop would wait for the player.
            FlushPendingWrites();
            return true;
        }
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        handle(msg);
    }
    std::fputs("pellix testing: RunUntilIdle stopped after too many messages\n", stderr);
    return true;
}

} // namespace platform::testing
