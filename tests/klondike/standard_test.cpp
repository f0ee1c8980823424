// The Standard game: three cards (or one) per click on the hand, the redeal, runs from any
// face-up card, and the score.
#include "klondike_fixture.h"

namespace {

using StandardTest = KlondikeTest;

std::vector<TCard> TopOf(const GenPileOfCards& pile, std::size_t n) {
    std::vector<TCard> cards = CardsOf(pile);
    return std::vector<TCard>(cards.end() - std::ptrdiff_t(n), cards.end());
}

std::vector<TCard> FacedUp(std::vector<TCard> cards) {
    for (TCard& card : cards) card = FaceUp(card);
    return cards;
}

TEST_F(StandardTest, AClickDealsThreeCardsFaceUpTheLastOnTop) {
    Start(GID_STANDARD);
    ASSERT_EQ(Hand().Count(), 24u);
    const std::vector<TCard> before = CardsOf(Hand());
    const std::vector<TCard> comingOff(before.rbegin(), before.rbegin() + 3);
    ClickPile(Hand());
    EXPECT_EQ(CardsOf(Waste()), FacedUp(comingOff));
    EXPECT_EQ(Hand().Count(), 21u);
}

TEST_F(StandardTest, TheLastTwoCardsComeTogetherAndTheRedealRestoresTheOrder) {
    // The third card off the hand is an Ace, which the player plays, so 23 go round again.
    Start(GID_STANDARD, 0, RiggedDeal().HandFromTop({Down(Nine, Clubs), Down(Four, Hearts),
                                                     Down(Ace, Spades)}));
    ClickPile(Hand());
    MoveTop(Waste(), Foundation(1));
    ASSERT_EQ(CardsOf(Foundation(1)), (std::vector<TCard>{Up(Ace, Spades)}));
    while (!Hand().IsEmpty()) ClickPile(Hand());
    const std::vector<TCard> dealt = CardsOf(Waste());
    ASSERT_EQ(dealt.size(), 23u);
    EXPECT_TRUE(Hand().MarkerLit);

    ClickPile(Hand());
    EXPECT_TRUE(Waste().IsEmpty());
    std::vector<TCard> back(dealt.rbegin(), dealt.rend());
    for (TCard& card : back) card = TurnedFaceDown(card);
    EXPECT_EQ(CardsOf(Hand()), back);
    ClickPile(Hand());
    EXPECT_EQ(CardsOf(Waste()), (std::vector<TCard>{dealt[0], dealt[1], dealt[2]}));
    EXPECT_EQ(dealt[0], Up(Nine, Clubs));
    for (int click = 0; click < 6; ++click) ClickPile(Hand());
    ASSERT_EQ(Hand().Count(), 2u);
    ClickPile(Hand());
    EXPECT_TRUE(Hand().IsEmpty());
    EXPECT_EQ(CardsOf(Waste()), dealt);
}

TEST_F(StandardTest, DealSinglesDealsOneCardPerClick) {
    Start(GID_STANDARD, DealSinglesVariation);
    const std::vector<TCard> before = CardsOf(Hand());
    ClickPile(Hand());
    EXPECT_EQ(CardsOf(Waste()), (std::vector<TCard>{FaceUp(before.back())}));
    ClickPile(Hand());
    EXPECT_EQ(CardsOf(Waste()),
              (std::vector<TCard>{FaceUp(before.back()), FaceUp(before[before.size() - 2])}));
}

// Cards 1 to 3 lie at the waste's left edge, 4 to 6 one step to the right, 7 two steps.
TEST_F(StandardTest, TheWasteSpreadsByThrees) {
    Start(GID_STANDARD, DealSinglesVariation);
    for (int click = 0; click < 7; ++click) ClickPile(Hand());
    ASSERT_EQ(Waste().Count(), 7u);
    const std::int16_t step = 9; // five sixths of a large card's index offset
    const std::int16_t expected[] = {0, 0, 0, step, step, step, 2 * step};
    for (std::uint16_t i = 1; i <= 7; ++i) {
        EXPECT_EQ(Waste().CardRect(i).left - Waste().X, expected[i - 1]) << "card " << i;
        EXPECT_EQ(Waste().CardRect(i).top, Waste().Y);
    }
}

TEST_F(StandardTest, TheScoreStartsAtNoughtWhateverTurnsUp) {
    Start(GID_STANDARD, 0, RiggedDeal().Top(1, Down(Ace, Clubs)).Top(3, Down(Ace, Hearts)));
    EXPECT_EQ(Score(), "Score: 0/52");
    EXPECT_EQ(CardsOf(Tableau(1)), (std::vector<TCard>{Up(Ace, Clubs)}));
}

TEST_F(StandardTest, ASpaceTakesAKingAndNothingElse) {
    Start(GID_STANDARD, 0,
          RiggedDeal().Top(1, Down(Ace, Clubs)).Top(2, Down(Queen, Hearts))
              .Top(3, Down(King, Spades)).Top(4, Down(Jack, Spades)));
    MoveTop(Tableau(1), Foundation(1));
    ASSERT_TRUE(Tableau(1).IsEmpty());
    MoveTop(Tableau(2), Tableau(1));
    MoveTop(Tableau(4), Tableau(1));
    EXPECT_TRUE(Tableau(1).IsEmpty());
    MoveTop(Tableau(3), Tableau(1));
    EXPECT_EQ(CardsOf(Tableau(1)), (std::vector<TCard>{Up(King, Spades)}));
    MoveTop(Tableau(2), Tableau(1));
    EXPECT_EQ(CardsOf(Tableau(1)), (std::vector<TCard>{Up(King, Spades), Up(Queen, Hearts)}));
}

TEST_F(StandardTest, ARedNineGoesOnABlackTenAndABlackNineDoesNot) {
    Start(GID_STANDARD, 0,
          RiggedDeal().Top(1, Down(Ten, Clubs)).Top(2, Down(Nine, Spades))
              .Top(3, Down(Nine, Diamonds)));
    MoveTop(Tableau(2), Tableau(1));
    EXPECT_EQ(Tableau(1).Count(), 1u);
    EXPECT_EQ(Tableau(2).Count(), 2u);
    MoveTop(Tableau(3), Tableau(1));
    EXPECT_EQ(CardsOf(Tableau(1)), (std::vector<TCard>{Up(Ten, Clubs), Up(Nine, Diamonds)}));
    EXPECT_EQ(Score(), "Score: 0/52");
}

// A turned-up 10 with a 9 and an 8 placed on it one by one: the 9 takes the 8 along.
TEST_F(StandardTest, AnyFaceUpCardMovesWithTheCardsOnIt) {
    Start(GID_STANDARD, 0,
          RiggedDeal().Top(1, Down(Ten, Clubs)).Top(2, Down(Nine, Hearts))
              .Top(3, Down(Eight, Spades)).Top(4, Down(Ten, Spades)));
    MoveTop(Tableau(2), Tableau(1));
    MoveTop(Tableau(3), Tableau(1));
    ASSERT_EQ(Tableau(1).Count(), 3u);
    Move(Tableau(1), 2, Tableau(4));
    EXPECT_EQ(CardsOf(Tableau(1)), (std::vector<TCard>{Up(Ten, Clubs)}));
    EXPECT_EQ(TopOf(Tableau(4), 3),
              (std::vector<TCard>{Up(Ten, Spades), Up(Nine, Hearts), Up(Eight, Spades)}));
}

TEST_F(StandardTest, AFoundationRefusesARunAndTakesTheNextCardByDragAndByClick) {
    Start(GID_STANDARD, 0,
          RiggedDeal().Top(1, Down(Ace, Hearts)).Top(2, Down(Two, Hearts))
              .Top(3, Down(Ace, Clubs)).HandFromTop({Down(Four, Spades), Down(Five, Spades),
                                                     Down(Three, Hearts)}));
    MoveTop(Tableau(1), Foundation(2));
    MoveTop(Tableau(3), Tableau(2));
    ASSERT_EQ(TopOf(Tableau(2), 2), (std::vector<TCard>{Up(Two, Hearts), Up(Ace, Clubs)}));
    // The 2 of hearts would fit, but not with the Ace of clubs on it.
    Move(Tableau(2), 2, Foundation(2));
    EXPECT_EQ(Foundation(2).Count(), 1u);
    EXPECT_EQ(Tableau(2).Count(), 3u);
    MoveTop(Tableau(2), Foundation(1));
    MoveTop(Tableau(2), Foundation(2));
    EXPECT_EQ(CardsOf(Foundation(2)), (std::vector<TCard>{Up(Ace, Hearts), Up(Two, Hearts)}));
    EXPECT_EQ(Score(), "Score: 3/52");
    ClickPile(Hand());
    ASSERT_EQ(Waste().Count(), 3u);
    DoubleClickOnTable(Table(), DropPoint(Waste()));
    EXPECT_EQ(TopOf(Foundation(2), 1), (std::vector<TCard>{Up(Three, Hearts)}));
    EXPECT_EQ(Score(), "Score: 4/52");
}

TEST_F(StandardTest, TheScoreFollowsACardTakenBackFromAFoundationAtOnce) {
    Start(GID_STANDARD, 0, RiggedDeal().Top(1, Down(Ace, Hearts)).Top(2, Down(Two, Spades)));
    MoveTop(Tableau(1), Foundation(1));
    EXPECT_EQ(Score(), "Score: 1/52");
    MoveTop(Foundation(1), Tableau(2));
    EXPECT_EQ(CardsOf(Tableau(2)).back(), Up(Ace, Hearts));
    EXPECT_EQ(Score(), "Score: 0/52");
}

// Pile 1 has nothing under its King and pile 7 six face-down cards: each takes a whole run
// from the King to the Ace, built card by card or moved on as one.
TEST_F(StandardTest, ATableauPileHoldsItsFaceDownCardsUnderAWholeKingToAceRun) {
    std::vector<TCard> queenToAce;
    for (int pip = Queen; pip >= Ace; --pip) {
        queenToAce.push_back(Down(TPip(pip), pip % 2 == Queen % 2 ? Hearts : Spades));
    }
    Start(GID_STANDARD, DealSinglesVariation,
          RiggedDeal().Top(1, Down(King, Spades)).Top(7, Down(King, Clubs))
              .HandFromTop(queenToAce));
    for (std::size_t n = 0; n < queenToAce.size(); ++n) {
        ClickPile(Hand());
        MoveTop(Waste(), Tableau(1));
    }
    EXPECT_TRUE(Waste().IsEmpty());
    ASSERT_EQ(Tableau(1).Count(), 13u);
    EXPECT_EQ(Tableau(1).TopCard(), Up(Ace, Spades));

    Move(Tableau(1), 2, Tableau(7));
    EXPECT_EQ(CardsOf(Tableau(1)), (std::vector<TCard>{Up(King, Spades)}));
    ASSERT_EQ(Tableau(7).Count(), 19u);
    std::vector<TCard> kingToAce{Down(King, Clubs)};
    kingToAce.insert(kingToAce.end(), queenToAce.begin(), queenToAce.end());
    EXPECT_EQ(TopOf(Tableau(7), 13), FacedUp(kingToAce));
}

// A card turned up on a column and dragged off at once over the Ace of Hearts: the drag is the
// player's, and the Ace, which the player never touched, stays where it is.
TEST_F(StandardTest, ADragRightAfterTurningACardUpMovesThatCardOnly) {
    Start(GID_STANDARD, 0,
          RiggedDeal().Pile(2, {Down(Five, Clubs), Down(Nine, Hearts)}).Top(3, Down(Ace, Hearts))
              .Top(4, Down(Ten, Spades)));
    MoveTop(Tableau(2), Tableau(4));
    ASSERT_TRUE(Tableau(2).TopCardFaceDown());
    ClickPile(Tableau(2));
    ASSERT_EQ(Tableau(2).TopCard(), Up(Five, Clubs));
    platform::testing::Drag(Table(), DropPoint(Tableau(2)), DropPoint(Tableau(3)));
    Settle();
    EXPECT_EQ(TopOf(Tableau(3), 1), (std::vector<TCard>{Up(Ace, Hearts)}));
    for (int pile = 1; pile <= 4; ++pile) EXPECT_TRUE(Foundation(pile).IsEmpty()) << pile;
    EXPECT_EQ(CardsOf(Tableau(2)), (std::vector<TCard>{Up(Five, Clubs)}));
}

} // namespace
