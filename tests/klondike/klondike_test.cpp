// Klondike: the hand's card turned up in place, Aces flying to the foundations, runs only from
// the card turned up in place, and the score after the deal.
#include "klondike_fixture.h"

namespace {

using KlondikeGameTest = KlondikeTest;

TEST_F(KlondikeGameTest, TheFirstClickTurnsTheHandsCardUpInPlaceAndThenItIsDragged) {
    Start(GID_KLONDIKE, 0, RiggedDeal().HandFromTop({Down(Nine, Clubs), Down(Four, Hearts)}));
    ClickPile(Hand());
    EXPECT_EQ(Hand().Count(), 24u);
    EXPECT_EQ(Hand().TopCard(), Up(Nine, Clubs));
    EXPECT_TRUE(Waste().IsEmpty());
    MoveTop(Hand(), Waste());
    EXPECT_EQ(CardsOf(Waste()), (std::vector<TCard>{Up(Nine, Clubs)}));
    EXPECT_EQ(Hand().TopCard(), Down(Four, Hearts));
}

TEST_F(KlondikeGameTest, AnAceTurnedUpFliesToTheRightmostEmptyFoundation) {
    Start(GID_KLONDIKE, 0,
          RiggedDeal().Pile(2, {Down(Ace, Diamonds), Down(Five, Clubs)})
              .Top(3, Down(Six, Hearts)).HandFromTop({Down(Ace, Spades)}));
    ClickPile(Hand());
    EXPECT_EQ(CardsOf(Foundation(4)), (std::vector<TCard>{Up(Ace, Spades)}));
    EXPECT_EQ(Score(), "Score: 1/52");
    MoveTop(Tableau(2), Waste()); // refused: it does not come off the hand
    EXPECT_TRUE(Waste().IsEmpty());
    MoveTop(Tableau(2), Tableau(3));
    ASSERT_EQ(CardsOf(Tableau(2)), (std::vector<TCard>{Down(Ace, Diamonds)}));
    ClickPile(Tableau(2));
    EXPECT_TRUE(Tableau(2).IsEmpty());
    EXPECT_EQ(CardsOf(Foundation(3)), (std::vector<TCard>{Up(Ace, Diamonds)}));
}

TEST_F(KlondikeGameTest, AcesTurnedUpByTheDealGoAtOnceAndAreScored) {
    Start(GID_KLONDIKE, 0,
          RiggedDeal().Top(1, Down(Ace, Clubs)).Pile(3, {Down(Six, Hearts), Down(Two, Clubs),
                                                        Down(Ace, Hearts)}));
    EXPECT_TRUE(Tableau(1).IsEmpty());
    EXPECT_EQ(CardsOf(Tableau(3)), (std::vector<TCard>{Down(Six, Hearts), Down(Two, Clubs)}));
    EXPECT_EQ(CardsOf(Foundation(4)), (std::vector<TCard>{Up(Ace, Clubs)}));
    EXPECT_EQ(CardsOf(Foundation(3)), (std::vector<TCard>{Up(Ace, Hearts)}));
    EXPECT_EQ(Score(), "Score: 2/52");
    for (int pile = 1; pile <= 7; ++pile) {
        auto& column = Tableau(pile);
        EXPECT_FALSE(column.TopIsFaceUpAce()) << "pile " << pile;
    }
    // The pile whose Ace flew shows a face-down card until it is clicked; only Aces fly.
    ClickPile(Tableau(3));
    EXPECT_EQ(CardsOf(Tableau(3)), (std::vector<TCard>{Down(Six, Hearts), Up(Two, Clubs)}));
    EXPECT_EQ(Foundation(4).Count(), 1u);
    EXPECT_EQ(Score(), "Score: 2/52");
}

// A turned-up 10 with a 9 and an 8 placed on it one by one.
TEST_F(KlondikeGameTest, RunsStartOnlyFromTheCardTurnedUpInPlace) {
    Start(GID_KLONDIKE, 0,
          RiggedDeal().Pile(2, {Down(King, Clubs), Down(Ten, Clubs)}).Top(3, Down(Nine, Hearts))
              .Top(4, Down(Eight, Spades)).Top(5, Down(Jack, Hearts)).Top(6, Down(Jack, Diamonds)));
    MoveTop(Tableau(3), Tableau(2));
    MoveTop(Tableau(4), Tableau(2));
    ASSERT_EQ(Tableau(2).Count(), 4u);
    EXPECT_FALSE(Tableau(2).CanDragRun(3));
    Move(Tableau(2), 3, Tableau(5)); // the 9 cannot start a run
    EXPECT_EQ(Tableau(2).Count(), 4u);
    Move(Tableau(2), 2, Tableau(5)); // the 10 takes the 9 and the 8
    EXPECT_EQ(CardsOf(Tableau(2)), (std::vector<TCard>{Down(King, Clubs)}));
    EXPECT_EQ(Tableau(5).Count(), 8u);
    // Where the run went, the face-up part moves only as a whole, from the Jack it lies on.
    EXPECT_TRUE(Tableau(5).CanDragRun(5));
    EXPECT_FALSE(Tableau(5).CanDragRun(6));
    EXPECT_TRUE(Tableau(5).CanDragCard(8));
}

TEST_F(KlondikeGameTest, OnlyAKingGoesIntoASpace) {
    Start(GID_KLONDIKE, 0,
          RiggedDeal().Top(1, Down(Ace, Clubs)).Top(2, Down(Queen, Hearts))
              .Top(3, Down(King, Spades)));
    ASSERT_TRUE(Tableau(1).IsEmpty());
    MoveTop(Tableau(2), Tableau(1));
    EXPECT_TRUE(Tableau(1).IsEmpty());
    MoveTop(Tableau(3), Tableau(1));
    MoveTop(Tableau(2), Tableau(1));
    EXPECT_EQ(CardsOf(Tableau(1)), (std::vector<TCard>{Up(King, Spades), Up(Queen, Hearts)}));
    // A King moved into a space carries what was built on it.
    EXPECT_TRUE(Tableau(1).CanDragRun(1));
}

TEST_F(KlondikeGameTest, TheHandIsNotDealtAgain) {
    // The Aces fly off the tableau in the deal, so every card of the hand reaches the waste.
    Start(GID_KLONDIKE, 0,
          RiggedDeal().Top(1, Down(Ace, Clubs)).Top(2, Down(Ace, Diamonds))
              .Top(3, Down(Ace, Hearts)).Top(4, Down(Ace, Spades)));
    for (int card = 0; card < 24; ++card) {
        ClickPile(Hand());
        MoveTop(Hand(), Waste());
    }
    ASSERT_TRUE(Hand().IsEmpty());
    ClickPile(Hand());
    EXPECT_TRUE(Hand().IsEmpty());
    EXPECT_EQ(Waste().Count(), 24u);
    EXPECT_FALSE(Hand().MarkerLit);
}

// The score box says what the foundations hold after the move, after its undo and after its
// redo.
TEST_F(KlondikeGameTest, ACardTakenBackFromAFoundationTakesItsScoreWithItAtOnce) {
    Start(GID_KLONDIKE, 0, RiggedDeal().Top(1, Down(Ace, Hearts)).Top(2, Down(Two, Spades)));
    ASSERT_EQ(Score(), "Score: 1/52");
    MoveTop(Foundation(4), Tableau(2));
    EXPECT_EQ(CardsOf(Tableau(2)).back(), Up(Ace, Hearts));
    EXPECT_EQ(Score(), "Score: 0/52");
    Command(CM_UNDO);
    EXPECT_EQ(CardsOf(Foundation(4)), (std::vector<TCard>{Up(Ace, Hearts)}));
    EXPECT_EQ(Score(), "Score: 1/52");
    Command(CM_REDO);
    EXPECT_EQ(CardsOf(Tableau(2)).back(), Up(Ace, Hearts));
    EXPECT_EQ(Score(), "Score: 0/52");
}

// A release over the hand after a press on bare table touches nothing; a double click on the
// hand's face-up card plays it to the waste.
TEST_F(KlondikeGameTest, OnlyADoubleClickOnTheHandSendsItsCardToTheWaste) {
    Start(GID_KLONDIKE, 0, RiggedDeal().HandFromTop({Down(Nine, Clubs)}));
    ClickPile(Hand());
    const RECT hand = Hand().CardRect(1);
    DragTo(POINT{hand.left + 20, hand.bottom + 200}, DropPoint(Hand()));
    EXPECT_TRUE(Waste().IsEmpty());
    EXPECT_EQ(Hand().TopCard(), Up(Nine, Clubs));
    DoubleClickOnTable(Table(), DropPoint(Hand()));
    EXPECT_EQ(CardsOf(Waste()), (std::vector<TCard>{Up(Nine, Clubs)}));
}

// The player turns the hand's card up and drags it off at once, within the double-click time
// and from the same spot: the drag starts.
TEST_F(KlondikeGameTest, ACardTurnedUpOnTheHandCanBeDraggedAtOnce) {
    Start(GID_KLONDIKE, 0,
          RiggedDeal().Top(3, Down(Ten, Hearts)).HandFromTop({Down(Nine, Clubs)}));
    ClickPile(Hand());
    platform::testing::Drag(Table(), DropPoint(Hand()), DropPoint(Tableau(3)));
    Settle();
    ASSERT_EQ(Tableau(3).Count(), 4u);
    EXPECT_EQ(CardsOf(Tableau(3)).back(), Up(Nine, Clubs));
    EXPECT_NE(Hand().TopCard(), Up(Nine, Clubs));
}

} // namespace
