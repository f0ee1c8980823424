// The small window and drawing functions of the card-game base.
#include "framework/animation_setting.h"
#include "framework/window_helpers.h"
#include "framework_test_support.h"

namespace {

// Checks small window, drawing, menu and rectangle functions against results that can be worked
// out by hand. Each test builds its own windows, bitmaps or menu, makes the call, then reads the
// outcome back through the platform or the output argument. The last test only reads the animation
// values.
class StdwinFunctionsTest : public FrameworkTest {};

// WS_POPUP without a border or caption makes the outer rectangle exactly the size asked for, so
// the expected positions need no allowance for a frame. With no owner, x and y are screen
// coordinates.
HWND Popup(int x, int y, int width, int height) {
    return CreateWindowEx(0, OWindowClassName, "", WS_POPUP, x, y, width, height, HWND(), HMENU(),
                          ModuleInstance, nullptr);
}

TEST_F(StdwinFunctionsTest, CentreWindowCentresTheOuterRectangleOnTheReference) {
    const HWND reference = Popup(50, 40, 300, 200);
    const HWND window = Popup(0, 0, 100, 50);
    CentreWindow(window, reference);
    RECT rect{};
    GetWindowRect(window, &rect);
    // Half the spare room is added on each axis: 50 + (300 - 100) / 2 = 150 across and 40 + (200 -
    // 50) / 2 = 115 down.
    EXPECT_EQ(rect.left, 150);
    EXPECT_EQ(rect.top, 115);
    EXPECT_EQ(rect.right - rect.left, 100);
    EXPECT_EQ(rect.bottom - rect.top, 50);
}

TEST_F(StdwinFunctionsTest, DrawBitmapCopiesTheWholeBitmapWithTheRasterOperation) {
    const HDC screen = CreateCompatibleDC(HDC());
    const HBITMAP target = CreateCompatibleBitmap(screen, 10, 10);
    SelectObject(screen, target);
    const std::uint32_t red[12] = {0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000,
                                   0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000};
    const HBITMAP block = CreateBitmap(4, 3, 1, 32, red);
    DrawBitmap(screen, block, 2, 1, SRCCOPY);
    EXPECT_EQ(GetPixel(screen, 2, 1), RGB(255, 0, 0));
    // A 4 by 3 block at (2, 1) covers columns 2 to 5 and rows 1 to 3, so this is its last pixel
    // and the next two checks lie just outside.
    EXPECT_EQ(GetPixel(screen, 5, 3), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(screen, 6, 3), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(screen, 5, 4), RGB(0, 0, 0));
    // SRCAND of red over red keeps red; over black keeps black.
    DrawBitmap(screen, block, 4, 1, SRCAND);
    EXPECT_EQ(GetPixel(screen, 5, 1), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(screen, 7, 1), RGB(0, 0, 0));
    // The DC goes first, because a bitmap still selected into a DC can't be deleted.
    DeleteDC(screen);
    DeleteObject(target);
    DeleteObject(block);
}

TEST_F(StdwinFunctionsTest, CheckMenuCommandSetsAndClearsTheMark) {
    const HMENU menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, 205, "&Sound effects");
    CheckMenuCommand(menu, 205, true);
    EXPECT_TRUE(GetMenuState(menu, 205, MF_BYCOMMAND) & MF_CHECKED);
    CheckMenuCommand(menu, 205, false);
    EXPECT_FALSE(GetMenuState(menu, 205, MF_BYCOMMAND) & MF_CHECKED);
    DestroyMenu(menu);
}

TEST_F(StdwinFunctionsTest, IntersectRectsAnswersWhetherTheyOverlap) {
    RECT out{};
    EXPECT_TRUE(IntersectRects(out, RECT{0, 0, 10, 10}, RECT{5, 6, 20, 20}));
    EXPECT_EQ(out.left, 5);
    EXPECT_EQ(out.top, 6);
    EXPECT_EQ(out.right, 10);
    EXPECT_EQ(out.bottom, 10);
    // Right and bottom edges are exclusive, so rectangles that merely share the edge x = 10 have
    // no overlap.
    EXPECT_FALSE(IntersectRects(out, RECT{0, 0, 10, 10}, RECT{10, 0, 20, 10}));
}

TEST_F(StdwinFunctionsTest, TheAnimationSettingIsBitmapModeWithSixteenSteps) {
    EXPECT_EQ(AnimateSetting.Mode, AnimateBitmap);
    EXPECT_TRUE(AnimateSetting.UseBitmap);
    EXPECT_EQ(AnimateSetting.Step, 16);
    EXPECT_FALSE(AnimatePreset(AnimateOutline).UseBitmap);
    EXPECT_EQ(AnimatePreset(AnimateOutline).Step, 32);
    EXPECT_EQ(AnimatePreset(AnimateOff).Step, 1);
}

} // namespace
