// Pictures of a Gaps deal and of the layout after its redeal, saved for a person to look at;
// the test itself checks that cards and gaps show where the cells are.
#include <gtest/gtest.h>

#include <filesystem>

#include "games/gaps/gaps.h"
#include "gaps_deals.h"
#include "presentation/card_images.h"
#include "solitaire_test_support.h"
#include "table/table_colour.h"

namespace {

class GapsPictureTest : public SolitaireTest {};

COLORREF TablePixelAt(HWND table, POINT p) {
    const HDC dc = GetDC(table);
    const COLORREF colour = GetPixel(dc, p.x, p.y) & 0xFFFFFF;
    ReleaseDC(table, dc);
    return colour;
}

TEST_F(GapsPictureTest, ADealAndItsRedeal) {
    StoreInteger("", GameIdSetting, GID_GAPS);
    StackNextDeck(OneMoveFromBlockedDeal().Deck());
    StartProgram();
    auto* gaps = dynamic_cast<GapsGame*>(Game());
    ASSERT_NE(gaps, nullptr);
    const std::filesystem::path folder = PELLIX_ARTEFACT_DIR;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(platform::testing::SaveWindowPng(Frame(), (folder / "gaps_deal.png").string()));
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
    EXPECT_TRUE(platform::testing::SaveWindowPng(Frame(), (folder / "gaps_redealt.png").string()));
    for (int cell = 1; cell <= GapsCells; ++cell) {
        EXPECT_EQ(TablePixelAt(Table(), centre(cell)) == table, gaps->Cell(std::int16_t(cell)).IsEmpty())
            << cell;
    }
}

} // namespace
