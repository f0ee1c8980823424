// The ready-made pile views.
#include <gtest/gtest.h>

#include "presentation/card_images.h"
#include "table/pile_views.h"
#include "table_test_support.h"

namespace {

// Counts the paints of the view window.
class PaintCountingView : public TPellixView {
public:
    // The view gets no parent here; the test creates its window itself before using it.
    PaintCountingView() : TPellixView(nullptr, DefaultTableColor) {}
    void Paint(HDC dc, PAINTSTRUCT& paint) override {
        ++paints;
        TPellixView::Paint(dc, paint);
    }
    int paints = 0;
};

class PileViewsTest : public TableTest {};

TEST_F(PileViewsTest, AFaceDownPileLaysOutAColumnWhateverItsSidewaysFan) {
    PileOfCards cards(52);
    TIEFacedownPile pile(nullptr, &cards, 0, 30, 12);
    for (TCard c : {Down(1, 0), Down(2, 0), Down(3, 0)}) cards.Add(c);
    EXPECT_TRUE(pile.IsFaceDown());
    // Cards count from 1, so card 3 lies two steps from the pile's origin: 2 * 12 = 24 down, and 0
    // across although 30 was passed. The face-up pile with the same arguments does use it, 2 * 30
    // = 60.
    EXPECT_EQ(pile.CardDX(3), 0);
    EXPECT_EQ(pile.CardDY(3), 24);
    TIEFaceupPile faceUp(nullptr, &cards, 0, 30, 12);
    EXPECT_FALSE(faceUp.IsFaceDown());
    EXPECT_EQ(faceUp.CardDX(3), 60);
}

TEST_F(PileViewsTest, TheMarkerBoxSitsJustLeftOfThePile) {
    // The box figures below hold for cards 75 wide, so another width stops the test here. The box
    // is 37 pixels square and ends 7 pixels left of the pile.
    ASSERT_EQ(CardWidth(), 75);
    PileOfCards cards(52);
    TNPileOfCardsView pile(nullptr, &cards);
    pile.PlaceMarkerBox(0, 0);
    EXPECT_EQ(pile.MarkerBox.left, -44);
    EXPECT_EQ(pile.MarkerBox.top, 19);
    EXPECT_EQ(pile.MarkerBox.right, -7);
    EXPECT_EQ(pile.MarkerBox.bottom, 56);
}

TEST_F(PileViewsTest, SwitchingTheMarkerRepaintsOnlyOnAChange) {
    PaintCountingView view;
    view.Create("Marker", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300, HWND(), HMENU(),
                ModuleInstance, nullptr);
    ASSERT_TRUE(view.Handle);
    platform::testing::RunUntilIdle();
    PileOfCards cards(52);
    auto* pile = new TNPileOfCardsView(&view, &cards);
    view.Hotspots.Insert(pile);
    pile->SetPosition(100, 100);
    pile->PlaceMarkerBox(0, 0);
    // The count is taken after creation and placing, so their paints stay out of the comparison.
    const int before = view.paints;
    // The marker starts off, so hiding it changes nothing and must not paint.
    pile->HideMarker();
    EXPECT_EQ(view.paints, before);
    pile->ShowMarker();
    pile->ShowMarker();
    EXPECT_TRUE(pile->MarkerOn);
    // No messages are run between the calls and this check, so the paint has to happen inside
    // ShowMarker itself.
    EXPECT_EQ(view.paints, before + 1);
    pile->HideMarker();
    pile->HideMarker();
    EXPECT_FALSE(pile->MarkerOn);
    EXPECT_EQ(view.paints, before + 2);
    DestroyWindow(view.Handle);
}

} // namespace
