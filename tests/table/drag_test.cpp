// The mouse on the table: routing to the pile under the pointer, picking cards up, dragging,
// dropping, sending back, and clicks.
#include <gtest/gtest.h>

#include "platform/testing.h"
#include "presentation/card_images.h"
#include "table_test_support.h"

namespace {

using platform::testing::Button;

class DragTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        StartApp();
    }
    // Presses on `from`, moves in steps and releases on `to` (view coordinates).
    // Each gesture starts well after the last one, so no press counts as a double click.
    void DragBetween(POINT from, POINT to) {
        platform::testing::AdvanceClock(1000);
        platform::testing::Drag(viewWindow, from, to);
        Settle();
    }
    void ClickAt(POINT p, Button button = Button::Left) {
        platform::testing::AdvanceClock(1000);
        platform::testing::Click(viewWindow, p.x, p.y, button);
        Settle();
    }
    static constexpr POINT BareTable{700, 450};
};

TEST_F(DragTest, APressOnAnOverlapGoesToTheLaterPile) {
    auto& under = AddPile(100, 100, 0, 0, {Down(1, 0)});
    auto& over = AddPile(130, 100, 0, 0, {Down(2, 0)});
    ClickAt({150, 150});
    EXPECT_EQ(under.presses, 0);
    EXPECT_EQ(over.presses, 1);
    EXPECT_EQ(over.clicks, 1);
}

TEST_F(DragTest, ADisabledPileIgnoresPressesButGetsReleases) {
    auto& pile = AddPile(100, 100, 0, 0, {Down(1, 0)});
    pile.Disable();
    ClickAt(CardCentre(pile, 1));
    EXPECT_EQ(pile.presses, 0);
    EXPECT_EQ(pile.releases, 1);
    EXPECT_EQ(pile.clicks, 1);
}

TEST_F(DragTest, APileThatLetsNothingGoTreatsPressAndReleaseAsAClick) {
    auto& faceDown = AddPile(100, 100, 0, 0, {Down(1, 0)});
    auto& empty = AddPile(300, 100, 0, 0, {}, PILE_OUTLINED);
    ClickAt(CardCentre(faceDown, 1));
    ClickAt(CardCentre(empty, 1));
    EXPECT_EQ(faceDown.clicks, 1);
    EXPECT_EQ(faceDown.emptyClicks, 0);
    EXPECT_EQ(empty.clicks, 0);
    EXPECT_EQ(empty.emptyClicks, 1);
    EXPECT_FALSE(CurrentDrag.DragActive);
}

TEST_F(DragTest, AReleaseOverBareTableFliesTheCardBackIntoItsPlace) {
    auto& pile = AddPile(100, 100, 0, 25, {Up(1, 0), Up(2, 1), Up(3, 2)});
    pile.dragAnyFaceUp = true;
    pile.Redraw();
    const POINT middle{100 + CardWidth() / 2, 100 + 25 + 10};
    const COLORREF shownBefore = ViewPixel(middle.x, middle.y);
    DragBetween(middle, BareTable);
    EXPECT_EQ(pile.CardList(), (std::vector<TCard>{Up(1, 0), Up(2, 1), Up(3, 2)}));
    EXPECT_FALSE(CurrentDrag.DragActive);
    EXPECT_EQ(GetCapture(), HWND());
    EXPECT_EQ(ViewPixel(middle.x, middle.y), shownBefore);
    EXPECT_EQ(ViewPixel(BareTable.x, BareTable.y), TableColor & 0xFFFFFF);
}

