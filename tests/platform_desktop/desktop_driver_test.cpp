// The desktop driver's own behaviour: a clean refusal without a display, its clock, the
// start-up show state, and (where a display exists) its windows and waits.
#include <gtest/gtest.h>

#include <cstdlib>

#include "environment_override.h"
#include "platform/drivers/driver.h"
#include "platform/user.h"

namespace {

using platform::DriverEvent;
using platform::NativeWindowKind;
using platform::NativeWindowRequest;

// Exercises the desktop driver through the platform::Driver interface, first without a display and
// then with one. The plain tests shape the environment before making a driver and check that a
// failed Start() turns later calls into no-ops, that the show command can be read without
// starting, and that the clock and the sleep agree. The DesktopWindows tests use a driver started
// in SetUp, which skips them when no display opens. There, requests go in as calls and their
// outcome comes back as events, so a test asks for something and then lets WaitFor() pump until
// the matching event for that window arrives.
TEST(DesktopDriver, WithoutADisplayStartFailsAndEverythingIsANoOp) {
    struct Case {
        const char* what;
        const char* display;
        const char* videoDriver;
    };
    // No desktop at all must not fall back to SDL's invisible offscreen windows.
    const Case cases[] = {
        {"nothing set", nullptr, nullptr},
        {"a display that does not exist", ":4242", nullptr},
        {"x11 asked for by name", nullptr, "x11"},
    };
    for (const Case& c : cases) {
        EnvironmentOverride env;
        // Cleared in each case, or a Wayland session on the host could offer the display that must
        // not be found.
        env.Clear("WAYLAND_DISPLAY");
        if (c.display) env.Set("DISPLAY", c.display);
        else env.Clear("DISPLAY");
        if (c.videoDriver) env.Set("SDL_VIDEODRIVER", c.videoDriver);
        else env.Clear("SDL_VIDEODRIVER");
        auto driver = platform::MakeDesktopDriver();
        ASSERT_NE(driver, nullptr);
        EXPECT_FALSE(driver->Start()) << c.what;
        EXPECT_EQ(driver->CreateNativeWindow(NativeWindowRequest{}), 0u) << c.what;
        std::vector<DriverEvent> events;
        // The limit is as far off as it can be, so a driver that really waited would hang the test
        // here.
        EXPECT_FALSE(driver->WaitEvents(events, UINT32_MAX)) << c.what;
        EXPECT_TRUE(events.empty());
        platform::Surface surface(4, 4);
        driver->Present(1, surface, platform::IntRect{0, 0, 4, 4});
        driver->SetShowState(1, platform::ShowState::Normal);
        int width = 0, height = 0;
        driver->ScreenSize(width, height);
        EXPECT_GT(width, 0);
        EXPECT_GT(height, 0);
    }
}

TEST(DesktopDriver, StartupShowCommandComesFromTheEnvironment) {
    // Both spellings are accepted, and an unset variable or an unknown word falls back to
    // SW_SHOWNORMAL. Start() is not called, so this needs no display.
    const std::pair<const char*, int> cases[] = {
        {nullptr, SW_SHOWNORMAL},          {"normal", SW_SHOWNORMAL},
        {"maximized", SW_SHOWMAXIMIZED},   {"maximised", SW_SHOWMAXIMIZED},
        {"minimized", SW_SHOWMINIMIZED},   {"minimised", SW_SHOWMINIMIZED},
        {"sideways", SW_SHOWNORMAL},       {"", SW_SHOWNORMAL},
    };
    for (const auto& [value, expected] : cases) {
        EnvironmentOverride env;
        if (value) env.Set("PELLIX_SHOW", value);
        else env.Clear("PELLIX_SHOW");
        EXPECT_EQ(platform::MakeDesktopDriver()->StartupShowCommand(), expected)
            << (value ? value : "unset");
    }
}

TEST(DesktopDriver, SleepReturnsNoEarlierThanAskedAndTheClockOnlyRises) {
    auto driver = platform::MakeDesktopDriver();
    std::uint32_t last = driver->Tick();
    for (std::uint32_t wait : {0u, 1u, 3u, 15u}) {
        const std::uint32_t until = driver->Tick() + wait;
        driver->SleepUntil(until);
        const std::uint32_t now = driver->Tick();
        EXPECT_GE(now, until);
        EXPECT_GE(now, last);
        last = now;
    }
    // A tick in the past returns at once.
    driver->SleepUntil(0);
}

// Everything below needs a display; CI runs without one and the smoke test covers it there.
class DesktopWindows : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so the bodies can take driver_ as
        // started.
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        driver_ = platform::MakeDesktopDriver();
        if (!driver_->Start()) GTEST_SKIP() << "the display cannot be opened";
    }
    // Collects events until one of the type arrives or the time runs out.
    bool WaitFor(DriverEvent::Type type, std::uint32_t window, std::uint32_t ms) {
        const std::uint32_t until = driver_->Tick() + ms;
        std::vector<DriverEvent> events;
        // The signed difference keeps working when the 32-bit tick wraps: with until at 5 and the
        // clock at 0xFFFFFFFB it is 10, so there is still time left.
        while (static_cast<std::int32_t>(until - driver_->Tick()) > 0) {
            events.clear();
            driver_->WaitEvents(events, until);
            for (const DriverEvent& e : events) {
                // Events that do not match, and the rest of this batch, are dropped, so waits must
                // follow the order in which the events are expected.
                if (e.type == type && e.window == window) return true;
            }
        }
        return false;
    }
    std::unique_ptr<platform::Driver> driver_;
};

