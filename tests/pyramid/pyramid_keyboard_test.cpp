// Pyramid played by keys alone: pairs carried onto their partners, from the pyramid and from
// the hand and the waste, and the last King sent off by F.
#include "pyramid_fixture.h"

namespace {

TEST_F(PyramidTest, ARiggedDealIsWonByKeys) {
    StartPyramid(WinnableDeal());
    TableKeys keys = Keys();
    // The bottom row: a King carried off, two pairs side by side, and the 5 on the 8 it alone
    // covers once the 7 beside it is gone.
    ASSERT_TRUE(keys.CarryTop(Place(22), Discard()));
    ASSERT_TRUE(keys.CarryTop(Place(23), Place(24)));
    ASSERT_TRUE(keys.CarryTop(Place(25), Place(18)));
    ASSERT_TRUE(keys.CarryTop(Place(27), Place(26)));
    EXPECT_EQ(Score(), "Score: 7/52");
    // The hand: a King goes off as it comes up; a 3 and a 10 pair on the waste.
    ASSERT_TRUE(keys.PressOn(Hand(), VK_SPACE));
    ASSERT_TRUE(keys.PressOn(Hand(), VK_SPACE));
    ASSERT_TRUE(keys.CarryTop(Hand(), Waste()));
    ASSERT_TRUE(keys.PressOn(Hand(), VK_SPACE));
    ASSERT_TRUE(keys.CarryTop(Hand(), Waste()));
    ASSERT_TRUE(keys.PressOn(Hand(), VK_SPACE));
    EXPECT_TRUE(Waste().IsEmpty());
    EXPECT_EQ(Score(), "Score: 11/52");
    for (int place : ClearedByTheHand) {
        ASSERT_TRUE(keys.PressOn(Hand(), VK_SPACE)) << place << " hand " << Hand().Count();
        ASSERT_TRUE(keys.CarryTop(Hand(), Place(place))) << place;
        ASSERT_TRUE(Place(place).IsEmpty()) << place;
    }
    EXPECT_EQ(Score(), "Score: 51/52");
    SeenModal won;
    AnswerNextModal(won);
    ASSERT_TRUE(keys.PressOn(Place(1), 'F'));
    EXPECT_EQ(won.caption, "Congratulations!");
    EXPECT_EQ(Score(), "Score: 0/52");
}

// A card on the waste pairs with a pyramid card when carried onto it by keys.
TEST_F(PyramidTest, AWasteCardCarriedByKeysPairsWithAPyramidCard) {
    PyramidDeal deal;
    deal.Place(22) = Card(Pip(6), Clubs);
    deal.handTopFirst = {Card(Pip(7), Hearts)};
    StartPyramid(deal.Filled());
    TableKeys keys = Keys();
    // Space turns the card up; F plays it to the waste, as a double click does.
    ASSERT_TRUE(keys.PressOn(Hand(), VK_SPACE));
    ASSERT_TRUE(keys.PressOn(Hand(), 'F'));
    ASSERT_EQ(Waste().TopCard(), TurnedFaceUp(Card(Pip(7), Hearts)));
    ASSERT_TRUE(keys.CarryTop(Waste(), Place(22)));
    EXPECT_TRUE(Place(22).IsEmpty());
    EXPECT_TRUE(Waste().IsEmpty());
    EXPECT_EQ(Score(), "Score: 2/52");
}

} // namespace