TEST_F(DragTest, ASingleCardFillsAHoleOrTheSourceClosesUp) {
    struct Case {
        std::vector<TCard> target;
        std::vector<TCard> targetAfter, sourceAfter;
        int cardsAdded;
    } cases[] = {
        {{Up(9, 3), NO_CARD, Up(11, 3)},
         {Up(9, 3), Up(2, 1), Up(11, 3)},
         {Up(1, 0), NO_CARD, Up(3, 2)},
         0},
        {{Up(9, 3)}, {Up(9, 3), Up(2, 1)}, {Up(1, 0), Up(3, 2)}, 1},
    };
    for (const Case& c : cases) {
        auto& source = AddPile(100, 100, 0, 25, {Up(1, 0), Up(2, 1), Up(3, 2)});
        source.dragAnyFaceUp = true;
        auto& target = AddPile(400, 100, 0, 25, c.target);
        DragBetween({100 + 20, 100 + 25 + 10}, CardCentre(target, 1));
        EXPECT_EQ(target.CardList(), c.targetAfter);
        EXPECT_EQ(source.CardList(), c.sourceAfter);
        EXPECT_EQ(target.cardsAdded, c.cardsAdded);
        // The target is asked about the card with its face-up bit cleared; the source never.
        EXPECT_EQ(target.acceptAsked, (std::vector<TCard>{Down(2, 1)}));
        EXPECT_TRUE(source.acceptAsked.empty());
        source.Hide();
        target.Hide();
        view->Hotspots.DeleteAll();
        delete &source;
        delete &target;
    }
}

TEST_F(DragTest, ARunIsAppendedWithoutTheAddedHook) {
    auto& column = AddPile<RunPile>(100, 100, 0, 25, {Up(12, 0), Up(11, 1), Up(10, 0)});
    auto& target = AddPile(400, 100, 0, 25, {Up(12, 2)});
    DragBetween({100 + 20, 100 + 25 + 10}, CardCentre(target, 1));
    EXPECT_EQ(target.CardList(), (std::vector<TCard>{Up(12, 2), Up(11, 1), Up(10, 0)}));
    EXPECT_EQ(column.CardList(), (std::vector<TCard>{Up(12, 0)}));
    EXPECT_EQ(target.cardsAdded, 0);
    EXPECT_FALSE(CurrentDrag.RunDragActive);
    EXPECT_EQ(CurrentDrag.DraggedRun, nullptr);
}

TEST_F(DragTest, ARunLetGoOverBareTableReturnsWhole) {
    auto& column = AddPile<RunPile>(100, 100, 0, 25, {Up(12, 0), Up(11, 1), Up(10, 0)});
    DragBetween({100 + 20, 100 + 25 + 10}, BareTable);
    EXPECT_EQ(column.CardList(), (std::vector<TCard>{Up(12, 0), Up(11, 1), Up(10, 0)}));
    EXPECT_FALSE(CurrentDrag.RunDragActive);
}

TEST_F(DragTest, ARightPressDuringADragIsIgnored) {
    auto& source = AddPile(100, 100, 0, 0, {Up(1, 0)});
    auto& other = AddPile(400, 100, 0, 0, {Down(5, 0)});
    const POINT start = CardCentre(source, 1), over = CardCentre(other, 1);
    platform::testing::MouseMoveTo(viewWindow, start.x, start.y);
    platform::testing::MouseDown();
    platform::testing::MouseMoveTo(viewWindow, over.x, over.y);
    Settle();
    ASSERT_TRUE(CurrentDrag.DragActive);
    platform::testing::MouseDown(Button::Right);
    platform::testing::MouseUp(Button::Right);
    Settle();
    EXPECT_EQ(other.rightClicks, 0);
    EXPECT_TRUE(CurrentDrag.DragActive);
    platform::testing::MouseMoveTo(viewWindow, BareTable.x, BareTable.y);
    platform::testing::MouseUp();
    Settle();
    ClickAt(over, Button::Right);
    EXPECT_EQ(other.rightClicks, 1);
}