TEST_F(DesktopWindows, EveryKindOpensShowsAndCloses) {
    NativeWindowRequest frame{NativeWindowKind::Frame, "Pellix test frame", 20, 20, 320, 200, 0};
    const auto frameId = driver_->CreateNativeWindow(frame);
    ASSERT_NE(frameId, 0u);
    // The last field is the owner, so the frame has to exist before the dialog and the popup that
    // name it.
    NativeWindowRequest dialog{NativeWindowKind::Dialog, "Dialog", 40, 40, 200, 120, frameId};
    NativeWindowRequest popup{NativeWindowKind::Popup, "", 60, 60, 100, 80, frameId};
    const auto dialogId = driver_->CreateNativeWindow(dialog);
    const auto popupId = driver_->CreateNativeWindow(popup);
    EXPECT_NE(dialogId, 0u);
    EXPECT_NE(popupId, 0u);
    EXPECT_NE(dialogId, frameId);

    driver_->SetSizeLimits(frameId, 100, 80, 0, 0);
    driver_->SetShowState(frameId, platform::ShowState::Normal);
    EXPECT_TRUE(WaitFor(DriverEvent::Type::Expose, frameId, 2000));
    platform::Surface green(320, 200, 0x00008000);
    driver_->Present(frameId, green, platform::IntRect{0, 0, 320, 200});
    // A dirty rectangle partly outside the surface is clipped, not a fault.
    driver_->Present(frameId, green, platform::IntRect{-50, -50, 900, 900});

    driver_->SetSize(frameId, 400, 300);
    EXPECT_TRUE(WaitFor(DriverEvent::Type::Resized, frameId, 2000));
    const platform::FrameExtents extents = driver_->GetFrameExtents(frameId);
    // Zero is allowed, since a desktop without a window manager adds no title bar.
    EXPECT_GE(extents.top, 0);

    driver_->DestroyNativeWindow(popupId);
    driver_->DestroyNativeWindow(dialogId);
    driver_->DestroyNativeWindow(frameId);
    // A destroyed window's id is ignored.
    driver_->Present(frameId, green, platform::IntRect{0, 0, 10, 10});
    driver_->SetTitle(frameId, "gone");
}

// On a bare X server (no window manager) X leaves the keyboard with nobody when the focused
// window goes; after the About box closed, no key reached the frame.
TEST_F(DesktopWindows, ClosingAFocusedDialogGivesTheKeyboardBackToItsOwner) {
    NativeWindowRequest frame{NativeWindowKind::Frame, "Pellix test frame", 20, 20, 320, 200, 0};
    const auto frameId = driver_->CreateNativeWindow(frame);
    ASSERT_NE(frameId, 0u);
    driver_->SetShowState(frameId, platform::ShowState::Normal);
    // If the frame has no focus there is nothing to give back later, so the test is skipped; the
    // frame is closed first because the skip returns at once.
    if (!WaitFor(DriverEvent::Type::FocusGained, frameId, 2000)) {
        driver_->DestroyNativeWindow(frameId);
        GTEST_SKIP() << "the desktop gives a new window no keyboard";
    }
    NativeWindowRequest dialog{NativeWindowKind::Dialog, "About", 40, 40, 200, 120, frameId};
    const auto dialogId = driver_->CreateNativeWindow(dialog);
    ASSERT_NE(dialogId, 0u);
    driver_->SetShowState(dialogId, platform::ShowState::Normal);
    ASSERT_TRUE(WaitFor(DriverEvent::Type::FocusGained, dialogId, 2000));

    driver_->DestroyNativeWindow(dialogId);
    // The frame's first FocusGained was consumed by the earlier wait, so this one has to follow
    // from the dialog's closing.
    EXPECT_TRUE(WaitFor(DriverEvent::Type::FocusGained, frameId, 2000));
    driver_->DestroyNativeWindow(frameId);
}

TEST_F(DesktopWindows, WaitEventsReturnsNoEarlierThanTheLimitWhenNothingHappens) {
    std::vector<DriverEvent> events;
    const std::uint32_t until = driver_->Tick() + 30;
    // The loop allows for WaitEvents coming back early with nothing. An unrelated desktop event
    // also ends it, and the time check is then left out.
    while (events.empty() && static_cast<std::int32_t>(until - driver_->Tick()) > 0) {
        EXPECT_TRUE(driver_->WaitEvents(events, until));
    }
    if (events.empty()) {
        EXPECT_GE(driver_->Tick(), until);
    }
}

TEST_F(DesktopWindows, ScreenSizeIsTheDisplays) {
    int width = 0, height = 0;
    driver_->ScreenSize(width, height);
    // The bounds are low because the real size depends on the machine.
    EXPECT_GE(width, 320);
    EXPECT_GE(height, 200);
}

} // namespace
