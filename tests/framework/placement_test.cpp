// The main frame keeps its placement in the "Frame" section: what each move and size change
// writes, and how the stored values come back at the next start.
#include "framework/screen_fit.h"
#include "framework_test_support.h"
#include "platform/testing.h"

namespace {

using platform::testing::DesktopMaximize;
using platform::testing::DesktopMinimize;
using platform::testing::DesktopRestore;
using platform::testing::RunUntilIdle;

class PlacementTest : public FrameworkTest {
  protected:
    // An empty result means that nothing is stored, which lets the tests tell an unwritten value
    // from a stored zero.
    std::optional<std::int32_t> Stored(const char* name) {
        return StoredInteger(TestAppName, "Frame", name);
    }
    // Clears the five values so that whatever is found afterwards was written by the step under
    // test. The result of the deletion is not checked, because a value may not have been stored
    // yet.
    void ForgetPlacement() {
        for (const char* name : {"X", "Y", "W", "H", "Maximized"}) {
            HKEY key;
            ASSERT_EQ(
                RegCreateKey(HKEY_CURRENT_USER, "Software\\Quorvel\\Pellix Solitaire\\Frame", &key),
                ERROR_SUCCESS);
            RegDeleteValue(key, name);
            RegCloseKey(key);
        }
    }
};

TEST_F(PlacementTest, FirstStartReadsUnsetPlacementAndWritesNothingWhileCreating) {
    // Taken before the application starts, since a stored maximised flag would change
    // StartupShowState. With nothing stored it has to stay as it was.
    const std::int32_t launcherState = StartupShowState;
    auto app = MakeApplication<TestApp>();
    TestFrame& frame = app->Frame();
    EXPECT_EQ(frame.X, UnsetPlacement);
    EXPECT_EQ(frame.Y, UnsetPlacement);
    EXPECT_EQ(frame.Width, UnsetPlacement);
    EXPECT_EQ(frame.Height, UnsetPlacement);
    EXPECT_EQ(StartupShowState, launcherState);
    EXPECT_TRUE(IsWindowVisible(frame.Handle));
    // The creation's own move and size notifications reached no object.
    for (const char* name : {"X", "Y", "W", "H"})
        EXPECT_FALSE(Stored(name)) << name;
}

TEST_F(PlacementTest, MovingInNormalStateWritesTheOuterPosition) {
    auto app = MakeApplication<TestApp>();
    const HWND window = app->Frame().Handle;
    RunUntilIdle();
    // SWP_NOSIZE makes the call ignore the two zero sizes. The stored position is compared with
    // the window's real outer rectangle, not with 130 and 95, so the check is about what was
    // written and not about where the desktop put the window.
    SetWindowPos(window, HWND(), 130, 95, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    RunUntilIdle();
    RECT outer{};
    GetWindowRect(window, &outer);
    EXPECT_EQ(Stored("X"), outer.left);
    EXPECT_EQ(Stored("Y"), outer.top);
}

TEST_F(PlacementTest, MaximisingWritesOnlyTheFlagAndMovesWhileMaximisedWriteNothing) {
    auto app = MakeApplication<TestApp>();
    const HWND window = app->Frame().Handle;
    RunUntilIdle();
    // Forgetting comes after the queue has run dry, so that late notifications from the start-up
    // cannot put values back and be mistaken for the work of maximising.
    ForgetPlacement();

    DesktopMaximize(window);
    RunUntilIdle();
    ASSERT_TRUE(IsZoomed(window));
    EXPECT_EQ(Stored("Maximized"), 1);
    for (const char* name : {"X", "Y", "W", "H"})
        EXPECT_FALSE(Stored(name)) << name;

    // The message is sent straight to the window, which runs the move handler while the window is
    // still zoomed. The false position of 10, 10 must not be stored.
    SendMessage(window, WM_MOVE, 0, MAKELPARAM(10, 10));
    EXPECT_FALSE(Stored("X"));
}

TEST_F(PlacementTest, RestoringWritesSizePositionAndClearsTheFlag) {
    auto app = MakeApplication<TestApp>();
    const HWND window = app->Frame().Handle;
    RunUntilIdle();
    DesktopMaximize(window);
    RunUntilIdle();
    // The values are removed after maximising, so the size, the position and the 0 in the flag can
    // come only from the restore below.
    ForgetPlacement();

    DesktopRestore(window);
    RunUntilIdle();
    ASSERT_FALSE(IsZoomed(window));
    RECT outer{};
    GetWindowRect(window, &outer);
    EXPECT_EQ(Stored("W"), outer.right - outer.left);
    EXPECT_EQ(Stored("H"), outer.bottom - outer.top);
    EXPECT_EQ(Stored("Maximized"), 0);
    EXPECT_EQ(Stored("X"), outer.left);
    EXPECT_EQ(Stored("Y"), outer.top);
}

// Openbox drops the borders of a maximised window, and says a window is restored before it
// says its borders are back: what is written is the restored window's outer placement.
TEST_F(PlacementTest, RestoringWritesTheOuterPlacementOfTheFrameTheWindowManagerGivesBack) {
    // The first rectangle gives the borders of a normal window, the second those of a maximised
    // one, where the sides and the bottom disappear. They are set before the application is made,
    // so its window has the normal borders from the start.
    platform::testing::SetDesktopFrame(RECT{1, 20, 1, 5}, RECT{0, 19, 0, 0});
    auto app = MakeApplication<TestApp>();
    const HWND window = app->Frame().Handle;
    RunUntilIdle();
    RECT before{};
    GetWindowRect(window, &before);
    // The rectangle to compare with is taken once, before the loop. If a cycle stored or restored
    // a size without its borders, the window would differ from it, and a second cycle would show a
    // drift that builds up.
    for (int cycle = 0; cycle < 2; ++cycle) {
        DesktopMaximize(window);
        RunUntilIdle();
        DesktopRestore(window);
        RunUntilIdle();
        RECT outer{};
        GetWindowRect(window, &outer);
        EXPECT_EQ(outer.right - outer.left, before.right - before.left) << "cycle " << cycle;
        EXPECT_EQ(outer.bottom - outer.top, before.bottom - before.top) << "cycle " << cycle;
        EXPECT_EQ(Stored("W"), outer.right - outer.left) << "cycle " << cycle;
        EXPECT_EQ(Stored("H"), outer.bottom - outer.top) << "cycle " << cycle;
        EXPECT_EQ(Stored("X"), outer.left) << "cycle " << cycle;
        EXPECT_EQ(Stored("Y"), outer.top) << "cycle " << cycle;
    }
}

TEST_F(PlacementTest, MinimisingWritesNothing) {
    auto app = MakeApplication<TestApp>();
    const HWND window = app->Frame().Handle;
    RunUntilIdle();
    ForgetPlacement();
    DesktopMinimize(window);
    RunUntilIdle();
    ASSERT_TRUE(IsIconic(window));
    // A minimised window may report a position that is no use as a placement. The move is sent by
    // hand to show that the handler ignores it in this state; the maximised flag must stay
    // unwritten as well.
    SendMessage(window, WM_MOVE, 0, MAKELPARAM(3000, 3000));
    for (const char* name : {"X", "Y", "W", "H", "Maximized"})
        EXPECT_FALSE(Stored(name)) << name;
}

TEST_F(PlacementTest, StoredPlacementComesBackAtTheNextStart) {
    {
        // An application that is never started has the store but no window.
        TestApp writer;
        // The four values differ from the fallbacks of 100, 80, 640 and 480 in InitMainWindow, so
        // a start that ignored the store would fail the checks below.
        writer.WriteInteger("Frame", "X", 200);
        writer.WriteInteger("Frame", "Y", 150);
        writer.WriteInteger("Frame", "W", 500);
        writer.WriteInteger("Frame", "H", 400);
    }
    auto app = MakeApplication<TestApp>();
    EXPECT_EQ(app->Frame().X, 200);
    EXPECT_EQ(app->Frame().Y, 150);
    EXPECT_EQ(app->Frame().Width, 500);
    EXPECT_EQ(app->Frame().Height, 400);
    RECT outer{};
    GetWindowRect(app->Frame().Handle, &outer);
    EXPECT_EQ(outer.left, 200);
    EXPECT_EQ(outer.right - outer.left, 500);
}

TEST_F(PlacementTest, AnyNonzeroStoredFlagStartsMaximised) {
    TestApp().WriteInteger("Frame", "Maximized", 5);
    // The show state is set to normal first, so SW_SHOWMAXIMIZED afterwards must come from the
    // stored 5. Testing the flag for equality with 1 would miss it.
    StartupShowState = SW_SHOWNORMAL;
    auto app = MakeApplication<TestApp>();
    EXPECT_EQ(StartupShowState, SW_SHOWMAXIMIZED);
    EXPECT_TRUE(IsZoomed(app->Frame().Handle));
}

// Started maximised, the window is given to the desktop at its stored normal placement, so
// that restoring it brings that placement back (the file keeps it throughout).
TEST_F(PlacementTest, AStartInTheMaximisedStateRestoresToTheStoredPlacement) {
    {
        TestApp writer;
        writer.WriteInteger("Frame", "X", 150);
        writer.WriteInteger("Frame", "Y", 100);
        writer.WriteInteger("Frame", "W", 600);
        writer.WriteInteger("Frame", "H", 450);
        writer.WriteInteger("Frame", "Maximized", 1);
    }
    auto app = MakeApplication<TestApp>();
    const HWND window = app->Frame().Handle;
    RunUntilIdle();
    ASSERT_TRUE(IsZoomed(window));
    // The zoomed window is larger than the stored one, so a width still at 600 shows that starting
    // maximised did not overwrite the normal placement.
    EXPECT_EQ(Stored("W"), 600);
    EXPECT_EQ(Stored("Maximized"), 1);
    DesktopRestore(window);
    RunUntilIdle();
    ASSERT_FALSE(IsZoomed(window));
    RECT outer{};
    GetWindowRect(window, &outer);
    EXPECT_EQ(outer.left, 150);
    EXPECT_EQ(outer.top, 100);
    EXPECT_EQ(outer.right - outer.left, 600);
    EXPECT_EQ(outer.bottom - outer.top, 450);
    // Restoring writes the placement again. It has to match the stored numbers, with just the flag
    // changed from 1 to 0.
    EXPECT_EQ(Stored("X"), 150);
    EXPECT_EQ(Stored("Y"), 100);
    EXPECT_EQ(Stored("W"), 600);
    EXPECT_EQ(Stored("H"), 450);
    EXPECT_EQ(Stored("Maximized"), 0);
}

// Three displays: a primary one with a panel along its bottom, a taller one to its right,
// and a small one below the primary.
struct FitCase {
    // The name becomes the last part of the test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    std::int32_t x, y, width, height;
    std::int32_t fittedX, fittedY, fittedWidth, fittedHeight;
};

class PlacementFit : public FrameworkTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(PlacementFit, BringsTheStoredRectangleOntoTheDisplayHoldingMostOfIt) {
    // Each display is given as its full bounds followed by its work area. The primary one is 1080
    // high but its work area ends at 1040, which leaves 40 pixels for the panel.
    platform::testing::SetScreens({{RECT{0, 0, 1920, 1080}, RECT{0, 0, 1920, 1040}},
                                   {RECT{1920, 0, 3200, 1024}, RECT{1920, 0, 3200, 1024}},
                                   {RECT{0, 1080, 640, 1560}, RECT{0, 1080, 640, 1560}}});
    const FitCase& c = GetParam();
    // The function changes its first four arguments in place, so it works on copies of the
    // constant case. The last two are the smallest width and height allowed.
    std::int32_t x = c.x, y = c.y, width = c.width, height = c.height;
    FitPlacementOnScreen(x, y, width, height, 800, 600);
    EXPECT_EQ(x, c.fittedX);
    EXPECT_EQ(y, c.fittedY);
    EXPECT_EQ(width, c.fittedWidth);
    EXPECT_EQ(height, c.fittedHeight);
}

// UnderThePanel would end at 700 + 600 = 1300, so its top moves up to 1040 - 600 = 440.
// MostlyOnTheSecondScreen has 220 columns on the primary display and 680 on the second, so it
// moves to 1920. OffEveryScreen touches no display and goes to the far corner of the primary: 1920
// - 800 = 1120 and 440. In FarBeyondTheNumbers, x + 800 does not fit in 32 bits. In the last case
// the minimum of 800 x 600 wins over the 640 x 480 display, so the window starts at that display's
// top left corner.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementFit,
    ::testing::Values(
        FitCase{"AlreadyOnTheScreen", 100, 100, 900, 700, 100, 100, 900, 700},
        FitCase{"OffEveryScreen", 5000, 5000, 800, 600, 1120, 440, 800, 600},
        FitCase{"WiderThanAnyScreen", 100, 100, 40000, 700, 0, 100, 1920, 700},
        FitCase{"BelowTheMinimum", 100, 100, 300, 200, 100, 100, 800, 600},
        FitCase{"NegativeSize", 100, 100, -25536, -5, 100, 100, 800, 600},
        FitCase{"UnderThePanel", 300, 700, 800, 600, 300, 440, 800, 600},
        FitCase{"TallerThanTheWorkArea", 0, 0, 1000, 1080, 0, 0, 1000, 1040},
        FitCase{"MostlyOnTheSecondScreen", 1700, 100, 900, 700, 1920, 100, 900, 700},
        FitCase{"WhollyOnTheSecondScreen", 2000, 200, 900, 800, 2000, 200, 900, 800},
        FitCase{"AboveAndLeftOfEverything", -500, -300, 800, 600, 0, 0, 800, 600},
        FitCase{"FarBeyondTheNumbers", 2147483000, -2147483000, 800, 600, 1120, 0, 800, 600},
        FitCase{"MinimumLargerThanTheSmallScreen", 10, 1100, 700, 400, 0, 1080, 800, 600}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

} // namespace
