// Top-level windows under a window manager that frames them: placements asked for and
// answered are outer ones, the surface is what the frame leaves, the size limits reach the
// desktop before the window shows and when they change, and nothing drifts over many cycles.
#include "core_test_support.h"
#include "platform/testing/headless_access.h"

namespace core_test {
namespace {

using namespace platform::testing;

// A frame as a typical window manager draws it: one pixel at the sides, a 20-pixel title bar
// and a 5-pixel grip at the bottom.
constexpr platform::FrameExtents kFrame{1, 20, 1, 5};

class WindowFrameTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Headless().SetFrameExtents(kFrame);
    }

    static const platform::HeadlessDriver::NativeState* Native(HWND window) {
        for (platform::NativeWindowId id = 1; id < 64; ++id) {
            const auto* state = Headless().Find(id);
            if (state && state->request.title == WindowText(window)) return state;
        }
        return nullptr;
    }

    static RECT Outer(HWND window) {
        RECT r{};
        GetWindowRect(window, &r);
        return r;
    }

    // Answers WM_GETMINMAXINFO with the given minimum tracking size.
    static void MinimumOf(int* width, int* height) {
        OnMessage() = [width, height](HWND, UINT m, WPARAM, LPARAM lp) -> std::pair<bool, LRESULT> {
            if (m != WM_GETMINMAXINFO) return {false, 0};
            auto* info = reinterpret_cast<MINMAXINFO*>(lp);
            info->ptMinTrackSize = POINT{*width, *height};
            return {true, 0};
        };
    }
};

TEST_F(WindowFrameTest, TheOuterPlacementAskedForIsTheOneAnsweredAndTheSurfaceFillsTheInside) {
    struct Case {
        const char* what;
        DWORD style;
        DWORD exStyle;
        bool framed;
        bool modal;
    };
    const Case cases[] = {
        {"a frame", WS_OVERLAPPEDWINDOW, 0, true, false},
        {"a dialog", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, true, true},
        {"a caption-less modal pop-up", WS_POPUP, WS_EX_DLGMODALFRAME, false, true},
        {"a plain pop-up", WS_POPUP, 0, false, false},
    };
    for (const Case& c : cases) {
        HWND window = CreateWindowEx(c.exStyle, "CoreTestPlain", c.what, c.style | WS_VISIBLE, 100,
                                     50, 400, 300, HWND(), HMENU(), HINSTANCE(), nullptr);
        ASSERT_TRUE(window) << c.what;
        const RECT outer = Outer(window);
        EXPECT_EQ(outer.left, 100) << c.what;
        EXPECT_EQ(outer.top, 50) << c.what;
        EXPECT_EQ(outer.right - outer.left, 400) << c.what;
        EXPECT_EQ(outer.bottom - outer.top, 300) << c.what;
        const auto* native = Native(window);
        ASSERT_NE(native, nullptr) << c.what;
        const int frameWidth = c.framed ? kFrame.left + kFrame.right : 0;
        const int frameHeight = c.framed ? kFrame.top + kFrame.bottom : 0;
        EXPECT_EQ(native->request.x, 100 + (c.framed ? kFrame.left : 0)) << c.what;
        EXPECT_EQ(native->request.y, 50 + (c.framed ? kFrame.top : 0)) << c.what;
        EXPECT_EQ(native->request.width, 400 - frameWidth) << c.what;
        EXPECT_EQ(native->request.height, 300 - frameHeight) << c.what;
        EXPECT_EQ(native->request.modal, c.modal) << c.what;
        DestroyWindow(window);
    }
}

