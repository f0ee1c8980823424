// Painting: the update area, erasing with the class brush, WM_PAINT only when the queue is
// otherwise empty, UpdateWindow at once.
#include "core_test_support.h"
#include "tests/support/test_folders.h"

namespace core_test {
namespace {

using namespace platform::testing;

class PaintingTest : public CoreTest {};

TEST_F(PaintingTest, PaintRecordHoldsTheUnionOfInvalidatedRectangles) {
    HWND frame = Frame();
    Settle();
    RECT painted{};
    BOOL erase = TRUE;
    int paints = 0;
    OnMessage() = [&](HWND w, UINT m, WPARAM, LPARAM) -> std::pair<bool, LRESULT> {
        if (m != WM_PAINT) return {false, 0};
        PAINTSTRUCT ps;
        BeginPaint(w, &ps);
        painted = ps.rcPaint;
        erase = ps.fErase;
        EndPaint(w, &ps);
        ++paints;
        return {true, 0};
    };
    const RECT a{10, 20, 30, 40}, b{100, 5, 120, 25};
    InvalidateRect(frame, &a, FALSE);
    InvalidateRect(frame, &b, FALSE);
    RunUntilIdle();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(painted.left, 10);
    EXPECT_EQ(painted.top, 5);
    EXPECT_EQ(painted.right, 120);
    EXPECT_EQ(painted.bottom, 40);
    EXPECT_FALSE(erase);
}

TEST_F(PaintingTest, PaintComesOnlyWhenNothingElseIsQueued) {
    HWND frame = Frame();
    Settle();
    InvalidateRect(frame, nullptr, TRUE);
    PostMessage(frame, WM_USER, 0, 0);
    PostMessage(frame, WM_USER + 1, 0, 0);
    RunUntilIdle();
    EXPECT_EQ(Messages(), (std::vector<UINT>{WM_USER, WM_USER + 1, WM_PAINT}));
}

TEST_F(PaintingTest, EraseFillsWithTheClassBrushUnlessTheWindowErasesItself) {
    HWND frame = Frame();
    Settle();
    // Paint the frame black directly, then let an erasing repaint bring back white.
    HDC dc = GetDC(frame);
    RECT all;
    GetClientRect(frame, &all);
    FillRect(dc, &all, HBRUSH(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(frame, dc);
    ASSERT_EQ(WindowPixel(frame, 5, 5), RGB(0, 0, 0));
    InvalidateRect(frame, nullptr, TRUE);
    RunUntilIdle();
    EXPECT_EQ(WindowPixel(frame, 5, 5), RGB(255, 255, 255));

    // A window that answers WM_ERASEBKGND itself keeps its pixels.
    dc = GetDC(frame);
    FillRect(dc, &all, HBRUSH(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(frame, dc);
    OnMessage() = [](HWND, UINT m, WPARAM, LPARAM) -> std::pair<bool, LRESULT> {
        return {m == WM_ERASEBKGND, 1};
    };
    InvalidateRect(frame, nullptr, TRUE);
    RunUntilIdle();
    EXPECT_EQ(WindowPixel(frame, 5, 5), RGB(0, 0, 0));
}

TEST_F(PaintingTest, AChildPaintedBeforeItsParentPaintsAgainAfterTheParentCoversIt) {
    HWND frame = Frame();
    Settle();
    // The frame paints all of its update area black, over any children (it does not clip
    // them); the child paints itself red.
    HWND child;
    OnMessage() = [&](HWND w, UINT m, WPARAM, LPARAM) -> std::pair<bool, LRESULT> {
        if (m == WM_ERASEBKGND) return {true, 1};
        if (m != WM_PAINT) return {false, 0};
        PAINTSTRUCT ps;
        const HDC dc = BeginPaint(w, &ps);
        const HBRUSH brush = CreateSolidBrush(w == frame ? RGB(0, 0, 0) : RGB(255, 0, 0));
        FillRect(dc, &ps.rcPaint, brush);
        DeleteObject(brush);
        EndPaint(w, &ps);
        return {true, 0};
    };
    InvalidateRect(frame, nullptr, TRUE);
    child = Child(frame, 30, 20, 40, 40);
    // The child shows at once, before the frame's pending paint comes round.
    UpdateWindow(child);
    ASSERT_EQ(WindowPixel(child, 5, 5), RGB(255, 0, 0));
    RunUntilIdle();
    EXPECT_EQ(WindowPixel(frame, 5, 5), RGB(0, 0, 0));
    EXPECT_EQ(WindowPixel(child, 5, 5), RGB(255, 0, 0));
    EXPECT_EQ(WindowPixel(child, 39, 39), RGB(255, 0, 0));
}

TEST_F(PaintingTest, UpdateWindowPaintsTheChildrenItsParentPaintedOver) {
    HWND frame = Frame();
    HWND child = Child(frame, 30, 20, 40, 40);
    Settle();
    OnMessage() = [&](HWND w, UINT m, WPARAM, LPARAM) -> std::pair<bool, LRESULT> {
        if (m == WM_ERASEBKGND) return {true, 1};
        if (m != WM_PAINT) return {false, 0};
        PAINTSTRUCT ps;
        const HDC dc = BeginPaint(w, &ps);
        const HBRUSH brush = CreateSolidBrush(w == frame ? RGB(0, 0, 0) : RGB(255, 0, 0));
        FillRect(dc, &ps.rcPaint, brush);
        DeleteObject(brush);
        EndPaint(w, &ps);
        return {true, 0};
    };
    // Only the frame is marked; its paint covers the child, which paints in the same pass.
    const RECT underChild{25, 15, 50, 45};
    InvalidateRect(frame, &underChild, FALSE);
    ValidateRect(child, nullptr);
    UpdateWindow(frame);
    EXPECT_EQ(WindowPixel(frame, 26, 16), RGB(0, 0, 0));
    EXPECT_EQ(WindowPixel(child, 5, 5), RGB(255, 0, 0));
    EXPECT_EQ(Messages(child), (std::vector<UINT>{WM_PAINT}));
}

TEST_F(PaintingTest, UpdateWindowPaintsAtOnceAndOnlyWhenSomethingIsInvalid) {
    HWND frame = Frame();
    Settle();
    UpdateWindow(frame);
    EXPECT_TRUE(Only(WM_PAINT).empty());
    InvalidateRect(frame, nullptr, FALSE);
    UpdateWindow(frame);
    EXPECT_EQ(Only(WM_PAINT).size(), 1u);
    RunUntilIdle();
    EXPECT_EQ(Only(WM_PAINT).size(), 1u) << "nothing was left to paint";
}

TEST_F(PaintingTest, ChildPixelsLiveInTheTopLevelSurfaceAtTheirOffset) {
    HWND frame = Frame();
    HWND child = Child(frame, 30, 20, 40, 40);
    Settle();
    HDC dc = GetDC(child);
    const RECT r{0, 0, 10, 10};
    FillRect(dc, &r, HBRUSH(GetStockObject(BLACK_BRUSH)));
    // Drawing is clipped to the child.
    const RECT outside{-20, -20, 0, 0};
    FillRect(dc, &outside, HBRUSH(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(child, dc);
    EXPECT_EQ(WindowPixel(frame, 30, 20), RGB(0, 0, 0));
    EXPECT_EQ(WindowPixel(child, 9, 9), RGB(0, 0, 0));
    EXPECT_EQ(WindowPixel(frame, 29, 19), RGB(255, 255, 255));
}

TEST_F(PaintingTest, WhatIsDrawnReachesTheScreenAtOnce) {
    HWND frame = Frame("CoreTestPlain", 100, 50);
    Settle();
    HDC dc = GetDC(frame);
    const RECT r{0, 0, 10, 10};
    FillRect(dc, &r, HBRUSH(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(frame, dc);
    // No paint, no idle loop: the screen shows it as soon as the context is released.
    EXPECT_EQ(ScreenPixel(105, 55), RGB(0, 0, 0));
    EXPECT_EQ(ScreenPixel(115, 55), RGB(255, 255, 255));
    EXPECT_TRUE(SaveScreenPng(testing_folders::ArtefactPath("core/screen.png")));
    EXPECT_TRUE(SaveWindowPng(frame, testing_folders::ArtefactPath("core/window.png")));
}

} // namespace
} // namespace core_test
