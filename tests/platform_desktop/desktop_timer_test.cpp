// A window timer on the desktop: the message loop's wait for input ends when the timer is
// due, so WM_TIMER comes while the player does nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/core/current_driver.h"
#include "platform/kernel.h"
#include "platform/user.h"

namespace {

constexpr UINT_PTR TimerId = 3;
constexpr UINT TimerMs = 40;
// Posted by the watchdog, so a wait that no timer ends cannot hang the test.
constexpr UINT WatchdogMessage = WM_USER + 9;

LRESULT PlainProc(HWND window, UINT message, WPARAM first, LPARAM second) {
    return DefWindowProc(window, message, first, second);
}

TEST(DesktopTimer, TheWaitForInputEndsWhenTheTimerIsDue) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    auto driver = platform::MakeDesktopDriver();
    if (!driver->Start()) GTEST_SKIP() << "the display cannot be opened";
    platform::InstallDriver(std::move(driver));
    WNDCLASS wc;
    wc.lpfnWndProc = &PlainProc;
    wc.lpszClassName = "DesktopTimerTest";
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND window = CreateWindow("DesktopTimerTest", "Timer", WS_OVERLAPPEDWINDOW, 10, 10, 120, 80,
                               HWND(), HMENU(), GetModuleHandle(nullptr), nullptr);
    ASSERT_TRUE(window);

    std::atomic<bool> done{false};
    std::thread watchdog([&done, window] {
        for (int i = 0; i < 500 && !done.load(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!done.load()) PostMessageFromAnyThread(window, WatchdogMessage, 0, 0);
    });
    const DWORD start = GetTickCount();
    ASSERT_NE(SetTimer(window, TimerId, TimerMs, nullptr), 0u);
    MSG msg;
    UINT got = 0;
    while (GetMessage(&msg, HWND(), 0, 0) > 0) {
        if (msg.message == WM_TIMER || msg.message == WatchdogMessage) {
            got = msg.message;
            break;
        }
        DispatchMessage(&msg);
    }
    const DWORD waited = GetTickCount() - start;
    done = true;
    watchdog.join();
    KillTimer(window, TimerId);
    DestroyWindow(window);
    UnregisterClass("DesktopTimerTest", HINSTANCE());
    platform::InstallDriver(nullptr);

    EXPECT_EQ(got, UINT(WM_TIMER)) << "the wait was ended only by the watchdog";
    EXPECT_EQ(msg.wParam, TimerId);
    EXPECT_GE(waited, TimerMs);
}

} // namespace