TEST_F(WindowFrameTest, SizeLimitsReachTheDesktopBeforeTheFirstShowAndWhenTheyChange) {
    int minWidth = 300, minHeight = 200;
    MinimumOf(&minWidth, &minHeight);
    HWND frame = CreateWindow("CoreTestPlain", "Limited", WS_OVERLAPPEDWINDOW, 10, 10, 500, 400,
                              HWND(), HMENU(), HINSTANCE(), nullptr);
    ASSERT_TRUE(frame);
    EXPECT_EQ(Native(frame)->limitsTold, 0) << "nothing is told while the answer may change";
    ShowWindow(frame, SW_SHOWNORMAL);
    const auto* native = Native(frame);
    ASSERT_EQ(native->limitsTold, 1);
    // The desktop's limits are the surface's: the outer minimum less the frame.
    EXPECT_EQ(native->minWidth, 300 - kFrame.left - kFrame.right);
    EXPECT_EQ(native->minHeight, 200 - kFrame.top - kFrame.bottom);
    EXPECT_GT(native->maxWidth, native->minWidth);

    // Asked again at a resize: the same answer is not told again, a new one is.
    DesktopResize(frame, 450, 350);
    RunUntilIdle();
    EXPECT_EQ(native->limitsTold, 1);
    minWidth = 420;
    DesktopResize(frame, 460, 350);
    RunUntilIdle();
    EXPECT_EQ(native->limitsTold, 2);
    EXPECT_EQ(native->minWidth, 420 - kFrame.left - kFrame.right);
    // A resize below the minimum is held at the outer minimum, not at a surface that large.
    DesktopResize(frame, 100, 100);
    RunUntilIdle();
    const RECT outer = Outer(frame);
    EXPECT_EQ(outer.right - outer.left, 420);
    EXPECT_EQ(outer.bottom - outer.top, 200);
}

TEST_F(WindowFrameTest, NoDriftOverTwentyCyclesOfResizeMaximizeRestoreAndRestart) {
    int minWidth = 800, minHeight = 600;
    MinimumOf(&minWidth, &minHeight);
    RECT stored{100, 50, 100 + 900, 50 + 700};
    for (int cycle = 0; cycle < 20; ++cycle) {
        HWND frame = CreateWindow("CoreTestPlain", "Cycling", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                  stored.left, stored.top, stored.right - stored.left,
                                  stored.bottom - stored.top, HWND(), HMENU(), HINSTANCE(), nullptr);
        ASSERT_TRUE(frame);
        RunUntilIdle();
        const RECT opened = Outer(frame);
        ASSERT_EQ(opened.left, stored.left) << "cycle " << cycle;
        ASSERT_EQ(opened.top, stored.top) << "cycle " << cycle;
        ASSERT_EQ(opened.right, stored.right) << "cycle " << cycle;
        ASSERT_EQ(opened.bottom, stored.bottom) << "cycle " << cycle;
        // The desktop gives the same surface back after each round of changes.
        const auto* native = Native(frame);
        const int insideWidth = native->request.width, insideHeight = native->request.height;
        DesktopResize(frame, insideWidth + 10, insideHeight + 10);
        RunUntilIdle();
        DesktopResize(frame, insideWidth, insideHeight);
        RunUntilIdle();
        DesktopMaximize(frame);
        RunUntilIdle();
        DesktopRestore(frame);
        RunUntilIdle();
        stored = Outer(frame); // what the frame stores on the way out
        DestroyWindow(frame);
        RunUntilIdle();
    }
    EXPECT_EQ(stored.right - stored.left, 900);
    EXPECT_EQ(stored.bottom - stored.top, 700);
    EXPECT_EQ(stored.left, 100);
    EXPECT_EQ(stored.top, 50);
}

// A window manager that drops the borders of a maximised window (as openbox does) holds the
// limits it was told for the window's whole life: those of the restored window's frame.
TEST_F(WindowFrameTest, AMaximisedWindowsThinnerFrameLeavesTheLimitsOfItsRestoredSize) {
    constexpr platform::FrameExtents kMaximizedFrame{0, 19, 0, 0};
    Headless().SetFrameExtents(kFrame, kMaximizedFrame);
    int minWidth = 800, minHeight = 600;
    MinimumOf(&minWidth, &minHeight);
    HWND frame = CreateWindow("CoreTestPlain", "At its minimum", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                              100, 50, 800, 600, HWND(), HMENU(), HINSTANCE(), nullptr);
    ASSERT_TRUE(frame);
    RunUntilIdle();
    const auto* native = Native(frame);
    ASSERT_NE(native, nullptr);
    for (int cycle = 0; cycle < 3; ++cycle) {
        DesktopMaximize(frame);
        RunUntilIdle();
        ASSERT_TRUE(IsZoomed(frame));
        EXPECT_EQ(native->minWidth, 800 - kFrame.left - kFrame.right) << "cycle " << cycle;
        EXPECT_EQ(native->minHeight, 600 - kFrame.top - kFrame.bottom) << "cycle " << cycle;
        DesktopRestore(frame);
        RunUntilIdle();
        const RECT outer = Outer(frame);
        EXPECT_EQ(outer.right - outer.left, 800) << "cycle " << cycle;
        EXPECT_EQ(outer.bottom - outer.top, 600) << "cycle " << cycle;
    }
}

} // namespace
} // namespace core_test
