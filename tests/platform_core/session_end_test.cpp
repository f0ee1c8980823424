// The session ending under the program: every top-level window is told, one line names the
// display, and the process ends with status 1 without running its destructors.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/core/session_end.h"
#include "platform/testing.h"
#include "platform/user.h"

namespace {

bool touchDisplayAgain = false;

LRESULT TellingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ENDSESSION && wParam) {
        char caption[32] = {};
        GetWindowText(window, caption, sizeof caption);
        std::fprintf(stderr, "told %s\n", caption);
        if (touchDisplayAgain) platform::EndSessionForLostDisplay(":9");
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// Made before the windows: exit() would run its destructor and print.
struct Witness {
    ~Witness() { std::fprintf(stderr, "destructors ran\n"); }
};

[[noreturn]] void LoseDisplayWithTwoWindows(bool touchAgain) {
    static Witness witness;
    platform::testing::ResetHeadless();
    WNDCLASS wc;
    wc.lpfnWndProc = TellingProc;
    wc.lpszClassName = "SessionEndTest";
    RegisterClass(&wc);
    for (const char* caption : {"First", "Second"}) {
        CreateWindow("SessionEndTest", caption, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200,
                     100, HWND(), HMENU(), HINSTANCE(), nullptr);
    }
    touchDisplayAgain = touchAgain;
    platform::EndSessionForLostDisplay(":9");
}

class SessionEndDeathTest : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(SessionEndDeathTest, EveryWindowIsToldThenOneLineAndStatusOne) {
    EXPECT_EXIT(LoseDisplayWithTwoWindows(false), ::testing::ExitedWithCode(1),
                "^told Second\ntold First\npellix: lost the connection to display :9\n$");
}

TEST_F(SessionEndDeathTest, TouchingTheDisplayWhileToldEndsAtOnceWithTheSameLine) {
    EXPECT_EXIT(LoseDisplayWithTwoWindows(true), ::testing::ExitedWithCode(1),
                "^told Second\npellix: lost the connection to display :9\n$");
}

} // namespace
