// A picture of a small table to look at: fanned columns, a squared-up stock, an empty outlined
// pile and a lit ring. The test checks the few pixels that say each part was drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/testing.h"
#include "presentation/card_images.h"
#include "table_test_support.h"

namespace {

class TablePictureTest : public TableTest {};

TEST_F(TablePictureTest, AFixtureTable) {
    StartApp();
    const int w = CardWidth();
    auto& stock = AddPile(20, 20, 0, 0, {Down(1, 0), Down(5, 2), Down(9, 3)});
    (void)stock;
    auto& ring = AddPile(20 + w + 20, 20, 0, 0, {}, PILE_OUTLINED);
    ring.HasMarker = true;
    ring.MarkerLit = true;
    auto& outline = AddPile(20 + 2 * (w + 20), 20, 0, 0, {}, PILE_OUTLINED);
    auto& column = AddPile(20, 160, 0, 25, {Down(12, 0), Down(3, 1), Up(10, 2), Up(9, 3), Up(8, 1)});
    auto& row = AddPile(200, 160, 18, 0, {Up(0, 0), Up(1, 1), Up(2, 2), Up(3, 3), Up(11, 2)});
    auto& holes = AddPile(200, 320, 0, 25, {Up(4, 1), NO_CARD, Up(6, 1)});
    InvalidateRect(viewWindow, nullptr, TRUE);
    UpdateWindow(viewWindow);

    const std::string directory = PELLIX_ARTEFACT_DIR;
    std::filesystem::create_directories(directory);
    EXPECT_TRUE(platform::testing::SaveWindowPng(app->Frame()->Handle,
                                                 directory + "/table_fixture.png"));

    EXPECT_EQ(ViewPixel(ring.X + 12 + 1, ring.Y + 53), RGB(0, 255, 0));
    EXPECT_EQ(ViewPixel(outline.X + w / 2, outline.Y), RGB(0, 0, 0));
    EXPECT_EQ(ViewPixel(outline.X + w / 2, outline.Y + 50), TableColor & 0xFFFFFF);
    EXPECT_NE(ViewPixel(column.X + w / 2, column.Y + 4 * 25 + 50), TableColor & 0xFFFFFF);
    EXPECT_NE(ViewPixel(row.X + 4 * 18 + w / 2, row.Y + 50), TableColor & 0xFFFFFF);
    // The hole shows the card under it, not the table: the next card covers its lower part.
    EXPECT_NE(ViewPixel(holes.X + w / 2, holes.Y + 25 + 10), TableColor & 0xFFFFFF);
}

} // namespace
