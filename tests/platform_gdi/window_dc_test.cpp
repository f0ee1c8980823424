// Window contexts: drawing lands on the window at once, at the window's origin, clipped to
// its client area, to what its children leave (WS_CLIPCHILDREN) and to the paint area.
#include <gtest/gtest.h>

#include "platform/kernel.h"
#include "platform/testing.h"
#include "platform/user.h"

namespace {

using platform::testing::WindowPixel;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBack = RGB(0, 0, 255);
constexpr COLORREF kChild = RGB(0, 255, 0);

// Read by PaintingProc whenever it paints and not put back between tests, so a test sets it before
// it lets its window paint.
COLORREF paintColour = RGB(1, 2, 3);

LRESULT PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(window, message, wParam, lParam);
}

// Paints its whole client rectangle in paintColour, which BeginPaint clips to the update area.
LRESULT PaintingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        // BeginPaint also marks the update area as painted; without the pair of calls WM_PAINT
        // would keep coming.
        HDC dc = BeginPaint(window, &ps);
        HBRUSH brush = CreateSolidBrush(paintColour);
        RECT all{0, 0, 1000, 1000};
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        EndPaint(window, &ps);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

class WindowDC : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first, so that both window classes are registered in the fresh state.
        platform::testing::ResetHeadless();
        Register("GdiPlainTest", PlainProc, SysColorBrushValue(COLOR_WINDOW));
        // Without a background brush nothing is erased, so the colours seen in such a window come
        // from PaintingProc.
        Register("GdiPaintTest", PaintingProc, HBRUSH());
    }
    void Register(const char* name, WNDPROC proc, HBRUSH background) {
        WNDCLASS wc;
        wc.lpfnWndProc = proc;
        wc.hInstance = GetModuleHandle(nullptr);
        wc.hbrBackground = background;
        wc.lpszClassName = name;
        RegisterClass(&wc);
    }
    // Each window is visible from the start. For a child, x and y count from the parent's client
    // area; without a parent they are screen positions.
    HWND Make(const char* cls, DWORD style, int x, int y, int w, int h, HWND parent = HWND()) {
        return CreateWindow(cls, "", style | WS_VISIBLE, x, y, w, h, parent, HMENU(),
                            GetModuleHandle(nullptr), nullptr);
    }
};

TEST_F(WindowDC, DrawingShowsAtOnceOutsideTheChildren) {
    HWND top = Make("GdiPlainTest", WS_POPUP | WS_CLIPCHILDREN, 10, 10, 60, 40);
    HWND child = Make("GdiPlainTest", WS_CHILD, 20, 10, 15, 12, top);
    ASSERT_TRUE(top && child);
    // Lets the first paints and erases finish, or they could later cover what the test draws.
    platform::testing::RunUntilIdle();
    HDC childDC = GetDC(child);
    HBRUSH green = CreateSolidBrush(kChild);
    // Reaches past both windows on every side, so only clipping keeps the fills within them.
    RECT all{-5, -5, 100, 100};
    FillRect(childDC, &all, green);
    ReleaseDC(child, childDC);
    HDC dc = GetDC(top);
    HBRUSH red = CreateSolidBrush(kRed);
    // The parent is filled after the child, so the child's green survives only if WS_CLIPCHILDREN
    // cuts it out of this fill.
    FillRect(dc, &all, red);
    ReleaseDC(top, dc);
    DeleteObject(red);
    DeleteObject(green);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            // The child sits at (20, 10) and is 15 by 12, hence columns 20 to 34 and rows 10 to
            // 21.
            const bool inChild = x >= 20 && x < 35 && y >= 10 && y < 22;
            EXPECT_EQ(WindowPixel(top, x, y), inChild ? kChild : kRed) << x << "," << y;
        }
    EXPECT_FALSE(ReleaseDC(top, dc)); // released once only
}

TEST_F(WindowDC, PaintContextsDrawOnlyTheUpdateArea) {
    HWND top = Make("GdiPaintTest", WS_POPUP, 0, 0, 50, 30);
    paintColour = kBack;
    platform::testing::RunUntilIdle();
    EXPECT_EQ(WindowPixel(top, 49, 29), kBack);
    // A new colour for the second paint tells repainted pixels from those left over from the
    // first.
    paintColour = kRed;
    RECT part{10, 5, 20, 15};
    InvalidateRect(top, &part, FALSE);
    // Sends WM_PAINT at once. The procedure fills 1000 by 1000 pixels, yet only the invalidated 10
    // by 10 may turn red.
    UpdateWindow(top);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 50; ++x) {
            const bool inside = x >= 10 && x < 20 && y >= 5 && y < 15;
            EXPECT_EQ(WindowPixel(top, x, y), inside ? kRed : kBack) << x << "," << y;
        }
}

TEST_F(WindowDC, WindowContextsBlitIntoMemoryAndBack) {
    HWND top = Make("GdiPlainTest", WS_POPUP, 0, 0, 40, 30);
    // The background has to be painted before the copy, as pixel (0, 0) is expected to hold the
    // window colour.
    platform::testing::RunUntilIdle();
    HDC dc = GetDC(top);
    SetPixel(dc, 3, 4, kRed);
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 10, 10);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, 10, 10, dc, 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(memory, 3, 4), kRed);
    EXPECT_EQ(GetPixel(memory, 0, 0), GetSysColor(COLOR_WINDOW));
    BitBlt(dc, 20, 15, 10, 10, memory, 0, 0, SRCCOPY);
    EXPECT_FALSE(SelectObject(dc, bitmap)); // a window context holds no bitmap
    ReleaseDC(top, dc);
    // The red pixel went from (3, 4) in the window to (3, 4) in the bitmap, and back to (20 + 3,
    // 15 + 4).
    EXPECT_EQ(WindowPixel(top, 23, 19), kRed);
    // Puts the first bitmap back, so that the test's own is no longer selected when it is deleted.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

} // namespace
