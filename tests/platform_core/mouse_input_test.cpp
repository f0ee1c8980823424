// Mouse routing: client coordinates, capture, double clicks, disabled windows.
#include "core_test_support.h"

namespace core_test {
namespace {

using namespace platform::testing;

// Scripts pointer actions and checks which window receives them, with which coordinates, flags and
// message kind. Click, Drag and the single mouse steps put input in the queue, RunUntilIdle
// delivers it, and the tests read the result from the log. Where timing matters, AdvanceClock
// moves the clock, so no test has to wait. Points are given relative to the client area of the
// window passed in.
class MouseInputTest : public CoreTest {};

TEST_F(MouseInputTest, PressReachesTheChildUnderThePointerInClientCoordinates) {
    HWND frame = Frame();
    HWND child = Child(frame, 50, 40, 100, 80);
    Settle();
    // The child starts at 50, 40 in the frame, so 60, 50 becomes 10, 10 in the child.
    Click(frame, 60, 50);
    RunUntilIdle();
    const auto downs = Only(WM_LBUTTONDOWN);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].window, child);
    EXPECT_EQ(GET_X_LPARAM(downs[0].lParam), 10);
    EXPECT_EQ(GET_Y_LPARAM(downs[0].lParam), 10);
    EXPECT_EQ(downs[0].wParam & MK_LBUTTON, MK_LBUTTON);
    const auto ups = Only(WM_LBUTTONUP);
    ASSERT_EQ(ups.size(), 1u);
    // The flags describe the state after the event, so the button is set on its press and already
    // gone on its release.
    EXPECT_EQ(ups[0].wParam & MK_LBUTTON, 0u);
}

TEST_F(MouseInputTest, CapturedReleaseOutsideTheWindowHasNegativeCoordinates) {
    HWND frame = Frame();
    HWND child = Child(frame, 50, 40, 100, 80);
    Settle();
    OnMessage() = [](HWND w, UINT m, WPARAM, LPARAM) -> std::pair<bool, LRESULT> {
        if (m == WM_LBUTTONDOWN) SetCapture(w);
        if (m == WM_LBUTTONUP) ReleaseCapture();
        return {false, 0};
    };
    // The release point lies at 20, 15 in the frame: outside the child but still over the frame,
    // which matters for the second half.
    Drag(child, POINT{10, 10}, POINT{-30, -25}, 2);
    RunUntilIdle();
    const auto ups = Only(WM_LBUTTONUP);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].window, child);
    // The macro keeps the sign; reading the low word as unsigned would give 65506 instead of -30.
    EXPECT_EQ(GET_X_LPARAM(ups[0].lParam), -30);
    EXPECT_EQ(GET_Y_LPARAM(ups[0].lParam), -25);
    EXPECT_FALSE(GetCapture());
    // Without capture the same release would have gone to the frame.
    Log().clear();
    Drag(child, POINT{10, 10}, POINT{-30, -25}, 2);
    // The drag is still queued at this point, so removing the handler now is early enough to keep
    // the press from taking the capture.
    OnMessage() = nullptr;
    RunUntilIdle();
    ASSERT_EQ(Only(WM_LBUTTONUP).size(), 1u);
    EXPECT_EQ(Only(WM_LBUTTONUP)[0].window, frame);
}

TEST_F(MouseInputTest, DoubleClicksOnlyForClassesThatAskAndOnlyWhenQuickAndClose) {
    // The limits are inclusive: 500 ms and 2 pixels still make a double click, while 501 ms or 3
    // pixels do not. The last row is quick and close, but its class lacks CS_DBLCLKS.
    const struct {
        const char* className;
        DWORD waitMs;
        int secondDx;
        UINT secondPress;
    } cases[] = {
        {"CoreTestDouble", 0, 0, WM_LBUTTONDBLCLK},
        {"CoreTestDouble", 500, 2, WM_LBUTTONDBLCLK},
        {"CoreTestDouble", 501, 0, WM_LBUTTONDOWN},
        {"CoreTestDouble", 100, 3, WM_LBUTTONDOWN},
        {"CoreTestPlain", 0, 0, WM_LBUTTONDOWN},
    };
    for (const auto& c : cases) {
        // Each case starts afresh, so a click from the previous one cannot pair with the first
        // click here; the classes must then be registered again.
        ResetHeadless();
        Log().clear();
        Register("CoreTestPlain", 0);
        Register("CoreTestDouble", CS_DBLCLKS);
        HWND frame = Frame(c.className);
        Settle();
        Click(frame, 20, 20);
        RunUntilIdle();
        AdvanceClock(c.waitMs);
        // Drops the first press, leaving the second as the one that is judged.
        Log().clear();
        Click(frame, 20 + c.secondDx, 20);
        RunUntilIdle();
        std::vector<UINT> presses;
        for (UINT m : Messages()) {
            if (m == WM_LBUTTONDOWN || m == WM_LBUTTONDBLCLK) presses.push_back(m);
        }
        EXPECT_EQ(presses, std::vector<UINT>{c.secondPress})
            << c.className << " after " << c.waitMs << " ms, " << c.secondDx << " px";
    }
}

TEST_F(MouseInputTest, ThirdQuickPressIsAPlainPressAgain) {
    HWND frame = Frame("CoreTestDouble");
    Settle();
    // The clock is not advanced between clicks. The second press completes a pair, so the third
    // starts a new one.
    for (int i = 0; i < 3; ++i) Click(frame, 20, 20);
    RunUntilIdle();
    std::vector<UINT> presses;
    for (UINT m : Messages()) {
        if (m == WM_LBUTTONDOWN || m == WM_LBUTTONDBLCLK) presses.push_back(m);
    }
    EXPECT_EQ(presses, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN}));
}

TEST_F(MouseInputTest, DisabledWindowsGetNoInput) {
    HWND frame = Frame();
    HWND child = Child(frame, 50, 40, 100, 80);
    Settle();
    // EnableWindow returns whether the window was disabled before the call, not whether it
    // succeeded.
    EXPECT_FALSE(EnableWindow(child, FALSE)) << "it was enabled before";
    Click(frame, 60, 50);
    // The point 5, 5 lies outside the child, so this click belongs to the frame.
    Click(frame, 5, 5, Button::Right);
    RunUntilIdle();
    EXPECT_TRUE(Messages(child).empty());
    EXPECT_EQ(Only(WM_RBUTTONDOWN).size(), 1u) << "the enabled frame still gets its own";

    Log().clear();
    EnableWindow(frame, FALSE);
    Click(frame, 5, 5);
    // Disabling the frame must silence the keyboard as well as the mouse.
    PressKey('A');
    RunUntilIdle();
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(EnableWindow(frame, TRUE)) << "it was disabled before";
}

TEST_F(MouseInputTest, KeyStateFlagsTravelWithMouseMessages) {
    HWND frame = Frame();
    Settle();
    // Gives the first of the two moves, made before any key or button is down.
    MouseMoveTo(frame, 30, 30);
    KeyDown(VK_SHIFT, false, true);
    MouseDown();
    MouseMoveTo(frame, 40, 30);
    MouseUp();
    KeyUp(VK_SHIFT);
    RunUntilIdle();
    const auto moves = Only(WM_MOUSEMOVE);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[1].wParam, MK_LBUTTON | MK_SHIFT);
    // Shift is released after the button, so its flag is still set here while MK_LBUTTON is not.
    EXPECT_EQ(Only(WM_LBUTTONUP).at(0).wParam, MK_SHIFT);
}

} // namespace
} // namespace core_test
