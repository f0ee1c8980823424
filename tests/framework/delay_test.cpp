// Delay blocks on the tick clock, which the headless driver keeps virtual.
#include "framework/window_helpers.h"
#include "framework_test_support.h"
#include "platform/kernel.h"
#include "platform/testing.h"

namespace {

class DelayTest : public FrameworkTest {};

// The value -32768 is the lowest std::int16_t, and its negation does not fit in that type, so it
// covers the extreme negative input. The clock is virtual, so the exact tick comparison holds.
TEST_F(DelayTest, ZeroAndNegativeReturnAtOnce) {
    for (const std::int16_t ms : {std::int16_t(0), std::int16_t(-1), std::int16_t(-32768)}) {
        const DWORD before = GetTickCount();
        Delay(ms);
        EXPECT_EQ(GetTickCount(), before) << ms;
    }
}

TEST_F(DelayTest, WaitsAtLeastTheGivenTimeAndHandlesNoMessage) {
    int handled = 0;
    class Counting : public OWindow {
      public:
        explicit Counting(int& count) : count(count) {}
        LRESULT WndProc(UINT message, WPARAM first, LPARAM second) override {
            if (message == WM_USER + 7) ++count;
            return OWindow::WndProc(message, first, second);
        }
        int& count;
    } window(handled);
    ASSERT_TRUE(
        window.Create("Delay", WS_POPUP, 0, 0, 10, 10, HWND(), HMENU(), ModuleInstance, nullptr));
    // The message is posted, not sent, so it waits in the queue during the delays. A count of 0
    // after them shows that Delay dispatched nothing, and 1 after RunUntilIdle shows that the
    // message was kept.
    PostMessage(window.Handle, WM_USER + 7, 0, 0);
    for (const std::int16_t ms :
         {std::int16_t(1), std::int16_t(6), std::int16_t(100), std::int16_t(300)}) {
        const DWORD before = GetTickCount();
        Delay(ms);
        // Ticks are unsigned, so this difference stays right even if the counter wraps.
        EXPECT_GE(GetTickCount() - before, DWORD(ms)) << ms;
    }
    EXPECT_EQ(handled, 0);
    platform::testing::RunUntilIdle();
    EXPECT_EQ(handled, 1);
}

} // namespace
