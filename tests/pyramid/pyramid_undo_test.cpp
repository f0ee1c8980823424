// Undo and redo in Pyramid: a pair made with the waste's card, and a King the hand turns up,
// come back from the discard pile with the move that sent them there.
#include <gtest/gtest.h>

#include "pyramid_fixture.h"
#include "solitaire/solitaire_frame.h"
#include "table_look.h"

namespace {

class PyramidUndoTest : public PyramidTest {
protected:
    TableLook Look() { return LookAtTable(Table()); }
};

TEST_F(PyramidUndoTest, APairWithTheWastesCardAndAKingFromTheHandComeBack) {
    PyramidDeal deal;
    deal.Place(22) = Card(Pip(8), Clubs);
    deal.handTopFirst = {Card(Pip(5), Diamonds), Card(King, Hearts)};
    StartPyramid(deal);
    std::vector<TableLook> looks{Look()};
    ClickHand();
    looks.push_back(Look());
    Drag(Top(*pyramid->Hand), Top(*pyramid->Waste));
    ASSERT_EQ(CardsOf(*pyramid->Waste), std::vector<TCard>{TurnedFaceUp(Card(Pip(5), Diamonds))});
    looks.push_back(Look());
    // The waste's 5 on the 8 of the bottom row: both go to the discard pile.
    Drag(Top(*pyramid->Waste), Top(pyramid->Place(22)));
    ASSERT_EQ(pyramid->Discard->Count(), 2);
    looks.push_back(Look());
    // The King turned up goes off by itself.
    ClickHand();
    ASSERT_EQ(pyramid->Discard->Count(), 3);
    EXPECT_EQ(Score(), "Score: 3/52");
    looks.push_back(Look());

    for (std::size_t k = looks.size() - 1; k >= 1; --k) {
        Command(CM_UNDO);
        ASSERT_EQ(Look(), looks[k - 1]) << "undoing move " << k << ": "
                                        << Difference(looks[k - 1], Look());
    }
    EXPECT_TRUE(pyramid->Discard->IsEmpty());
    for (std::size_t k = 1; k < looks.size(); ++k) {
        Command(CM_REDO);
        ASSERT_EQ(Look(), looks[k]) << "redoing move " << k << ": " << Difference(looks[k], Look());
    }
    // Back before the pair: the 8 and the 5 where they lay, the score without them.
    Command(CM_UNDO);
    Command(CM_UNDO);
    EXPECT_EQ(CardsOf(pyramid->Place(22)), std::vector<TCard>{TurnedFaceUp(Card(Pip(8), Clubs))});
    EXPECT_EQ(CardsOf(*pyramid->Waste), std::vector<TCard>{TurnedFaceUp(Card(Pip(5), Diamonds))});
    EXPECT_EQ(Score(), "Score: 0/52");
}

} // namespace
