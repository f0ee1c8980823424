// Gaps played by keys alone: each card carried into the gap across the grid by the arrows.
#include "gaps_fixture.h"

#include "table/card_drag.h"

namespace {

TEST_F(GapsTest, AnAlmostWonDealIsWonByKeys) {
    const GapsDeal deal = AlmostWonDeal();
    StartGaps(&deal);
    TableKeys keys = Keys();
    const struct {
        int from, to;
        const char* score;
    } moves[] = {{12, 29, "Score: 14/48"},
                 {39, 40, "Score: 26/48"},
                 {52, 30, "Score: 35/48"},
                 {26, 12, "Score: 36/48"}};
    for (const auto& m : moves) {
        ASSERT_TRUE(keys.CarryTop(Cell(m.from), Cell(m.to))) << m.from << " to " << m.to;
        EXPECT_EQ(Score(), m.score) << m.from << " to " << m.to;
    }
    // Once a card has landed, the outline is on the cell it filled.
    TableKeyboard& keyboard = SolFrame().View()->Keyboard;
    EXPECT_EQ(keyboard.FocusedPile(), &Cell(12));
    const RECT outline = keyboard.OutlineRect();
    EXPECT_EQ(platform::testing::WindowPixel(Table(), outline.left, Centre(Cell(12)).y), RGB(0, 0, 0));
    SeenModal won;
    AnswerNextModal(won);
    ASSERT_TRUE(keys.CarryTop(Cell(13), Cell(14)));
    EXPECT_EQ(won.caption, "Congratulations!");
    EXPECT_EQ(GapCells().size(), 4u);
}

TEST_F(GapsTest, ACardCarriedByKeysIntoAGapThatRefusesItFliesBack) {
    const GapsDeal deal = AlmostWonDeal();
    StartGaps(&deal);
    TableKeys keys = Keys();
    const std::vector<TCard> before = Layout();
    // The 4 of Hearts belongs in cell 29, not in the first-column gap 14.
    EXPECT_TRUE(keys.CarryTop(Cell(12), Cell(14)));
    EXPECT_EQ(Layout(), before);
    EXPECT_FALSE(CurrentDrag.DragActive);
    // Escape while carrying puts the card back into its own cell.
    ASSERT_TRUE(keys.FocusOn(Cell(12)));
    keys.Press(VK_SPACE);
    ASSERT_TRUE(CurrentDrag.DragActive);
    ASSERT_TRUE(keys.FocusOn(Cell(29)));
    keys.Press(VK_ESCAPE);
    EXPECT_FALSE(CurrentDrag.DragActive);
    EXPECT_EQ(Layout(), before);
}

} // namespace
