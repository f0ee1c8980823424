// Golf played by keys alone: column cards carried onto the waste, the hand turned with Space.
#include "golf_fixture.h"

#include "table/card_drag.h"

namespace {

TEST_F(GolfTest, ARiggedDealIsWonByKeys) {
    StartGolf(WinnableDeal());
    TableKeys keys = Keys();
    for (int c = 1; c <= 7; ++c) {
        while (!Column(c).IsEmpty()) {
            const std::uint16_t before = Column(c).Count();
            ASSERT_TRUE(keys.CarryTop(Column(c), Waste())) << "column " << c;
            // CarryTop also returns true for a card that flies back, as the next test shows, so it
            // is the count that proves the card left the column.
            ASSERT_EQ(Column(c).Count(), before - 1) << "column " << c;
        }
    }
    EXPECT_EQ(Score(), "Score: 36/52");
    SeenModal won;
    AnswerNextModal(won);
    for (int card = 0; card < 16 && won.caption.empty(); ++card) {
        const std::uint16_t hand = Hand().Count();
        ASSERT_TRUE(keys.PressOn(Hand(), VK_SPACE));
        // The sixteenth turn wins and the game deals again within the press, so the hand then
        // holds 16 cards, not 0, and the comparison would fail.
        if (won.caption.empty()) {
            ASSERT_EQ(Hand().Count(), hand - 1) << "the hand turned";
        }
    }
    EXPECT_EQ(won.caption, "Congratulations!");
    EXPECT_EQ(Hand().Count(), 16);
}

TEST_F(GolfTest, ACardCarriedByKeysThatDoesNotFitFliesBack) {
    StartGolf(WinnableDeal());
    TableKeys keys = Keys();
    // Column 2's top card is chain[6], a Seven, while the waste still shows chain[0], an Ace.
    const std::vector<TCard> before = CardsOf(Column(2));
    EXPECT_TRUE(keys.CarryTop(Column(2), Waste()));
    EXPECT_EQ(CardsOf(Column(2)), before);
    EXPECT_EQ(Waste().Count(), 1);
    EXPECT_FALSE(CurrentDrag.DragActive);
}

} // namespace
