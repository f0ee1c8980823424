// Pictures of the two games as the player sees them: a fresh deal of each and a Standard game
// in progress with runs built on the tableau.
#include <filesystem>

#include "klondike_fixture.h"
#include "presentation/card_images.h"
#include "table/table_colour.h"

namespace {

class KlondikePictureTest : public KlondikeTest {
protected:
    void Save(const std::string& name) {
        const std::string directory = PELLIX_ARTEFACT_DIR;
        std::filesystem::create_directories(directory);
        EXPECT_TRUE(platform::testing::SaveWindowPng(Frame(), directory + "/" + name));
    }
    COLORREF TablePixel(int x, int y) {
        const HDC dc = GetDC(Table());
        const COLORREF colour = GetPixel(dc, x, y) & 0xFFFFFF;
        ReleaseDC(Table(), dc);
        return colour;
    }
    bool ShowsACardAt(POINT p) { return TablePixel(p.x, p.y) != (TableColor & 0xFFFFFF); }
};

TEST_F(KlondikePictureTest, AStandardDeal) {
    Start(GID_STANDARD);
    Save("standard_deal.png");
    for (int pile = 1; pile <= 7; ++pile) EXPECT_TRUE(ShowsACardAt(DropPoint(Tableau(pile))));
    EXPECT_TRUE(ShowsACardAt(DropPoint(Hand())));
    // The free column between the waste and the foundations.
    const int free = (Waste().X + CardWidth() + Foundation(1).X) / 2;
    EXPECT_FALSE(ShowsACardAt(POINT{free, Foundation(1).Y + CardHeight() / 2}));
}

TEST_F(KlondikePictureTest, AKlondikeDeal) {
    Start(GID_KLONDIKE, 0, RiggedDeal().Top(2, Down(Ace, Hearts)));
    Save("klondike_deal.png");
    EXPECT_TRUE(ShowsACardAt(DropPoint(Foundation(4))));
}

TEST_F(KlondikePictureTest, AStandardGameWithRuns) {
    Start(GID_STANDARD, 0,
          RiggedDeal().Top(1, Down(Ace, Clubs)).Top(2, Down(Queen, Hearts))
              .Top(3, Down(King, Spades)).Top(4, Down(Jack, Spades)).Top(5, Down(Ten, Hearts))
              .Top(6, Down(Nine, Clubs)).Top(7, Down(Jack, Clubs)));
    MoveTop(Tableau(1), Foundation(1));
    MoveTop(Tableau(3), Tableau(1)); // the King into the space
    MoveTop(Tableau(2), Tableau(1));
    MoveTop(Tableau(4), Tableau(1));
    MoveTop(Tableau(5), Tableau(1));
    MoveTop(Tableau(6), Tableau(1));
    ClickPile(Tableau(2));
    ClickPile(Tableau(3));
    ClickPile(Hand());
    ClickPile(Hand());
    ASSERT_EQ(Tableau(1).Count(), 5u);
    Save("standard_in_progress.png");
    EXPECT_TRUE(ShowsACardAt(Visible(Tableau(1), 5)));
    EXPECT_EQ(Waste().Count(), 6u);
}

// The empty Standard hand shows the green ring that invites a redeal.
TEST_F(KlondikePictureTest, TheEmptyStandardHandShowsTheRing) {
    Start(GID_STANDARD);
    while (!Hand().IsEmpty()) ClickPile(Hand());
    Save("standard_hand_empty.png");
    EXPECT_EQ(TablePixel(Hand().X + 12 + 1, Hand().Y + 53), RGB(0, 255, 0));
}

} // namespace
