// Pictures of a Pyramid deal and of a game under way, saved for a person to look at; the test
// itself checks that the cards show where the piles are.
#include <gtest/gtest.h>

#include "games/pyramid/pyramid.h"
#include "pyramid_decks.h"
#include "solitaire_test_support.h"
#include "table/table_colour.h"
#include "table_mouse.h"

namespace {

// Plays a stacked Pyramid game through the real window with mouse events, and saves one picture of
// the deal and one some moves later. Pile positions come from the game object and colours from the
// drawn table, so a pixel unlike the table colour shows a card painted where its pile lies. The
// moves hold only for this deck and in this order.
class PyramidPictureTest : public SolitaireTest {};

TEST_F(PyramidPictureTest, ADealAndAGameUnderWay) {
    StartWithDeal(GID_PYRAMID, WinnableDeal().Deck());
    auto* pyramid = dynamic_cast<PyramidGame*>(Game());
    ASSERT_NE(pyramid, nullptr);
    EXPECT_TRUE(platform::testing::SaveWindowPng(
        Frame(), testing_folders::ArtefactPath("pyramid_deal.png")));
    const COLORREF table = TableColor & 0xFFFFFF;
    for (int place = 1; place <= PyramidPlaces; ++place) {
        PyramidTabPile& pile = pyramid->Place(std::int16_t(place));
        EXPECT_NE(TablePixelAt(Table(), POINT{pile.X + 3, pile.Y + 3}), table) << place;
    }
    EXPECT_NE(TablePixelAt(Table(), CardCentre(*pyramid->Hand, 24)), table);

    // The King of Clubs off, the 6 on the 7 beside it, and a card turned onto the waste.
    const auto face = [&](int place) {
        PyramidTabPile& pile = pyramid->Place(std::int16_t(place));
        return POINT{pile.X + 20, pile.Y + 20};
    };
    platform::testing::Drag(Table(), face(22), CardCentre(*pyramid->Discard, 1));
    platform::testing::AdvanceClock(1000);
    platform::testing::Drag(Table(), face(23), face(24));
    for (int click = 0; click < 2; ++click) {
        const POINT hand = CardCentre(*pyramid->Hand, pyramid->Hand->Count());
        ClickOnTable(Table(), hand);
    }
    DragOnTable(Table(), CardCentre(*pyramid->Hand, pyramid->Hand->Count()),
                CardCentre(*pyramid->Waste, 1));
    EXPECT_EQ(Score(), "Score: 4/52");
    EXPECT_TRUE(platform::testing::SaveWindowPng(
        Frame(), testing_folders::ArtefactPath("pyramid_mid_game.png")));
    EXPECT_NE(TablePixelAt(Table(), CardCentre(*pyramid->Waste, 1)), table);
    EXPECT_NE(TablePixelAt(Table(), CardCentre(*pyramid->Discard, 1)), table);
    EXPECT_EQ(TablePixelAt(Table(), POINT{pyramid->Place(22).X + 3, pyramid->Place(22).Bottom() - 3}),
              table);
}

} // namespace
