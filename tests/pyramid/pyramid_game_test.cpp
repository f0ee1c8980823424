// Pyramid played as the player plays it: the program started headless, its deal rigged, and
// the cards moved by injected mouse input on the table window.
#include <gtest/gtest.h>

#include "pyramid_fixture.h"

namespace {

using platform::testing::AdvanceClock;
using platform::testing::Button;

TEST_F(PyramidTest, TheDealLaysThePyramidOutFaceUpAndLeavesTheRestInTheHand) {
    PyramidDeal deal = WinnableDeal();
    StartPyramid(deal);
    EXPECT_EQ(Title(), "Pellix Solitaire - Pyramid (Single Pack)");
    EXPECT_EQ(Score(), "Score: 0/52");
    for (int i = 1; i <= PyramidPlaces; ++i) {
        EXPECT_EQ(CardsOf(Place(i)), std::vector<TCard>{TurnedFaceUp(deal.Place(i))}) << i;
    }
    ASSERT_EQ(Hand().Count(), 24);
    EXPECT_EQ(Hand().TopCard(), deal.handTopFirst.front());
    EXPECT_TRUE(Hand().TopCardFaceDown());
    EXPECT_TRUE(Waste().IsEmpty());
    EXPECT_TRUE(Discard().IsEmpty());
}

TEST_F(PyramidTest, TheRowsAreCentredAndOverlapAndTheOtherPilesSitAroundThem) {
    StartPyramid(PyramidDeal{});
    EXPECT_EQ(PyramidPitch, CardWidth() / 4 * 5);
    // Laid out again, place by place in order, when the window changes size.
    platform::testing::DesktopResize(Frame(), 960, 700);
    Settle();
    RECT client;
    GetClientRect(Table(), &client);
    ASSERT_GT(client.right, 900);
    for (std::int16_t row = 1; row <= PyramidRows; ++row) {
        PyramidTabPile& first = Place(FirstPlaceOfRow(row));
        PyramidTabPile& last = Place(FirstPlaceOfRow(std::int16_t(row + 1)) - 1);
        EXPECT_NEAR((first.Left() + last.Right()) / 2.0, client.right / 2.0, 1.5) << row;
        for (int i = first.Index + 1; i <= last.Index; ++i) {
            EXPECT_EQ(Place(i).X - Place(i - 1).X, PyramidPitch);
            EXPECT_EQ(Place(i).Y, first.Y);
        }
        // More than half a card down from the row above, so two rows down still reaches in.
        EXPECT_EQ(first.Y, 10 + (row - 1) * (CardHeight() * 5 / 11));
    }
    EXPECT_EQ(Hand().X, Place(22).X);
    EXPECT_EQ(Hand().Y, Place(1).Y);
    EXPECT_EQ(Waste().X, Place(28).X);
    EXPECT_EQ(Waste().Y, Place(1).Y);
    EXPECT_NEAR((Discard().Left() + Discard().Right()) / 2.0, client.right / 2.0, 1.5);
    EXPECT_GT(Discard().Top(), Place(28).Bottom());
    EXPECT_EQ(Discard().FanX, 0);
}

TEST_F(PyramidTest, AfterTheDealOnlyTheBottomRowIsUncovered) {
    PyramidDeal deal;
    deal.Place(16) = Card(Pip(6), Clubs); // under 22 and 23
    deal.Place(24) = Card(Pip(7), Clubs);
    StartPyramid(deal);
    for (int i = 1; i <= PyramidPlaces; ++i) EXPECT_EQ(Place(i).IsCovered(), i < 22) << i;
    // A press on a covered card picks nothing up, so the 6 cannot reach the 7.
    DragOnto(16, 24);
    EXPECT_EQ(Place(16).Count(), 1);
    EXPECT_EQ(Place(24).Count(), 1);
    EXPECT_TRUE(Discard().IsEmpty());
}

// Which places lie over a place: the two below it in the next row and the middle one two
// rows down. Checked with only those two places holding cards.
TEST_F(PyramidTest, APlaceIsCoveredByTheTwoBelowItAndTheOneTwoRowsDown) {
    StartPyramid(PyramidDeal{});
    const auto rowAndColumn = [](int place) {
        const int row = RowOfPlace(std::int16_t(place));
        return std::pair{row, place - FirstPlaceOfRow(std::int16_t(row)) + 1};
    };
    for (int p = 1; p <= PyramidPlaces; ++p) {
        for (int q = 1; q <= PyramidPlaces; ++q) {
            if (q == p) continue;
            for (int i = 1; i <= PyramidPlaces; ++i) {
                Place(i).Cards->Empty();
                if (i == p || i == q) Place(i).Cards->PushCard(TurnedFaceUp(Card(Pip(5), Clubs)));
            }
            const auto [r, k] = rowAndColumn(p);
            const auto [qr, qk] = rowAndColumn(q);
            const bool covers = (qr == r + 1 && (qk == k || qk == k + 1)) || (qr == r + 2 && qk == k + 1);
            EXPECT_EQ(Place(p).IsCovered(), covers) << p << " under " << q;
        }
    }
}

TEST_F(PyramidTest, TheApexIsFreeOncePlacesTwoThreeAndFiveAreEmpty) {
    StartPyramid(PyramidDeal{});
    for (int i = 7; i <= PyramidPlaces; ++i) Place(i).Cards->Empty();
    EXPECT_TRUE(Place(1).IsCovered());
    Place(2).Cards->Empty();
    Place(3).Cards->Empty();
    EXPECT_TRUE(Place(1).IsCovered());
    Place(5).Cards->Empty();
    // Places 4 and 6 still hold cards; they lie outside the apex.
    EXPECT_FALSE(Place(1).IsCovered());
}

TEST_F(PyramidTest, ASixOnAnUncoveredSevenRemovesBothAndFliesBackFromASixOrACoveredSeven) {
    PyramidDeal deal;
    deal.Place(22) = Card(Pip(6), Clubs);
    deal.Place(23) = Card(Pip(7), Diamonds);
    deal.Place(24) = Card(Pip(6), Diamonds);
    deal.Place(16) = Card(Pip(7), Hearts); // still under 23 when 22 is lifted
    StartPyramid(deal);
    DragOnto(22, 24);
    DragOnto(22, 16);
    EXPECT_EQ(CardsOf(Place(22)), std::vector<TCard>{TurnedFaceUp(Card(Pip(6), Clubs))});
    EXPECT_EQ(Place(24).Count(), 1);
    EXPECT_EQ(Place(16).Count(), 1);
    EXPECT_EQ(Score(), "Score: 0/52");

    DragOnto(22, 23);
    EXPECT_TRUE(Place(22).IsEmpty());
    EXPECT_TRUE(Place(23).IsEmpty());
    EXPECT_EQ(Place(22).Count(), 0);
    EXPECT_EQ(CardsOf(Discard()), (std::vector<TCard>{TurnedFaceUp(Card(Pip(6), Clubs)),
                                                     TurnedFaceUp(Card(Pip(7), Diamonds))}));
    EXPECT_EQ(Score(), "Score: 2/52");
}

// Ranks counted Ace 1 to King 13: a pair makes 13, and a King pairs with nothing.
TEST_F(PyramidTest, AnUncoveredPlaceTakesExactlyTheCardThatMakesThirteenWithIt) {
    PyramidDeal deal;
    const int bottomRanks[] = {1, 2, 6, 7, 11, 12, 13};
    for (int k = 0; k < 7; ++k) deal.Place(22 + k) = Card(Pip(bottomRanks[k]), TSuit(k % 4));
    StartPyramid(deal);
    for (int k = 0; k < 7; ++k) {
        for (int offered = 1; offered <= 13; ++offered) {
            const bool pairs = offered + bottomRanks[k] == 13;
            EXPECT_EQ(Place(22 + k).CanAccept(Card(Pip(offered), Spades)), pairs)
                << offered << " on " << bottomRanks[k];
        }
    }
    for (int i = 1; i <= PyramidPlaces; ++i) EXPECT_FALSE(Place(i).CanAccept(Card(King, Hearts)));
    // The Queen and the Ace by the mouse; the King dropped on anything flies back.
    DragOnto(27, 22);
    EXPECT_TRUE(Place(27).IsEmpty());
    EXPECT_TRUE(Place(22).IsEmpty());
    DragOnto(28, 26);
    EXPECT_EQ(Place(28).Count(), 1);
    EXPECT_EQ(Discard().Count(), 2);
}

// A 5 in the bottom row over an 8 that a King covers too.
PyramidDeal FiveAndKingOverEight() {
    PyramidDeal deal;
    deal.Place(23) = Card(King, Clubs);
    deal.Place(24) = Card(Pip(5), Hearts);
    deal.Place(17) = Card(Pip(8), Spades); // under 23 and 24
    return deal;
}

TEST_F(PyramidTest, ACardPairsWithTheCardOnlyItCovers) {
    StartPyramid(FiveAndKingOverEight());
    DragOnto(24, 17);
    EXPECT_EQ(Place(24).Count(), 1);
    EXPECT_EQ(Place(17).Count(), 1);
    // The King goes off alone; then only the 5 itself lies over the 8.
    Drag(Face(Place(23)), Top(Discard()));
    ASSERT_TRUE(Place(23).IsEmpty());
    EXPECT_EQ(Score(), "Score: 1/52");
    DragOnto(24, 17);
    EXPECT_TRUE(Place(24).IsEmpty());
    EXPECT_TRUE(Place(17).IsEmpty());
    EXPECT_EQ(Score(), "Score: 3/52");
}

// While the 5 is carried its own place shows only the table: a drop low on the 8, where that
// place lies, reaches the 8 as a drop on its strip does.
TEST_F(PyramidTest, ACardDroppedOnTheCardItLayOnPairsWhereItsOwnPlaceLies) {
    StartPyramid(FiveAndKingOverEight());
    Drag(Face(Place(23)), Top(Discard()));
    ASSERT_TRUE(Place(23).IsEmpty());
    const POINT lowOnEight{Place(17).X + CardWidth() - 4, Place(17).Y + CardHeight() - 4};
    RECT ownPlace;
    Place(24).GetRect(ownPlace);
    ASSERT_GE(lowOnEight.x, ownPlace.left);
    ASSERT_GE(lowOnEight.y, ownPlace.top);
    Drag(Face(Place(24)), lowOnEight);
    EXPECT_TRUE(Place(24).IsEmpty());
    EXPECT_TRUE(Place(17).IsEmpty());
    EXPECT_EQ(Score(), "Score: 3/52");
}

// Once the places under a card are empty, the whole card answers the mouse, not only the strip
// above them: an emptied place shows nothing and must not swallow the press or the drop.
TEST_F(PyramidTest, AFreedCardAnswersAllOverItsFace) {
    PyramidDeal deal;
    deal.Place(16) = Card(King, Spades);
    deal.Place(17) = Card(Pip(5), Clubs);
    deal.Place(24) = Card(Pip(7), Hearts);
    StartPyramid(deal);
    for (int place : {22, 23}) Place(place).Cards->Empty();
    Place(16).Redraw();
    ASSERT_FALSE(Place(16).IsCovered());

    // Low on the King, where the emptied place 22 lies over it.
    const POINT lowOnKing{Place(16).X + 4, Place(16).Y + CardHeight() - 4};
    RECT emptied;
    Place(22).GetRect(emptied);
    ASSERT_GE(lowOnKing.x, emptied.left);
    ASSERT_GE(lowOnKing.y, emptied.top);
    DoubleClickAt(lowOnKing);
    EXPECT_TRUE(Place(16).IsEmpty()) << "the King went off singly";

    // A drop low on the card that only the carried card covers pairs as on its strip: the 5 and
    // the 8 make 13, dropped where the emptied place 23 lies over the 5.
    Place(24).Cards->Empty();
    Place(24).Cards->Add(TurnedFaceUp(Card(Pip(8), Diamonds)));
    Place(24).Redraw();
    const POINT lowOnFive{Place(17).X + 4, Place(17).Y + CardHeight() - 4};
    Drag(Top(Place(24)), lowOnFive);
    EXPECT_TRUE(Place(17).IsEmpty());
    EXPECT_TRUE(Place(24).IsEmpty());
}

TEST_F(PyramidTest, AKingTurnedUpOnTheHandGoesStraightToTheDiscardPile) {
    PyramidDeal deal;
    deal.handTopFirst = {Card(King, Hearts), Card(Pip(5), Diamonds)};
    StartPyramid(deal);
    ClickHand();
    EXPECT_EQ(CardsOf(Discard()), std::vector<TCard>{TurnedFaceUp(Card(King, Hearts))});
    EXPECT_EQ(Hand().Count(), 23);
    EXPECT_TRUE(Hand().TopCardFaceDown());
    EXPECT_EQ(Score(), "Score: 1/52");
    ClickHand();
    EXPECT_EQ(Hand().TopCard(), TurnedFaceUp(Card(Pip(5), Diamonds)));
    EXPECT_EQ(Discard().Count(), 1);
}

TEST_F(PyramidTest, TheWastePairsACardArrivingOnItWithTheCardBelow) {
    PyramidDeal deal;
    deal.handTopFirst = {Card(Pip(4), Hearts), Card(Pip(5), Clubs), Card(Pip(8), Diamonds),
                         Card(Pip(8), Spades), Card(Pip(9), Clubs)};
    StartPyramid(deal);
    for (int card = 0; card < 3; ++card) {
        ClickHand();
        Drag(Top(Hand()), Top(Waste()));
    }
    // The 8 made 13 with the 5: both went; on the 4 the next 8 just stays.
    EXPECT_EQ(CardsOf(Waste()), std::vector<TCard>{TurnedFaceUp(Card(Pip(4), Hearts))});
    EXPECT_EQ(Discard().Count(), 2);
    ClickHand();
    Drag(Top(Hand()), Top(Waste()));
    EXPECT_EQ(Waste().TopCard(), TurnedFaceUp(Card(Pip(8), Spades)));
    EXPECT_EQ(Waste().Count(), 2);
    EXPECT_EQ(Discard().Count(), 2);
    // A face-up hand card clicked without a drag (the second click of a double click) goes to
    // the waste too.
    ClickHand();
    DoubleClickAt(Top(Hand()));
    EXPECT_EQ(Waste().TopCard(), TurnedFaceUp(Card(Pip(9), Clubs)));
    EXPECT_EQ(Waste().Count(), 3);
    EXPECT_EQ(Discard().Count(), 2);
}

TEST_F(PyramidTest, APyramidCardDroppedOnTheWasteOrTheHandGoesBack) {
    PyramidDeal deal;
    deal.Place(22) = Card(Pip(5), Clubs);
    deal.handTopFirst = {Card(Pip(8), Diamonds), Card(Pip(8), Hearts)};
    StartPyramid(deal);
    ClickHand();
    Drag(Top(Hand()), Top(Waste()));
    ClickHand();
    Drag(Face(Place(22)), Top(Waste()));
    Drag(Face(Place(22)), Top(Hand()));
    EXPECT_EQ(Place(22).Count(), 1);
    EXPECT_EQ(Waste().Count(), 1);
    EXPECT_EQ(Hand().Count(), 23);
    EXPECT_TRUE(Discard().IsEmpty());
}

TEST_F(PyramidTest, TheDiscardPileTakesNoPressesButExplainsItselfOnAClick) {
    PyramidDeal deal;
    deal.Place(22) = Card(King, Clubs);
    StartPyramid(deal);
    Drag(Face(Place(22)), Top(Discard()));
    ASSERT_EQ(Discard().Count(), 1);
    // Nothing comes back into play, and the right button shows nothing (an unanswered dialog
    // would fail the test).
    Drag(Top(Discard()), Face(Place(23)));
    EXPECT_EQ(Discard().Count(), 1);
    ClickAt(Top(Discard()), Button::Right);
    // A click on it explains it: pressed on it (the press goes nowhere) or on the bare table
    // beside it, and released over it.
    const POINT bare{5, Discard().Top() - 10};
    const POINT over = Top(Discard());
    for (const POINT pressed : {over, bare}) {
        SeenModal help;
        AnswerNextModal(help);
        Drag(pressed, over);
        EXPECT_EQ(help.caption, "Discard Pile");
        EXPECT_TRUE(help.Shows("This is a static pile. Cards are placed into or drawn from this "
                               "pile automatically. These cards are permanently removed from "
                               "play. "));
    }
    EXPECT_EQ(Discard().Count(), 1);
}

// A press another pile took, and that lifted nothing, makes no click on the discard pile:
// the hand's face-down card and a covered pyramid card are pressed, then the button is let
// go over the discard pile (an unanswered dialog would fail the test) or the waste.
TEST_F(PyramidTest, AReleaseOverTheDiscardPileAfterAPressOnAnotherPileShowsNothing) {
    PyramidDeal deal;
    deal.Place(22) = Card(King, Clubs);
    StartPyramid(deal);
    Drag(Face(Place(22)), Top(Discard()));
    ASSERT_EQ(Discard().Count(), 1);
    const std::vector<TCard> hand = CardsOf(Hand());
    Drag(Top(Hand()), Top(Discard()));
    Drag(Top(Hand()), Top(Waste()));
    Drag(Face(Place(1)), Top(Discard()));
    EXPECT_EQ(CardsOf(Hand()), hand);
    EXPECT_TRUE(Waste().IsEmpty());
    EXPECT_EQ(Discard().Count(), 1);
    EXPECT_EQ(Place(1).Count(), 1);
}

TEST_F(PyramidTest, EachPileExplainsTheGameWithTheSpellingsOfItsOwn) {
    StartPyramid(PyramidDeal{});
    EXPECT_EQ(Place(1).Description,
              "The top card is always available for play to the layout. Uncovered cards are "
              "available for discarding. Discard Kings singly and all others in pairs totaling 13.");
    EXPECT_EQ(Hand().Description,
              "This pile contains the cards remaining after the deal. The top card is available "
              "for play. Discard the top card of this pile with cards from the layout to make pairs "
              "totalling 13. Kings are discarded automatically when they come up. Move unplayable "
              "cards to the Waste pile.");
    EXPECT_EQ(Waste().Description,
              "The top card is always available for play. Discard the top card of this pile with "
              "cards from the layout to make pairs totalling 13.");
    SeenModal help;
    AnswerNextModal(help);
    ClickAt(Top(Hand()), Button::Right);
    EXPECT_EQ(help.caption, "Hand Pile");
    EXPECT_TRUE(help.Shows(Hand().Description + " No redeals are remaining. "));
}

TEST_F(PyramidTest, TheGameMenuListsTheFiveGamesInIdOrderWithPyramidChecked) {
    StartPyramid(PyramidDeal{});
    const std::vector<std::string> items = GameMenuTexts();
    const std::vector<std::string> games(items.begin() + 8, items.begin() + 13);
    EXPECT_EQ(games, (std::vector<std::string>{"Solitaire", "Klondike", "Pyramid", "Golf", "Gaps"}));
    EXPECT_TRUE(GameMenuState(GameCommandOf(GID_PYRAMID)) & MF_CHECKED);
    EXPECT_FALSE(GameMenuState(GameCommandOf(GID_GAPS)) & MF_CHECKED);
}

TEST_F(PyramidTest, ARiggedDealPlayedByTheMouseIsWonAndDealtAgain) {
    const PyramidDeal deal = WinnableDeal();
    StartPyramid(deal);
    // The bottom row: a King off by a drag, two pairs side by side, and the 5 on the 8 it
    // alone covers once the 7 beside it is gone.
    Drag(Face(Place(22)), Top(Discard()));
    DragOnto(23, 24);
    DragOnto(25, 18);
    DragOnto(27, 26);
    EXPECT_EQ(Score(), "Score: 7/52");
    // The hand: a King goes off as it comes up, a 3 and a 10 pair on the waste, another King.
    ClickHand();
    ClickHand();
    Drag(Top(Hand()), Top(Waste()));
    ClickHand();
    Drag(Top(Hand()), Top(Waste()));
    ClickHand();
    EXPECT_TRUE(Waste().IsEmpty());
    EXPECT_EQ(Score(), "Score: 11/52");
    // Every other card with its partner from the hand, rows cleared from the bottom up.
    for (int place : ClearedByTheHand) {
        ClickHand();
        Drag(Top(Hand()), Face(Place(place)));
        ASSERT_TRUE(Place(place).IsEmpty()) << place;
    }
    EXPECT_TRUE(Hand().IsEmpty());
    EXPECT_EQ(Score(), "Score: 51/52");
    // The apex King alone is left; a click without a drag sends it off.
    SeenModal won;
    AnswerNextModal(won);
    DoubleClickAt(Face(Place(1)));
    EXPECT_EQ(won.caption, "Congratulations!");
    EXPECT_TRUE(won.Shows("You won this game!"));
    // The same game dealt again.
    EXPECT_EQ(Game(), pyramid);
    EXPECT_EQ(Score(), "Score: 0/52");
    EXPECT_EQ(Hand().Count(), 24);
    EXPECT_EQ(Place(1).Count(), 1);
}

} // namespace