// Starting over (as the tests do between programs) leaves nothing of a run in the air: no
// flag, no source, no run list and no pictures.
TEST_F(DragTest, AResetForgetsARunInTheAirAndDeletesItsPictures) {
    AddPile<RunPile>(100, 100, 0, 25, {Up(12, 0), Up(11, 1), Up(10, 0)});
    platform::testing::MouseMoveTo(viewWindow, 100 + 20, 100 + 25 + 10);
    platform::testing::MouseDown();
    platform::testing::MouseMoveTo(viewWindow, 300, 300);
    Settle();
    ASSERT_TRUE(CurrentDrag.DragActive && CurrentDrag.RunDragActive && CurrentDrag.DraggedRun);
    const HBITMAP image = CurrentDrag.DragImage, background = CurrentDrag.DragBackground;
    CurrentDrag.Reset();
    EXPECT_FALSE(CurrentDrag.DragActive);
    EXPECT_FALSE(CurrentDrag.RunDragActive);
    EXPECT_EQ(CurrentDrag.DraggedCard, NO_CARD);
    EXPECT_EQ(CurrentDrag.DragSource, nullptr);
    EXPECT_EQ(CurrentDrag.DraggedRun, nullptr);
    EXPECT_FALSE(CurrentDrag.DragImage || CurrentDrag.DragBackground);
    BITMAP info{};
    EXPECT_EQ(GetObject(image, sizeof info, &info), 0);
    EXPECT_EQ(GetObject(background, sizeof info, &info), 0);
    // Nothing follows the pointer any more, and losing the mouse sends nothing anywhere.
    platform::testing::MouseMoveTo(viewWindow, 320, 320);
    platform::testing::MouseUp();
    Settle();
    EXPECT_FALSE(CurrentDrag.DropOnCaptureLoss());
}

TEST_F(DragTest, ADragThatLosesTheMouseSendsTheCardBack) {
    // The desktop takes the focus in the middle of a drag and the button is let go elsewhere:
    // no release reaches the table, yet the card must not stay lifted as a hole.
    auto& source = AddPile(100, 100, 0, 0, {Up(1, 0)});
    platform::testing::MouseMoveTo(viewWindow, 130, 150);
    platform::testing::MouseDown();
    platform::testing::MouseMoveTo(viewWindow, 300, 300);
    Settle();
    ASSERT_TRUE(CurrentDrag.DragActive);
    platform::testing::LoseFocus(app->Frame()->Handle);
    Settle();
    EXPECT_FALSE(CurrentDrag.DragActive);
    EXPECT_EQ(source.CardList(), (std::vector<TCard>{Up(1, 0)}));
    EXPECT_EQ(ViewPixel(300 + 5, 300 + 5), TableColor & 0xFFFFFF);
    platform::testing::MouseMoveTo(1020, 760);
    platform::testing::MouseUp();
    Settle();
    EXPECT_EQ(source.CardList(), (std::vector<TCard>{Up(1, 0)}));
    EXPECT_EQ(source.clicks, 0);
}

TEST_F(DragTest, ADoubleClickLiftsAndReturnsThenClicksOnce) {
    auto& pile = AddPile(100, 100, 0, 0, {Up(0, 2)});
    auto& foundation = AddPile<FoundationPile>(400, 100, 0, 0, {});
    const POINT card = CardCentre(pile, 1);
    platform::testing::DoubleClick(viewWindow, card.x, card.y);
    Settle();
    EXPECT_EQ(pile.presses, 1);
    EXPECT_EQ(pile.clicks, 1);
    // The default click sends a face-up top card to a foundation that takes it.
    EXPECT_EQ(foundation.CardList(), (std::vector<TCard>{Up(0, 2)}));
    EXPECT_EQ(pile.Count(), 0);
    EXPECT_EQ(foundation.cardsAdded, 1);
}

