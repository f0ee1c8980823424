// Pictures of a Golf deal and of a game under way, saved for a person to look at; the test
// itself checks that the cards show where the piles are.
#include <gtest/gtest.h>

#include "games/golf/golf.h"
#include "golf_decks.h"
#include "presentation/card_images.h"
#include "solitaire_test_support.h"
#include "table/table_colour.h"
#include "table_mouse.h"

namespace {

class GolfPictureTest : public SolitaireTest {};

TEST_F(GolfPictureTest, ADealAndAGameUnderWay) {
    StartWithDeal(GID_GOLF, WinnableDeal().Deck());
    auto* golf = dynamic_cast<GolfGame*>(Game());
    ASSERT_NE(golf, nullptr);
    EXPECT_TRUE(
        platform::testing::SaveWindowPng(Frame(), testing_folders::ArtefactPath("golf_deal.png")));
    for (const auto& column : golf->Tableau) {
        EXPECT_NE(TablePixelAt(Table(), CardCentre(*column, 5)), TableColor & 0xFFFFFF);
    }
    EXPECT_NE(TablePixelAt(Table(), CardCentre(*golf->Hand, 16)), TableColor & 0xFFFFFF);
    // The score box shows from the start: its sunken edge stands out of the bar.
    RECT box;
    GetWindowRect(SolFrame().ScoreBox->Handle, &box);
    EXPECT_NE(platform::testing::ScreenPixel(box.left, box.top),
              platform::testing::ScreenPixel(box.left - 2, box.top));

    // Clear the first two columns and turn three hand cards.
    for (int c = 0; c < 2; ++c) {
        GolfTabPile& column = *golf->Tableau[c];
        while (!column.IsEmpty()) {
            DragOnTable(Table(), CardCentre(column, column.Count()),
                        CardCentre(*golf->Waste, golf->Waste->Count()));
        }
    }
    for (int n = 0; n < 3; ++n) {
        const POINT hand = CardCentre(*golf->Hand, golf->Hand->Count());
        ClickOnTable(Table(), hand);
    }
    EXPECT_EQ(Score(), "Score: 14/52");
    EXPECT_TRUE(platform::testing::SaveWindowPng(
        Frame(), testing_folders::ArtefactPath("golf_mid_game.png")));
    EXPECT_NE(TablePixelAt(Table(), CardCentre(*golf->Waste, golf->Waste->Count())),
              TableColor & 0xFFFFFF);
}

// The smallest window, played out by mouse: as the waste grows its fan narrows so that the
// top card always shows whole on the table. The last picture is taken while the game says it
// is won, before the next deal clears the table.
TEST_F(GolfPictureTest, AFinishedGameAt800x600) {
    StartWithDeal(GID_GOLF, WinnableDeal().Deck());
    auto* golf = dynamic_cast<GolfGame*>(Game());
    ASSERT_NE(golf, nullptr);
    RECT frame;
    GetWindowRect(Frame(), &frame);
    ASSERT_EQ(frame.right - frame.left, 800);
    ASSERT_EQ(frame.bottom - frame.top, 600);
    RECT table;
    GetClientRect(Table(), &table);
    GolfWastePile& waste = *golf->Waste;
    const auto topCardShowsWhole = [&] {
        const RECT top = waste.CardRect(waste.Count());
        return top.right <= table.right &&
               TablePixelAt(Table(), POINT{top.right - 3, top.top + CardHeight() / 2}) !=
                   (TableColor & 0xFFFFFF);
    };
    // Each gesture apart in time from the last, so no two presses make a double click.
    const auto dragTo = [&](POINT from, POINT to) { DragOnTable(Table(), from, to); };
    for (const auto& column : golf->Tableau) {
        while (!column->IsEmpty()) {
            dragTo(CardCentre(*column, column->Count()), CardCentre(waste, waste.Count()));
            ASSERT_TRUE(topCardShowsWhole()) << waste.Count() << " cards on the waste";
        }
    }
    bool won = false;
    platform::testing::OnNextModal([&](HWND box) {
        won = true;
        EXPECT_EQ(waste.Count(), 52);
        EXPECT_TRUE(topCardShowsWhole());
        EXPECT_TRUE(platform::testing::SaveWindowPng(
            Frame(), testing_folders::ArtefactPath("golf_won_800x600.png")));
        platform::testing::PressButton(box, IDOK);
    });
    while (!won && !golf->Hand->IsEmpty()) {
        const POINT hand = CardCentre(*golf->Hand, golf->Hand->Count());
        ClickOnTable(Table(), hand);
        if (!won) {
            ASSERT_TRUE(topCardShowsWhole()) << waste.Count() << " cards on the waste";
        }
    }
    EXPECT_TRUE(won);
}

} // namespace
