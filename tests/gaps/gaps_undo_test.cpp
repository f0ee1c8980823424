// Undo and redo across the Gaps redeal: the move that blocked the deal and the redeal it
// brought are one move; taken back, the redeal is allowed again, and made again, the cards
// lie exactly as the redeal left them.
#include <gtest/gtest.h>

#include "gaps_fixture.h"
#include "solitaire/solitaire_frame.h"
#include "table_look.h"

namespace {

class GapsUndoTest : public GapsTest {
protected:
    TableLook Look() { return LookAtTable(Table()); }
};

TEST_F(GapsUndoTest, UndoingAcrossTheRedealGivesItBack) {
    const GapsDeal deal = OneMoveFromBlockedDeal();
    StartGaps(&deal);
    const TableLook dealt = Look();
    SeenModal redeal;
    AnswerNextModal(redeal);
    Move(21, 14);
    ASSERT_TRUE(redeal.Shows("One redeal is permitted."));
    ASSERT_EQ(gaps->RedealsLeft, 0);
    const TableLook redealt = Look();

    Command(CM_UNDO);
    EXPECT_EQ(Look(), dealt) << Difference(dealt, Look());
    EXPECT_EQ(gaps->RedealsLeft, 1);
    EXPECT_EQ(Score(), "Score: 11/48");
    // Made again without a word: the cards as that redeal dealt them.
    Command(CM_REDO);
    EXPECT_EQ(Look(), redealt) << Difference(redealt, Look());
    EXPECT_EQ(gaps->RedealsLeft, 0);

    Command(CM_UNDO);
    SeenModal again;
    AnswerNextModal(again);
    Move(21, 14);
    EXPECT_TRUE(again.Shows("One redeal is permitted."));
    EXPECT_EQ(gaps->RedealsLeft, 0);
}

TEST_F(GapsUndoTest, ARedealtDealIsKeptWithItsRedealAndItsUndo) {
    StoreInteger("", KeepGameSetting, 1);
    const GapsDeal deal = OneMoveFromBlockedDeal();
    StartGaps(&deal);
    const TableLook dealt = Look();
    SeenModal redeal;
    AnswerNextModal(redeal);
    Move(21, 14);
    ASSERT_TRUE(redeal.Shows("One redeal is permitted."));
    const TableLook redealt = Look();

    RestartProgram();
    gaps = dynamic_cast<GapsGame*>(Game());
    ASSERT_NE(gaps, nullptr);
    EXPECT_EQ(Look(), redealt) << Difference(redealt, Look());
    EXPECT_EQ(gaps->RedealsLeft, 0);
    Command(CM_UNDO);
    EXPECT_EQ(Look(), dealt) << Difference(dealt, Look());
    EXPECT_EQ(gaps->RedealsLeft, 1);
}

} // namespace
