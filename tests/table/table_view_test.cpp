// The table view: painting the table and the piles, resizing, and its edges.
#include <gtest/gtest.h>

#include "platform/testing.h"
#include "presentation/card_images.h"
#include "table_test_support.h"

namespace {

class TableViewTest : public TableTest {
protected:
    // The base SetUp must come first, because the application starts on the store and modules it
    // prepares.
    void SetUp() override {
        TableTest::SetUp();
        StartApp();
    }
};

TEST_F(TableViewTest, ARepaintAwayFromThePilesShowsOnlyTheTable) {
    // With cards 75 pixels wide this pile ends near x = 95, well to the left of the area repainted
    // below.
    AddPile(20, 20, 0, 20, {Up(1, 0), Up(2, 1)});
    const RECT area{300, 200, 360, 240};
    // Spoil the area first, so only the repaint can make it table-coloured again.
    const HDC dc = GetDC(viewWindow);
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, &area, red);
    DeleteObject(red);
    ReleaseDC(viewWindow, dc);
    InvalidateRect(viewWindow, &area, TRUE);
    // UpdateWindow paints before it returns, so the pixels can be read straight away.
    UpdateWindow(viewWindow);
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            ASSERT_EQ(ViewPixel(x, y), TableColor & 0xFFFFFF) << x << "," << y;
        }
    }
}

TEST_F(TableViewTest, PaintAreaDrawsThePilesOverTheTable) {
    auto& pile = AddPile(40, 30, 0, 0, {Down(1, 0)});
    const RECT area{0, 0, 200, 200};
    const HDC dc = CreateCompatibleDC(HDC());
    const HBITMAP bitmap = CreateCompatibleBitmap(HDC(), 200, 200);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    view->PaintArea(dc, area);
    // The first point is the middle of the card; the second, at 20,20, lies above and to the left
    // of the pile at 40,30.
    const COLORREF inside = GetPixel(dc, 40 + CardWidth() / 2, 30 + CardHeight() / 2) & 0xFFFFFF;
    const COLORREF outside = GetPixel(dc, 20, 20) & 0xFFFFFF;
    // The old bitmap goes back first, since a bitmap still selected into a device context cannot
    // be deleted.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    EXPECT_NE(inside, TableColor & 0xFFFFFF);
    EXPECT_EQ(outside, TableColor & 0xFFFFFF);
    pile.Hide();
}

TEST_F(TableViewTest, AWholeTableRepaintShowsWhatOneBitmapOfItWouldHold) {
    // The repaint goes through bands of rows; piles and fans cross the bands' edges.
    const int width = ClientWidth(viewWindow), height = ClientHeight(viewWindow);
    const int bandRows = TTableView::OffScreenBandPixels / width;
    // Makes sure the edge at 2 * bandRows still lies inside the window, so both piles below really
    // cross an edge.
    ASSERT_LT(bandRows, height / 2);
    // The cards start 30 and 13 rows above the first band edge and 4 and 21 rows below it, so the
    // edge cuts through the cards and their overlaps.
    AddPile(10, std::int16_t(bandRows - 30), 0, 17, {Down(1, 0), Up(12, 1), Up(11, 2), Up(10, 3)});
    AddPile(300, std::int16_t(2 * bandRows - 50), 14, 0, {Up(1, 3), Up(13, 0)});
    const HDC dc = CreateCompatibleDC(HDC());
    const HBITMAP bitmap = CreateCompatibleBitmap(HDC(), width, height);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    // The reference picture: the whole client area painted in one call onto one bitmap, to be
    // compared with the window pixel by pixel.
    view->PaintArea(dc, RECT{0, 0, width, height});
    InvalidateRect(viewWindow, nullptr, TRUE);
    UpdateWindow(viewWindow);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            ASSERT_EQ(ViewPixel(x, y), GetPixel(dc, x, y) & 0xFFFFFF) << x << "," << y;
        }
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

TEST_F(TableViewTest, ResizingTellsEveryPileOncePerSizeChange) {
    auto& a = AddPile(20, 20, 0, 0, {});
    auto& b = AddPile(200, 20, 0, 0, {});
    const HWND frame = app->Frame()->Handle;
    platform::testing::DesktopResize(frame, 900, 700);
    Settle();
    // StartApp had already settled when the piles were added, so the one call counted comes from
    // this resize.
    EXPECT_EQ(a.resizes, 1);
    EXPECT_EQ(b.resizes, 1);
    EXPECT_EQ(a.resizedWidth, ClientWidth(viewWindow));
    EXPECT_EQ(a.resizedHeight, ClientHeight(viewWindow));
    // The view is 32 rows shorter than the frame's client area.
    EXPECT_EQ(ClientHeight(viewWindow), ClientHeight(frame) - 32);
    platform::testing::DesktopResize(frame, 1000, 720);
    Settle();
    EXPECT_EQ(a.resizes, 2);
    EXPECT_EQ(b.resizes, 2);
    EXPECT_EQ(b.resizedWidth, ClientWidth(viewWindow));
}

TEST_F(TableViewTest, EdgesAndBounds) {
    EXPECT_EQ(view->Margin(), 4);
    EXPECT_EQ(view->TopEdge(), 4);
    // Edges lie one margin inside the view and are measured from its top: a view 600 high has its
    // bottom edge at 596.
    EXPECT_EQ(view->BottomEdge(), ClientHeight(viewWindow) - 4);
    // The bounds are the last valid coordinates, not the size: a view 1000 wide gives 999.
    EXPECT_EQ(ViewMaxX(), ClientWidth(viewWindow) - 1);
    EXPECT_EQ(ViewMaxY(), ClientHeight(viewWindow) - 1);
    EXPECT_EQ(CurrentView(), view);
    EXPECT_EQ(ViewWindowHandle(), viewWindow);
}

} // namespace
