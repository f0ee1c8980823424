// Window timers on the virtual clock: WM_TIMER comes when its time has, a wait for input ends
// then, and a timer killed (by its handler, before it fires, or with its window) sends nothing.
#include "core_test_support.h"

namespace core_test {
namespace {

using namespace platform::testing;

constexpr UINT_PTR TimerId = 7;

class TimerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        frame = Frame();
        OnMessage() = [this](HWND w, UINT m, WPARAM wp, LPARAM) -> std::pair<bool, LRESULT> {
            if (m != WM_TIMER) return {false, 0};
            fired.push_back(Fired{w, wp, GetTickCount()});
            if (killInHandler) KillTimer(w, wp);
            return {true, 0};
        };
        Settle();
        start = GetTickCount();
    }
    // The ticks at which the timer fired, counted from the start.
    std::vector<DWORD> Ticks() const {
        std::vector<DWORD> out;
        for (const Fired& f : fired) out.push_back(f.tick - start);
        return out;
    }
    // The program's own loop, on the virtual clock, until `count` timers fired or nothing is
    // left to wait for.
    void Loop(std::size_t count) {
        MSG msg;
        while (fired.size() < count && GetMessage(&msg, HWND(), 0, 0) > 0) DispatchMessage(&msg);
    }

    struct Fired {
        HWND window;
        WPARAM id;
        DWORD tick;
    };
    HWND frame;
    std::vector<Fired> fired;
    bool killInHandler = false;
    DWORD start = 0;
};

TEST_F(TimerTest, AOneShotKilledInItsHandlerFiresOnceWhenItsTimeComes) {
    killInHandler = true;
    EXPECT_EQ(SetTimer(frame, TimerId, 100, nullptr), TimerId);
    AdvanceClock(99);
    RunUntilIdle();
    EXPECT_TRUE(fired.empty());
    AdvanceClock(1);
    RunUntilIdle();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].window, frame);
    EXPECT_EQ(fired[0].id, TimerId);
    AdvanceClock(1000);
    RunUntilIdle();
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_FALSE(KillTimer(frame, TimerId)) << "already gone";
}

// GetMessage waits for the timer as for input: the virtual clock jumps to each time it is due.
TEST_F(TimerTest, ARepeatingTimerFiresEveryPeriodAndOnceForPeriodsMissed) {
    SetTimer(frame, TimerId, 50, nullptr);
    Loop(3);
    EXPECT_EQ(Ticks(), (std::vector<DWORD>{50, 100, 150}));
    // Busy for half a second: one WM_TIMER, and the next a whole period later.
    Sleep(500);
    RunUntilIdle();
    RunUntilIdle();
    EXPECT_EQ(Ticks(), (std::vector<DWORD>{50, 100, 150, 650}));
    Loop(5);
    EXPECT_EQ(Ticks().back(), 700u);
    // Set again, the period starts afresh.
    AdvanceClock(30);
    SetTimer(frame, TimerId, 50, nullptr);
    Loop(6);
    EXPECT_EQ(Ticks().back(), 780u);
}

TEST_F(TimerTest, ATimerKilledBeforeItFiresSendsNothing) {
    SetTimer(frame, TimerId, 100, nullptr);
    SetTimer(frame, TimerId + 1, 100, nullptr);
    EXPECT_TRUE(KillTimer(frame, TimerId));
    EXPECT_FALSE(KillTimer(frame, TimerId));
    AdvanceClock(150);
    RunUntilIdle();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].id, TimerId + 1);
    // Its time had come already: killed now, it still sends nothing.
    AdvanceClock(100);
    KillTimer(frame, TimerId + 1);
    RunUntilIdle();
    EXPECT_EQ(fired.size(), 1u);
}

// The destroyed window's timer neither fires nor keeps the loop waiting for it.
TEST_F(TimerTest, AWindowDestroyedWithATimerLiveTakesItAlong) {
    HWND child = Child(frame, 10, 10, 50, 50);
    SetTimer(child, TimerId, 100, nullptr);
    SetTimer(frame, TimerId, 400, nullptr);
    DestroyWindow(child);
    EXPECT_FALSE(KillTimer(child, TimerId));
    Loop(1);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].window, frame);
    EXPECT_EQ(Ticks(), (std::vector<DWORD>{400}));
    DestroyWindow(frame);
    const DWORD before = GetTickCount();
    MSG msg;
    EXPECT_EQ(GetMessage(&msg, HWND(), 0, 0), FALSE) << "nothing is left to wait for";
    EXPECT_EQ(GetTickCount(), before);
    EXPECT_EQ(SetTimer(frame, TimerId, 100, nullptr), 0u);
}

// WM_TIMER is the last thing the queue hands out: posted messages and paints go first.
TEST_F(TimerTest, ADueTimerWaitsBehindPostedMessagesAndPaints) {
    SetTimer(frame, TimerId, 10, nullptr);
    AdvanceClock(10);
    PostMessage(frame, WM_USER, 0, 0);
    InvalidateRect(frame, nullptr, FALSE);
    Log().clear();
    MSG msg;
    std::vector<UINT> order;
    while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
        order.push_back(msg.message);
        DispatchMessage(&msg);
    }
    EXPECT_EQ(order, (std::vector<UINT>{WM_USER, WM_PAINT, WM_TIMER}));
    // Looked at and left, a due timer stays due.
    AdvanceClock(10);
    ASSERT_TRUE(PeekMessage(&msg, HWND(), 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, UINT(WM_TIMER));
    ASSERT_TRUE(PeekMessage(&msg, HWND(), WM_TIMER, WM_TIMER, PM_REMOVE));
    EXPECT_FALSE(PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE));
}

int procedureCalls = 0;
void CountCall(HWND, UINT message, UINT_PTR id, DWORD) {
    if (message == WM_TIMER && id == TimerId) ++procedureCalls;
}

TEST_F(TimerTest, ATimerWithAProcedureCallsItInsteadOfTheWindow) {
    procedureCalls = 0;
    SetTimer(frame, TimerId, 20, &CountCall);
    AdvanceClock(20);
    RunUntilIdle();
    EXPECT_EQ(procedureCalls, 1);
    EXPECT_TRUE(fired.empty());
    KillTimer(frame, TimerId);
}

} // namespace
} // namespace core_test
