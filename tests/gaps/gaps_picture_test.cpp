// Pictures of a Gaps deal and of the layout after its redeal, saved for a person to look at;
// the test itself checks that cards and gaps show where the cells are.
#include <gtest/gtest.h>

#include <vector>

#include "games/gaps/gaps.h"
#include "gaps_deals.h"
#include "presentation/card_images.h"
#include "solitaire_test_support.h"
#include "table/table_colour.h"

namespace {

class GapsPictureTest : public SolitaireTest {};

TEST_F(GapsPictureTest, ADealAndItsRedeal) {
    StartWithDeal(GID_GAPS, OneMoveFromBlockedDeal().Deck());
    auto* gaps = dynamic_cast<GapsGame*>(Game());
    ASSERT_NE(gaps, nullptr);
    EXPECT_TRUE(
        platform::testing::SaveWindowPng(Frame(), testing_folders::ArtefactPath("gaps_deal.png")));
    const COLORREF table = TableColor & 0xFFFFFF;
    const auto centre = [&](int cell) {
        GapPile& pile = gaps->Cell(std::int16_t(cell));
        return POINT{pile.X + CardWidth() / 2, pile.Y + CardHeight() / 2};
    };
    for (int cell = 1; cell <= GapsCells; ++cell) {
        EXPECT_EQ(TablePixelAt(Table(), centre(cell)) == table, gaps->Cell(std::int16_t(cell)).IsEmpty())
            << cell;
    }
    platform::testing::OnNextModal([](HWND box) { platform::testing::PressButton(box, IDOK); });
    platform::testing::Drag(Table(), centre(21), centre(14));
    Settle();
    EXPECT_TRUE(platform::testing::SaveWindowPng(
        Frame(), testing_folders::ArtefactPath("gaps_redealt.png")));
    for (int cell = 1; cell <= GapsCells; ++cell) {
        EXPECT_EQ(TablePixelAt(Table(), centre(cell)) == table, gaps->Cell(std::int16_t(cell)).IsEmpty())
            << cell;
    }
}

// The deal at the smallest window, the same deal after the window grows, and again once it is
// back to its first size: that last picture is the first one, pixel for pixel.
TEST_F(GapsPictureTest, ADealBeforeAndAfterAResize) {
    StartWithDeal(GID_GAPS, OneMoveFromBlockedDeal().Deck());
    ASSERT_NE(dynamic_cast<GapsGame*>(Game()), nullptr);
    RECT frame;
    GetWindowRect(Frame(), &frame);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    const auto picture = [&] {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < height; y += 3) {
            for (int x = 0; x < width; x += 3) {
                pixels.push_back(platform::testing::WindowPixel(Frame(), x, y));
            }
        }
        return pixels;
    };
    const std::vector<COLORREF> dealt = picture();
    EXPECT_TRUE(platform::testing::SaveWindowPng(
        Frame(), testing_folders::ArtefactPath("gaps_before_resize.png")));
    platform::testing::DesktopResize(Frame(), width + 160, height + 120);
    Settle();
    EXPECT_TRUE(platform::testing::SaveWindowPng(
        Frame(), testing_folders::ArtefactPath("gaps_after_resize.png")));
    platform::testing::DesktopResize(Frame(), width, height);
    Settle();
    EXPECT_TRUE(platform::testing::SaveWindowPng(
        Frame(), testing_folders::ArtefactPath("gaps_resized_back.png")));
    EXPECT_TRUE(picture() == dealt);
}

} // namespace
