/*
 * Checks animated moves, dragging and the outline by reading pixels back from a window of the
 * headless platform. The fixture paints the window in the table colour, makes it the animation
 * window and prepares two small bitmaps, one for the moving image and one for the table beneath
 * it. A test first puts the image in its start place, then runs the animation from there and
 * compares the window, the kept background and the platform's clock with what they should be.
 */
#include "presentation/card_animation.h"

#include <gtest/gtest.h>

#include "platform/gdi.h"
#include "platform/testing.h"
#include "platform/user.h"

namespace {

constexpr COLORREF kTable = RGB(0, 100, 0);
constexpr COLORREF kImage = RGB(0, 0, 200);
constexpr int kSize = 10;

// The caller owns the bitmap and must delete it. It is taken out of the memory DC before
// returning, because a bitmap can be selected into only one DC at a time.
HBITMAP SolidBitmap(COLORREF colour) {
    HBITMAP bitmap = CreateCompatibleBitmap(HDC(), kSize, kSize);
    HDC dc = CreateCompatibleDC(HDC());
    HGDIOBJ old = SelectObject(dc, bitmap);
    HBRUSH brush = CreateSolidBrush(colour);
    RECT all{0, 0, kSize, kSize};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    SelectObject(dc, old);
    DeleteDC(dc);
    return bitmap;
}

COLORREF BitmapPixel(HBITMAP bitmap, int x, int y) {
    HDC dc = CreateCompatibleDC(HDC());
    HGDIOBJ old = SelectObject(dc, bitmap);
    // The mask drops the top byte, leaving just the three colour bytes that RGB sets.
    COLORREF c = GetPixel(dc, x, y) & 0xFFFFFF;
    SelectObject(dc, old);
    DeleteDC(dc);
    return c;
}

// A plain table window with the image shown at its start and the table under it kept.
class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::testing::ResetHeadless();
        WNDCLASS wc;
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "animation-test";
        RegisterClass(&wc);
        window = CreateWindow("animation-test", "Table", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300,
                              HWND(), HMENU(), HINSTANCE(), nullptr);
        ASSERT_TRUE(window);
        HDC dc = GetDC(window);
        HBRUSH brush = CreateSolidBrush(kTable);
        RECT all{0, 0, 400, 300};
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        ReleaseDC(window, dc);
        // The moves and drags take no window argument, so the window must be named before the
        // first of them.
        SetAnimationWindow(window);
        image = SolidBitmap(kImage);
        background = SolidBitmap(kTable);
    }
    void TearDown() override {
        DeleteObject(image);
        DeleteObject(background);
        DestroyWindow(window);
    }
    // Draws on the window only and leaves the background bitmap alone, which therefore still holds
    // the table that the image now covers.
    void ShowImageAt(int x, int y) {
        HDC dc = GetDC(window);
        HDC src = CreateCompatibleDC(HDC());
        HGDIOBJ old = SelectObject(src, image);
        BitBlt(dc, x, y, kSize, kSize, src, 0, 0, SRCCOPY);
        SelectObject(src, old);
        DeleteDC(src);
        ReleaseDC(window, dc);
    }
    COLORREF At(int x, int y) {
        HDC dc = GetDC(window);
        COLORREF c = GetPixel(dc, x, y) & 0xFFFFFF;
        ReleaseDC(window, dc);
        return c;
    }
    HWND window;
    HBITMAP image, background;
};

TEST(AnimationSteps, ShortMovesTakeAPixelPerStepLongMovesTheLimit) {
    struct Case { int dx, dy, steps; };
    // The count equals the longer of the two distances without its sign, up to 16: (0, -7) takes 7
    // steps, while (-40, 300) stops at 16.
    const Case cases[] = {{5, 0, 5}, {0, -7, 7}, {300, 0, 16}, {-40, 300, 16}, {16, 3, 16}};
    for (const Case& c : cases) EXPECT_EQ(AnimationSteps(c.dx, c.dy), c.steps);
}

TEST_F(AnimationTest, MoveWaitsSixMillisecondsPerStepAndLandsOnTheEnd) {
    struct Case { int x1, y1; DWORD waited; };
    // Moving from x = 20 to 25 takes 5 steps, at least 30 ms; moving to 320 is 300 pixels, capped
    // at 16 steps, at least 96 ms.
    for (const Case& c : {Case{25, 20, 5 * 6}, Case{320, 20, 16 * 6}}) {
        ShowImageAt(20, 20);
        const DWORD before = platform::testing::Now();
        AnimateMove(20, 20, c.x1, c.y1, image, background);
        EXPECT_GE(platform::testing::Now() - before, c.waited);
        EXPECT_EQ(At(c.x1, c.y1), kImage);
        EXPECT_EQ(At(c.x1 + kSize - 1, c.y1 + kSize - 1), kImage);
        // Looked at only when the end place is clear of the start: the move of 5 pixels is
        // skipped, the move of 300 is checked.
        if (c.x1 - 20 >= kSize) {
            EXPECT_EQ(At(20, 20), kTable) << "start shows the table again";
        }
        // Put the table back for the next case.
        AnimateMove(c.x1, c.y1, 20, 20, image, background);
        EXPECT_EQ(BitmapPixel(background, 0, 0), kTable);
        // The image stands at (20, 20) again after the move back, so the whole window is painted
        // over.
        HDC dc = GetDC(window);
        HBRUSH brush = CreateSolidBrush(kTable);
        RECT all{0, 0, 400, 300};
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        ReleaseDC(window, dc);
    }
}

TEST_F(AnimationTest, MoveToTheSamePointDrawsNothing) {
    ShowImageAt(50, 50);
    const DWORD before = platform::testing::Now();
    AnimateMove(50, 50, 50, 50, image, background);
    // With no distance to cover there is no step to wait for, so the clock must not have moved at
    // all.
    EXPECT_EQ(platform::testing::Now(), before);
    EXPECT_EQ(BitmapPixel(background, 5, 5), kTable);
    EXPECT_EQ(At(55, 55), kImage);
}

// The first step overlaps the old place by 8 x 9 pixels, the second not at all, and both must
// restore the table. The scanned 40 x 40 corner contains the start and the first stop. After
// EndDrag the image stays at its last place, covering 200 to 209 across and 150 to 159 down.
TEST_F(AnimationTest, FarDragStepLeavesNoTrail) {
    ShowImageAt(10, 10);
    BeginDrag(10, 10, image, background);
    DragTo(12, 11);  // overlapping step
    DragTo(200, 150); // a jump: old and new places do not overlap
    EndDrag();
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) ASSERT_EQ(At(x, y), kTable) << x << "," << y;
    }
    EXPECT_EQ(At(200, 150), kImage);
    EXPECT_EQ(At(209, 159), kImage);
    EXPECT_EQ(At(210, 160), kTable);
}

// Drawing the same rectangle a second time is what erases it, so whoever moves an outline must
// repeat the old rectangle exactly before drawing the new one.
TEST_F(AnimationTest, OutlineDrawnTwiceRestoresTheWindow) {
    HDC dc = GetDC(window);
    const RECT r{30, 30, 80, 90};
    DrawOutline(dc, r);
    EXPECT_NE(GetPixel(dc, 30, 30) & 0xFFFFFF, kTable);
    DrawOutline(dc, r);
    EXPECT_EQ(GetPixel(dc, 30, 30) & 0xFFFFFF, kTable);
    ReleaseDC(window, dc);
}

} // namespace
