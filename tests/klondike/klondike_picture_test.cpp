// Pictures of the two games as the player sees them: a fresh deal of each and a Standard game
// in progress with runs built on the tableau.
#include <filesystem>

#include "cards/random.h"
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

// The six pixels at the two top corners of card i that the rounded corners leave to what lies
// beneath, each as the window shows it now and as a repaint from scratch draws it.
struct CornerPixels {
    std::vector<COLORREF> shown, drawn;
};

class RunLandingTest : public KlondikePictureTest {
protected:
    // The second Standard deal of seed 7, as PELLIX_SEED=7 deals it: the Queen of Clubs on
    // pile 1, the 9 of Diamonds on 2, the 10 of Spades on 4, the Jack of Hearts on 5.
    void StartSeedSeven() {
        StoreInteger("", GameIdSetting, GID_STANDARD);
        platform::testing::OnNextModal(
            [](HWND about) { platform::testing::PressButton(about, IDOK); });
        app = MakeApplication<TSolApp>();
        SeedRandom(7);
        Settle();
        Command(CM_NEW);
        ASSERT_EQ(Tableau(1).TopCard(), Up(Queen, Clubs));
        ASSERT_EQ(Tableau(2).TopCard(), Up(Nine, Diamonds));
        ASSERT_EQ(Tableau(4).TopCard(), Up(Ten, Spades));
        ASSERT_EQ(Tableau(5).TopCard(), Up(Jack, Hearts));
        MoveTop(Tableau(4), Tableau(5));
        MoveTop(Tableau(2), Tableau(5));
        ASSERT_EQ(Tableau(5).Count(), 7u);
    }
    CornerPixels Corners(GenPileOfCards& pile, std::uint16_t i) {
        const RECT r = pile.CardRect(i);
        const POINT at[] = {{r.left, r.top},          {r.left + 1, r.top},
                            {r.right - 2, r.top},     {r.right - 1, r.top},
                            {r.left, r.top + 1},      {r.right - 1, r.top + 1}};
        CornerPixels pixels;
        for (const POINT p : at) pixels.shown.push_back(TablePixel(p.x, p.y));
        InvalidateRect(Table(), nullptr, FALSE);
        UpdateWindow(Table());
        for (const POINT p : at) pixels.drawn.push_back(TablePixel(p.x, p.y));
        return pixels;
    }
    // What lies under the corners is a card, so none of them shows the table.
    void ExpectTheCardBeneathAtTheCorners(GenPileOfCards& pile, std::uint16_t i,
                                          const char* after) {
        const CornerPixels pixels = Corners(pile, i);
        EXPECT_EQ(pixels.shown, pixels.drawn) << after;
        for (const COLORREF c : pixels.drawn) EXPECT_NE(c, TableColor & 0xFFFFFF) << after;
    }
};

// The run Jack of Hearts, 10 of Spades, 9 of Diamonds lands on the Queen of Clubs, goes back
// to its pile from bare table or from a pile that refuses it, or is pressed and let go in
// place: the Jack's corners show the card under it each time.
TEST_F(RunLandingTest, ARunLandingShowsTheCardBeneathAtItsFirstCardsCorners) {
    StartSeedSeven();
    // Let go over bare table, then over the Queen of Hearts, which does not take a Jack.
    const std::uint16_t jack = 5;
    const RECT table = Tableau(7).CardRect(1);
    DragTo(Visible(Tableau(5), jack), POINT{table.left + 20, table.bottom + 300});
    ASSERT_EQ(Tableau(5).Count(), 7u);
    ExpectTheCardBeneathAtTheCorners(Tableau(5), jack, "put back");
    Move(Tableau(5), jack, Tableau(6));
    ASSERT_EQ(Tableau(5).Count(), 7u);
    ExpectTheCardBeneathAtTheCorners(Tableau(5), jack, "flown back");

    Move(Tableau(5), jack, Tableau(1));
    ASSERT_EQ(CardsOf(Tableau(1)),
              (std::vector<TCard>{Up(Queen, Clubs), Up(Jack, Hearts), Up(Ten, Spades),
                                  Up(Nine, Diamonds)}));
    ExpectTheCardBeneathAtTheCorners(Tableau(1), 2, "dropped");
    ClickAt(Visible(Tableau(1), 2));
    ASSERT_EQ(Tableau(1).Count(), 4u);
    ExpectTheCardBeneathAtTheCorners(Tableau(1), 2, "clicked");
}

// The empty Standard hand shows the green ring that invites a redeal.
TEST_F(KlondikePictureTest, TheEmptyStandardHandShowsTheRing) {
    Start(GID_STANDARD);
    while (!Hand().IsEmpty()) ClickPile(Hand());
    Save("standard_hand_empty.png");
    EXPECT_EQ(TablePixel(Hand().X + 12 + 1, Hand().Y + 53), RGB(0, 255, 0));
}

} // namespace
