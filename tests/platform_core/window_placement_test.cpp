// Placement: rectangles, the client area under a menu bar, show states with their size
// messages, and the desktop's resizes held to the window's minimum.
#include "core_test_support.h"
#include "platform/core/nonclient.h"

namespace core_test {
namespace {

using namespace platform::testing;

// Checks where windows end up and which size messages they hear, both for calls the program makes
// itself and for changes coming from the desktop, which are handled during RunUntilIdle().
// Settle() comes before the action under test so that the messages picked out by Only() leave out
// what creation sent. The menu bar's height comes from the shared NonClient() hooks, which
// TearDown puts back to their defaults so that no later test inherits them.
class WindowPlacementTest : public CoreTest {
protected:
    void TearDown() override {
        platform::NonClient() = platform::NonClientHooks{};
        CoreTest::TearDown();
    }
};

TEST_F(WindowPlacementTest, RectanglesOfFramesChildrenAndTheDesktop) {
    HWND frame = Frame("CoreTestPlain", 100, 50, 400, 300);
    HWND child = Child(frame, 30, 20, 40, 10);
    RECT r;
    ASSERT_TRUE(GetWindowRect(frame, &r));
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 50);
    EXPECT_EQ(r.right, 500);
    EXPECT_EQ(r.bottom, 350);
    ASSERT_TRUE(GetWindowRect(child, &r));
    // A child is placed from its parent's client origin: 100 + 30 gives 130, and 50 + 20 gives 70.
    EXPECT_EQ(r.left, 130);
    EXPECT_EQ(r.top, 70);
    ASSERT_TRUE(GetClientRect(child, &r));
    EXPECT_EQ(r.right, 40);
    EXPECT_EQ(r.bottom, 10);
    ASSERT_TRUE(GetClientRect(GetDesktopWindow(), &r));
    EXPECT_EQ(r.right, 1024);
    EXPECT_EQ(r.bottom, 768);
    POINT p{5, 5};
    ClientToScreen(child, &p);
    // 130 + 5; WindowFromPoint then takes this screen position and must find the child, not the
    // frame under it.
    EXPECT_EQ(p.x, 135);
    EXPECT_EQ(WindowFromPoint(p), child);
}

TEST_F(WindowPlacementTest, ClientAreaOfAFrameWithAMenuExcludesTheBar) {
    // The hook ignores its arguments, so a made-up menu handle is enough. A bar of 20 leaves 200 -
    // 20 = 180 of client height and the full width.
    platform::NonClient().menuBarHeight = [](HWND, HMENU, int) { return 20; };
    HWND frame = CreateWindow("CoreTestPlain", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                              300, 200, HWND(), HMENU(0x999u), HINSTANCE(), nullptr);
    RECT r;
    GetClientRect(frame, &r);
    EXPECT_EQ(r.bottom, 180);
    EXPECT_EQ(r.right, 300);
    HWND child = Child(frame, 0, 0, 10, 10);
    GetWindowRect(child, &r);
    EXPECT_EQ(r.top, 20) << "a child's y counts from below the bar";
    EXPECT_EQ(GetMenu(frame), HMENU(0x999u));
}

TEST_F(WindowPlacementTest, MoveWindowAndSetWindowPosSendMoveAndSize) {
    HWND frame = Frame();
    HWND child = Child(frame, 0, 0, 10, 10);
    Settle();
    MoveWindow(child, 5, 6, 70, 80, TRUE);
    ASSERT_EQ(Only(WM_SIZE).size(), 1u);
    EXPECT_EQ(LOWORD(Only(WM_SIZE)[0].lParam), 70);
    EXPECT_EQ(GET_X_LPARAM(Only(WM_MOVE).at(0).lParam), 5);
    // Emptying the log makes the next check speak for SetWindowPos alone.
    Log().clear();
    // SWP_NOSIZE makes the two zeros count for nothing, so the width stays 70.
    SetWindowPos(child, HWND(), 50, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_TRUE(Only(WM_SIZE).empty());
    RECT r;
    GetClientRect(child, &r);
    EXPECT_EQ(r.right, 70);
    MoveWindow(child, 0, 0, -5, -5, TRUE);
    GetClientRect(child, &r);
    EXPECT_EQ(r.right, 0) << "negative sizes become empty";
}

TEST_F(WindowPlacementTest, ShowStatesSendTheirSizeTypes) {
    HWND frame = Frame("CoreTestPlain", 100, 50, 400, 300);
    Settle();
    ShowWindow(frame, SW_SHOWMAXIMIZED);
    EXPECT_TRUE(IsZoomed(frame));
    RECT r;
    GetWindowRect(frame, &r);
    EXPECT_EQ(r.right - r.left, 1024);
    ShowWindow(frame, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(frame));
    EXPECT_FALSE(IsZoomed(frame));
    ShowWindow(frame, SW_RESTORE);
    EXPECT_TRUE(IsZoomed(frame)) << "restoring an iconic window brings back its zoomed state";
    // The first restore only undid the minimize; it takes a second one to return to the 400 by 300
    // placement at 100, 50.
    ShowWindow(frame, SW_RESTORE);
    EXPECT_FALSE(IsZoomed(frame));
    GetWindowRect(frame, &r);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.right - r.left, 400);
    std::vector<WPARAM> types;
    for (const auto& m : Only(WM_SIZE)) types.push_back(m.wParam);
    EXPECT_EQ(types, (std::vector<WPARAM>{SIZE_MAXIMIZED, SIZE_MINIMIZED, SIZE_MAXIMIZED,
                                          SIZE_RESTORED}));
    EXPECT_EQ(LOWORD(Only(WM_SIZE).back().lParam), 400);
}

TEST_F(WindowPlacementTest, DesktopResizeAsksMinMaxInfoAndIsHeldToTheMinimum) {
    HWND frame = Frame("CoreTestPlain", 0, 0, 900, 700);
    Settle();
    OnMessage() = [](HWND, UINT m, WPARAM, LPARAM lp) -> std::pair<bool, LRESULT> {
        if (m != WM_GETMINMAXINFO) return {false, 0};
        auto* info = reinterpret_cast<MINMAXINFO*>(lp);
        info->ptMinTrackSize.x = 800;
        info->ptMinTrackSize.y = 600;
        return {true, 0};
    };
    // Width and height are held separately: 500 is raised to the minimum of 800, while 650 already
    // exceeds 600 and stays.
    DesktopResize(frame, 500, 650);
    RunUntilIdle();
    RECT r;
    GetWindowRect(frame, &r);
    EXPECT_EQ(r.right - r.left, 800);
    EXPECT_EQ(r.bottom - r.top, 650);
    DesktopResize(frame, 1000, 720);
    RunUntilIdle();
    GetClientRect(frame, &r);
    EXPECT_EQ(r.right, 1000);
    EXPECT_EQ(LOWORD(Only(WM_SIZE).back().lParam), 1000);
}

TEST_F(WindowPlacementTest, DesktopMaximizeAndRestoreKeepTheRestoredPlacement) {
    HWND frame = Frame("CoreTestPlain", 100, 50, 400, 300);
    Settle();
    DesktopMaximize(frame);
    RunUntilIdle();
    EXPECT_TRUE(IsZoomed(frame));
    DesktopRestore(frame);
    RunUntilIdle();
    EXPECT_FALSE(IsZoomed(frame));
    RECT r;
    GetWindowRect(frame, &r);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.right - r.left, 400);
    // The last size message must carry the restored width of 400, not that of the zoomed window.
    const auto last = Only(WM_SIZE).back();
    EXPECT_EQ(last.wParam, SIZE_RESTORED);
    EXPECT_EQ(LOWORD(last.lParam), 400);
}

} // namespace
} // namespace core_test
