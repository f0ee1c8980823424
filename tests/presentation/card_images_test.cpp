/*
 * Draws single cards and a card back on a memory canvas and compares the pixels with the bitmaps
 * they are built from. The CardImagesTest fixture loads the card images before each test, and the
 * tests work with the 75 x 105 card unless they choose another size. Expected positions are
 * computed from the card size and the measured size of each piece, so a test first loads the piece
 * to learn its width and height.
 */
#include <gtest/gtest.h>

#include "cards/card_value.h"
#include "card_canvas.h"

namespace {

// Pips count from 0 for the Ace, so 9 is a ten and 6 a seven.
constexpr TCard FaceUp(TPip pip, TSuit suit) { return TCard(MakeCard(pip, suit) | FACE_UP_BIT); }
// Base number of the pieces for the large card. Added to it, 0 is the picture of the Ace of
// Spades, 1 + pip a black index, 21 + pip a red one, and 55 and 155 the club pips of the upper and
// lower half.
constexpr int kLarge = 8300;
constexpr int kClubs = 0, kDiamonds = 1, kHearts = 2, kSpades = 3;

TEST_F(CardImagesTest, LargeAceOfClubsHasItsIndexAndOneCentrePip) {
    ASSERT_EQ(CardWidth(), 75);
    ASSERT_EQ(CardHeight(), 105);
    CardCanvas canvas(100, 130);
    DrawCardFace(canvas.dc(), FaceUp(ACE_PIP, kClubs), 10, 10);

    EXPECT_TRUE(canvas.ShowsPiece(kLarge + 1, 10 + 3, 10 + 3)) << "black Ace index at (3,3)";
    BITMAP pip{};
    HBITMAP club = LoadBitmap(GetModuleHandle(nullptr), MAKEINTRESOURCE(kLarge + 55));
    GetObject(club, sizeof pip, &pip);
    DeleteObject(club);
    // The leading 10 is the card's place on the canvas; half the card less half the pip then
    // centres it.
    EXPECT_TRUE(canvas.ShowsPiece(kLarge + 55, 10 + 75 / 2 - pip.bmWidth / 2,
                                  10 + 105 / 2 - pip.bmHeight / 2));
    // Outside the rounded corner the table still shows; inside, the white body.
    EXPECT_EQ(canvas.At(10, 10), kTableGreen);
    EXPECT_EQ(canvas.At(10 + 74, 10 + 104), kTableGreen);
    EXPECT_EQ(canvas.At(10 + 20, 10 + 30), RGB(255, 255, 255));
    EXPECT_EQ(canvas.At(10 + 37, 10), RGB(128, 128, 128)) << "grey outline";
}

TEST_F(CardImagesTest, AceOfSpadesShowsItsPicture) {
    CardCanvas canvas(75, 105);
    DrawCardFace(canvas.dc(), FaceUp(ACE_PIP, kSpades), 0, 0);
    BITMAP info{};
    HBITMAP picture = LoadBitmap(GetModuleHandle(nullptr), MAKEINTRESOURCE(kLarge));
    GetObject(picture, sizeof info, &info);
    DeleteObject(picture);
    ASSERT_GT(info.bmWidth, 0);
    EXPECT_TRUE(canvas.ShowsPiece(kLarge, 75 / 2 - info.bmWidth / 2, 105 / 2 - info.bmHeight / 2));
}

TEST_F(CardImagesTest, RedCardsUseRedGlyphs) {
    for (TSuit suit : {kDiamonds, kHearts}) {
        CardCanvas canvas(75, 105);
        DrawCardFace(canvas.dc(), FaceUp(6, suit), 0, 0);
        // For a seven the red index is piece 8327 and the black one 8307. Checking that the black
        // one doesn't match shows that the comparison can tell the colours apart.
        EXPECT_TRUE(canvas.ShowsPiece(kLarge + 21 + 6, 3, 3));
        EXPECT_FALSE(canvas.ShowsPiece(kLarge + 1 + 6, 3, 3));
    }
}

TEST_F(CardImagesTest, TenHasFourPipsDownEachSideAndTwoInTheMiddle) {
    CardCanvas canvas(75, 105);
    DrawCardFace(canvas.dc(), FaceUp(9, kClubs), 0, 0);
    BITMAP info{};
    HBITMAP up = LoadBitmap(GetModuleHandle(nullptr), MAKEINTRESOURCE(kLarge + 55));
    GetObject(up, sizeof info, &info);
    DeleteObject(up);
    const int w = info.bmWidth, h = info.bmHeight;
    const int pl = 12, pt = 11, W = 75, H = 105;
    // Places the second pip of a column just above the middle. The lower half mirrors a top y as H
    // - y - h: with a pip 15 high, upper is 36 and its mirror 54, which leaves rows 51 to 53 free
    // around the middle row 52.
    const int upper = H / 2 - h - 1;
    EXPECT_TRUE(canvas.ShowsPiece(kLarge + 55, pl, pt));
    EXPECT_TRUE(canvas.ShowsPiece(kLarge + 55, W - w - pl, pt));
    EXPECT_TRUE(canvas.ShowsPiece(kLarge + 55, pl, upper));
    EXPECT_TRUE(canvas.ShowsPiece(kLarge + 155, pl, H - upper - h));
    EXPECT_TRUE(canvas.ShowsPiece(kLarge + 155, W - w - pl, H - pt - h));
    // The middle pip sits half a pip and one pixel above the second row: 28 for a pip 15 high,
    // mirrored at 62.
    const int centre = H / 2 - h - 1 - h / 2 - 1;
    EXPECT_TRUE(canvas.ShowsPiece(kLarge + 55, W / 2 - w / 2, centre));
    EXPECT_TRUE(canvas.ShowsPiece(kLarge + 155, W / 2 - w / 2, H - centre - h));
}

TEST_F(CardImagesTest, MediumBackIsRegeneratedForTheSmallerCard) {
    // The size is set before anything is measured or drawn, because both the card's dimensions and
    // its back depend on it. The margins follow from it: (49 - 43) / 2 and (69 - 63) / 2 are both
    // 3.
    SetCardSize(MediumCards);
    ASSERT_EQ(CardWidth(), 49);
    ASSERT_EQ(CardHeight(), 69);
    CardCanvas canvas(49, 69);
    DrawCardBack(canvas.dc(), BackIndex(), 0, 0);
    // A 43 x 63 back centred at (3, 3): two red pixels, a white one, the red pen, the pattern.
    const COLORREF red = RGB(255, 0, 0), white = RGB(255, 255, 255);
    EXPECT_EQ(canvas.At(2, 30), white) << "white border inside the outline";
    EXPECT_EQ(canvas.At(3, 30), red);
    EXPECT_EQ(canvas.At(4, 30), red);
    EXPECT_EQ(canvas.At(5, 30), white);
    EXPECT_EQ(canvas.At(6, 30), red);
    EXPECT_EQ(canvas.At(45, 30), red) << "right edge of the back at 3 + 43 - 1";
    EXPECT_EQ(canvas.At(46, 30), white);
    EXPECT_NE(canvas.At(20, 20), canvas.At(21, 20)) << "the checkered field alternates";
}

TEST_F(CardImagesTest, NoCardDrawsNothing) {
    CardCanvas canvas(75, 105);
    DrawCardFace(canvas.dc(), NO_CARD, 0, 0);
    // This is the middle of a 75 x 105 card, which a card drawn at (0, 0) would have covered.
    EXPECT_EQ(canvas.At(37, 52), kTableGreen);
}

} // namespace
