// The status bar: where the bar and its boxes lie, the box font, and immediate repainting.
#include "framework/status_bar.h"
#include "framework/window_helpers.h"
#include "framework_test_support.h"
#include "platform/testing.h"

namespace {

using platform::testing::RunUntilIdle;

class ToolBarTest : public FrameworkTest {
  protected:
    void SetUp() override {
        // The base set-up must come first: it resets the platform and starts the framework, and
        // the windows below are created on top of that. The bar in turn needs its parent's window.
        FrameworkTest::SetUp();
        ASSERT_TRUE(parent.Create("Parent", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, HWND(), HMENU(),
                                  ModuleInstance, nullptr));
        ASSERT_TRUE(bar.Create(parent));
    }
    // A child's rectangle in its parent's client coordinates.
    static RECT ChildRect(HWND child) {
        RECT rect{};
        GetWindowRect(child, &rect);
        POINT topLeft{rect.left, rect.top};
        ScreenToClient(GetParent(child), &topLeft);
        // Only the corner is converted. Width and height are the same in screen and client
        // coordinates, so they are added from the screen rectangle.
        return {topLeft.x, topLeft.y, topLeft.x + rect.right - rect.left,
                topLeft.y + rect.bottom - rect.top};
    }
    // A pixel of a child window, by its own client coordinates.
    COLORREF Pixel(HWND child, int x, int y) {
        // The point goes from the child's client area to the screen, then to an offset from the
        // parent's outer corner, because the pixel is read from the parent window's image.
        POINT point{x, y};
        ClientToScreen(child, &point);
        RECT outer{};
        GetWindowRect(parent.Handle, &outer);
        return platform::testing::WindowPixel(parent.Handle, point.x - outer.left,
                                              point.y - outer.top);
    }

    // Declared before the bar, so it is destroyed after it.
    OWindow parent;
    TToolBar bar;
};

TEST_F(ToolBarTest, TheBarRunsAlongTheBottomOfItsParent) {
    const RECT rect = ChildRect(bar.Handle);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 300 - 32);
    EXPECT_EQ(rect.right, 400);
    EXPECT_EQ(rect.bottom, 300);
    EXPECT_EQ(GetDlgCtrlID(bar.Handle), 190);
    EXPECT_EQ(platform::testing::WindowText(bar.Handle), "Button Bar");
}

TEST_F(ToolBarTest, BoxesFollowEachOtherWithTheRequestedGap) {
    TBarTextBox score(bar, "Score", 17);
    ASSERT_TRUE(score.Create(bar, 0, 130, "Score"));
    TBarTextBox second(bar, "", 0);
    ASSERT_TRUE(second.Create(bar, 0, 80, "Second"));

    // The first box starts at 11 and is 130 wide, so it ends at 141. With a gap of 0 the second
    // starts right there, and its 80 pixels move NextX on to 221.
    const RECT first = ChildRect(score.Handle);
    EXPECT_EQ(first.left, 11);
    EXPECT_EQ(first.top, 4);
    EXPECT_EQ(first.right - first.left, 130);
    EXPECT_EQ(first.bottom - first.top, 25);
    EXPECT_EQ(ChildRect(second.Handle).left, 141);
    EXPECT_EQ(bar.NextX, 221);
    EXPECT_EQ(GetDlgCtrlID(second.Handle), 199);
    EXPECT_EQ(second.Text, "Second");
}

TEST_F(ToolBarTest, ABoxOf25PixelsWritesIn19PixelText) {
    const HDC dc = CreateCompatibleDC(HDC());
    const HFONT font = CreateBarTextFont(25);
    const HGDIOBJ previous = SelectObject(dc, font);
    EXPECT_EQ(TextHeight(dc), 19);
    // The font has to be out of the context before it is deleted, so the previous one is selected
    // again first.
    SelectObject(dc, previous);
    DeleteObject(font);
    DeleteDC(dc);
}

TEST_F(ToolBarTest, TheBoxShowsASunkenGreyPanel) {
    TBarTextBox box(bar, "", 0);
    ASSERT_TRUE(box.Create(bar, 0, 60, ""));
    RunUntilIdle();
    // The box is 60 x 25, so x = 59 and y = 24 are its last column and row. Grey on the left and
    // white on the right and bottom make it look sunken. The inside is compared with the bar at x
    // = 300, well clear of the box.
    EXPECT_EQ(Pixel(box.Handle, 0, 0), GrayColor());
    EXPECT_EQ(Pixel(box.Handle, 0, 20), GrayColor());
    EXPECT_EQ(Pixel(box.Handle, 59, 10), RGB(255, 255, 255));
    EXPECT_EQ(Pixel(box.Handle, 30, 24), RGB(255, 255, 255));
    EXPECT_EQ(Pixel(box.Handle, 30, 12), Pixel(bar.Handle, 300, 12));
}

TEST_F(ToolBarTest, SetTextRepaintsBeforeItReturns) {
    TBarTextBox box(bar, "", 0);
    ASSERT_TRUE(box.Create(bar, 0, 130, ""));
    // The first painting is finished here. Nothing runs the queue after SetText, so the dark
    // pixels counted below must have been drawn during that call.
    RunUntilIdle();
    const auto darkPixels = [&] {
        int count = 0;
        // The loops leave out a margin of two pixels on each side of the 130 x 25 box, so its
        // edges are not counted as text.
        for (int y = 2; y < 23; ++y)
            for (int x = 2; x < 128; ++x)
                if (Pixel(box.Handle, x, y) == RGB(0, 0, 0)) ++count;
        return count;
    };
    EXPECT_EQ(darkPixels(), 0);
    box.SetText("Score: 12");
    EXPECT_EQ(box.Text, "Score: 12");
    EXPECT_GT(darkPixels(), 20);
}

} // namespace
