// The scope guards for drawing objects give back what they took, once, when they go.
#include <utility>

#include "framework/gdi_guards.h"
#include "framework_test_support.h"

namespace {

class GdiGuardsTest : public FrameworkTest {};

constexpr COLORREF Red = RGB(255, 0, 0);

// The colour at (x, y) of a bitmap, read through a context of its own.
COLORREF PixelOf(HBITMAP bitmap, int x, int y) {
    return GetPixel(MemoryContext(HDC(), bitmap), x, y);
}

TEST_F(GdiGuardsTest, AMemoryContextDrawsIntoItsBitmapAndGoesWithTheGuard) {
    const HBITMAP bitmap = CreateCompatibleBitmap(HDC(), 8, 8);
    HDC held;
    {
        const MemoryContext memory(HDC(), bitmap);
        held = memory;
        ASSERT_TRUE(memory);
        const HBRUSH red = CreateSolidBrush(Red);
        const RECT all{0, 0, 8, 8};
        FillRect(memory, &all, red);
        DeleteObject(red);
    }
    EXPECT_FALSE(DeleteDC(held));
    // The bitmap stays the caller's, with what was drawn.
    EXPECT_EQ(PixelOf(bitmap, 7, 7), Red);
    EXPECT_TRUE(DeleteObject(bitmap));
}

TEST_F(GdiGuardsTest, AMovedMemoryContextIsDeletedOnceByItsLastHolder) {
    MemoryContext first{HDC()};
    const HDC held = first;
    MemoryContext second = std::move(first);
    EXPECT_FALSE(first);
    EXPECT_EQ(HDC(second), held);
    // Taking another context deletes the one held before.
    second = MemoryContext{HDC()};
    EXPECT_TRUE(second);
    EXPECT_NE(HDC(second), held);
    EXPECT_FALSE(DeleteDC(held));
    second.Delete();
    EXPECT_FALSE(second);
}

TEST_F(GdiGuardsTest, ASelectedObjectIsInTheContextOnlyWhileTheGuardLasts) {
    const HBITMAP bitmap = CreateCompatibleBitmap(HDC(), 8, 8);
    const MemoryContext memory(HDC(), bitmap);
    PatBlt(memory, 0, 0, 8, 8, WHITENESS);
    const HPEN red = CreatePen(PS_SOLID, 1, Red);
    {
        const SelectedObject pen(memory, red);
        MoveToEx(memory, 0, 1, nullptr);
        LineTo(memory, 8, 1);
    }
    MoveToEx(memory, 0, 3, nullptr);
    LineTo(memory, 8, 3);
    EXPECT_EQ(GetPixel(memory, 4, 1), Red);
    EXPECT_EQ(GetPixel(memory, 4, 3), RGB(0, 0, 0));
    EXPECT_TRUE(DeleteObject(red));
}

TEST_F(GdiGuardsTest, AWindowContextIsReleasedWithTheGuard) {
    const HWND window = CreateWindowEx(0, OWindowClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 40,
                                       HWND(), HMENU(), ModuleInstance, nullptr);
    HDC held;
    {
        const WindowContext dc(window);
        held = dc;
        EXPECT_TRUE(dc);
    }
    EXPECT_EQ(ReleaseDC(window, held), 0);
    DestroyWindow(window);
}

} // namespace
