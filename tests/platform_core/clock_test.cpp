// The virtual clock: it stands still while the program computes and jumps when it waits.
#include "core_test_support.h"
#include "platform/core/current_driver.h"
#include "platform/kernel.h"

namespace core_test {
namespace {

using namespace platform::testing;

// Checks that virtual time moves only through waits, sounds and explicit advances, and that
// handling messages costs none. Each test notes the tick at its start and compares later ticks
// with it. Quit requests are set for ticks inside a wait or a sound, then collected with
// GetMessage.
class ClockTest : public CoreTest {};

TEST_F(ClockTest, StandsStillUntilAWaitThenJumps) {
    const DWORD start = GetTickCount();
    for (int i = 0; i < 1000; ++i) PostMessage(HWND(), WM_USER, 0, 0);
    RunUntilIdle();
    EXPECT_EQ(GetTickCount(), start);
    Sleep(300);
    EXPECT_GE(GetTickCount() - start, 300u);
    AdvanceClock(50);
    EXPECT_EQ(Now(), GetTickCount());
}

TEST_F(ClockTest, SoundsAreRecordedAndTakeTheirLength) {
    platform::PcmSound sound;
    sound.rate = 22050;
    sound.channels = 2;
    // Samples of both channels share one vector: 22050 samples are 11025 frames, or 500 ms at
    // 22050 frames a second.
    sound.samples.assign(22050 * 2 / 2, 0); // half a second of stereo
    const DWORD start = GetTickCount();
    platform::CurrentDriver().PlayPcm(sound);
    const auto played = PlayedSounds();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].frames, 11025u);
    EXPECT_EQ(played[0].channels, 2);
    EXPECT_EQ(played[0].durationMs, 500u);
    // The sound is stamped with the tick at which it began, not the one at which it ended.
    EXPECT_EQ(played[0].atTick, start);
    EXPECT_EQ(GetTickCount() - start, 500u);
    ClearPlayedSounds();
    EXPECT_TRUE(PlayedSounds().empty());
}

TEST_F(ClockTest, AQuitRequestDuringAWaitOrASoundIsSeenWhenItEnds) {
    platform::PcmSound sound;
    sound.rate = 1000;
    sound.samples.assign(400, 0); // 400 ms
    MSG msg;
    const DWORD start = GetTickCount();
    RequestQuitAt(start + 50);
    Sleep(200);
    EXPECT_EQ(GetTickCount() - start, 200u) << "the wait is not cut short";
    EXPECT_EQ(GetMessage(&msg, HWND(), 0, 0), FALSE);
    EXPECT_EQ(msg.message, WM_QUIT);
    // Tick 250 falls inside the sound, which runs from 200 to 600.
    RequestQuitAt(start + 250);
    platform::CurrentDriver().PlayPcm(sound);
    EXPECT_EQ(GetTickCount() - start, 600u) << "nor is the sound";
    EXPECT_EQ(GetMessage(&msg, HWND(), 0, 0), FALSE);
    // A request already due is delivered without moving the clock.
    EXPECT_EQ(GetTickCount() - start, 600u);
    // An idle loop waits for a request still to come.
    RequestQuitAt(start + 900);
    // With nothing queued, GetMessage jumps from 600 to 900.
    EXPECT_EQ(GetMessage(&msg, HWND(), 0, 0), FALSE);
    EXPECT_EQ(GetTickCount() - start, 900u);
}

TEST_F(ClockTest, StartupInfoComesFromTheDriver) {
    STARTUPINFO info;
    GetStartupInfo(&info);
    EXPECT_EQ(info.wShowWindow, SW_SHOWNORMAL);
    EXPECT_TRUE(GetModuleHandle(nullptr));
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
}

} // namespace
} // namespace core_test