// Pressed again at once where a click just was, the press is a double click's second one;
// carried past the double-click rectangle it starts the drag all the same.
TEST_F(DragTest, APressThatMovesOnRightAfterAClickStartsADrag) {
    auto& pile = AddPile(100, 100, 0, 0, {Up(4, 0)});
    auto& target = AddPile(400, 100, 0, 0, {});
    const POINT card = CardCentre(pile, 1);
    ClickAt(card);
    platform::testing::Drag(viewWindow, card, CardCentre(target, 1));
    Settle();
    EXPECT_EQ(target.CardList(), (std::vector<TCard>{Up(4, 0)}));
    EXPECT_EQ(pile.Count(), 0);
    EXPECT_EQ(pile.clicks, 0);
    EXPECT_FALSE(CurrentDrag.DragActive);
}

// With nothing carried, a release acts only on the pile that was pressed: not on another
// pile, and not after a press on bare table, whether or not the press was a double click's.
TEST_F(DragTest, AReleaseThatEndsNoDragClicksOnlyThePilePressed) {
    auto& pressed = AddPile(100, 100, 0, 0, {Down(1, 0)});
    auto& other = AddPile(400, 100, 0, 0, {Up(2, 0)});
    const POINT from = CardCentre(pressed, 1), over = CardCentre(other, 1);
    DragBetween(from, over);
    DragBetween(BareTable, over);
    ClickAt(from);
    platform::testing::Drag(viewWindow, from, over);
    Settle();
    EXPECT_EQ(other.releases, 0);
    EXPECT_EQ(other.clicks, 0);
    EXPECT_EQ(pressed.clicks, 1);
    EXPECT_EQ(other.CardList(), (std::vector<TCard>{Up(2, 0)}));
}

// A pile that takes no presses is clicked by a press that no pile took (on bare table, or on
// itself) and a release over it; a press another pile took, or a release alone, clicks it not.
TEST_F(DragTest, APileThatTakesNoPressesIsClickedByAPressNoPileTook) {
    auto& pressed = AddPile(100, 100, 0, 0, {Down(1, 0)});
    auto& disabled = AddPile(400, 100, 0, 0, {Up(2, 0)});
    disabled.Disable();
    const POINT over = CardCentre(disabled, 1);
    DragBetween(BareTable, over);
    EXPECT_EQ(disabled.clicks, 1);
    DragBetween(over, over);
    EXPECT_EQ(disabled.clicks, 2);
    DragBetween(CardCentre(pressed, 1), over);
    platform::testing::AdvanceClock(1000);
    platform::testing::MouseMoveTo(viewWindow, over.x, over.y);
    platform::testing::MouseUp();
    Settle();
    EXPECT_EQ(disabled.clicks, 2);
    EXPECT_EQ(pressed.clicks, 0);
    EXPECT_EQ(disabled.CardList(), (std::vector<TCard>{Up(2, 0)}));
}

TEST_F(DragTest, AutoMoveSendsToTheLastRegisteredFoundationThatAccepts) {
    auto& pile = AddPile(100, 100, 0, 0, {Up(0, 2)});
    auto& first = AddPile<FoundationPile>(300, 100, 0, 0, {});
    auto& second = AddPile<FoundationPile>(400, 100, 0, 0, {});
    AddPile(500, 100, 0, 0, {});  // not a foundation
    pile.AutoMove();
    EXPECT_EQ(first.Count(), 0);
    EXPECT_EQ(second.CardList(), (std::vector<TCard>{Up(0, 2)}));
}

TEST_F(DragTest, MoveCardToFliesWithoutThePointer) {
    auto& source = AddPile(100, 100, 0, 25, {Up(1, 0), Up(2, 0)});
    auto& target = AddPile(400, 100, 0, 25, {});
    source.MoveTopCardTo(target);
    EXPECT_EQ(target.CardList(), (std::vector<TCard>{Up(2, 0)}));
    EXPECT_EQ(source.CardList(), (std::vector<TCard>{Up(1, 0)}));
    EXPECT_FALSE(CurrentDrag.DragActive);
    EXPECT_EQ(GetCapture(), HWND());
}

} // namespace
