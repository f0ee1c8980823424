// The rules every solitaire pile shares, and the operations games put piles on the table,
// deal into them and clear them with.
#include <gtest/gtest.h>

#include "pile_test_support.h"
#include "table/card_drag.h"
#include "table/table_colour.h"

namespace {

using SolPileBaseTest = PileTest;

TEST_F(SolPileBaseTest, OnlyAFaceUpTopCardComesAwayAlone) {
    // Cards are listed bottom first and numbered from 1, so in this pile of three the top card is
    // 3.
    auto& pile = Add<TSelectPile>({Down(4, 0), Up(5, 1), Up(6, 2)}, "Column", 10, 300, 100, 0, 20);
    EXPECT_TRUE(pile.CanDragCard(3));
    EXPECT_FALSE(pile.CanDragCard(2));
    EXPECT_FALSE(pile.CanDragCard(1));
    auto& faceDown = Add<TSelectPile>({Up(4, 0), Down(5, 1)}, "Column", 10, 400, 100, 0, 20);
    // The top card is face down here, so the face-up card beneath it does not help.
    EXPECT_FALSE(faceDown.CanDragCard(2));
    EXPECT_FALSE(PressStartsDrag(faceDown, 2));
    EXPECT_TRUE(PressStartsDrag(pile, 3));
}

TEST_F(SolPileBaseTest, RunsStartOnlyWhereMarkedAndNeverAtTheTop) {
    auto& pile = Add<TSelectPile>({Up(7, 0), Up(6, 1), Up(5, 0)}, "Column", 10, 300, 100, 0, 20);
    EXPECT_FALSE(pile.CanDragRun(1));
    pile.SetRunFlag(1, true);
    // The top card is marked as well, to show that the mark alone is not enough: card 3 is still
    // refused as a run, while card 2 is refused for having no mark.
    pile.SetRunFlag(3, true);
    EXPECT_TRUE(pile.CanDragRun(1));
    EXPECT_FALSE(pile.CanDragRun(2));
    EXPECT_FALSE(pile.CanDragRun(3));
    // A card placed on top starts no run.
    pile.PlaceCard(Up(4, 1));
    EXPECT_FALSE(pile.RunFlag(4));
    EXPECT_TRUE(PressStartsDrag(pile, 1));
    // The run was let go where it was picked up, so it returns and all four cards are still there.
    EXPECT_EQ(pile.Count(), 4);
}

TEST_F(SolPileBaseTest, APileUnderALaterPileThatHoldsCardsIgnoresPresses) {
    auto& under = Add<TSelectPile>({Up(7, 0)}, "Under", 10, 300, 100, 0, 0);
    auto& over = Add<TSelectPile>({Up(8, 0)}, "Over", 10, 330, 120, 0, 0);
    // The press lands on the part of `under` that `over` leaves free.
    const auto pressUnder = [&] { return PressStartsDrag(POINT{305, 105}); };
    // The point is 5 pixels inside the corner of `under` and lies left of and above `over`, which
    // starts at 330, 120. The refusal therefore comes from the later pile holding a card, not from
    // that card being hit.
    EXPECT_FALSE(pressUnder());
    EXPECT_EQ(under.Count(), 1);
    // Wiping empties `over` but leaves it registered, so it is the cards that block a press, not
    // the pile's presence.
    over.Wipe();
    EXPECT_TRUE(pressUnder());
    EXPECT_EQ(under.Count(), 1);
}

TEST_F(SolPileBaseTest, TheRightButtonExplainsThePileUnlessADragIsOn) {
    auto& pile = Add<TSelectPile>({Up(7, 0), Up(3, 2)}, "Column", 10, 300, 100, 0, 20);
    SeenModal help;
    AnswerNextModal(help);
    const POINT top = CardCentre(pile, 2);
    platform::testing::Click(Table(), top.x, top.y, platform::testing::Button::Right);
    Settle();
    EXPECT_EQ(help.caption, "Column Pile");
    EXPECT_TRUE(help.Shows("Currently has 2 Cards."));
    // Shows compares whole strings, so the space at the end is part of the expected text.
    EXPECT_TRUE(help.Shows("The top card of this pile can be selected for play. "));
    // During a drag the right button does nothing (an unanswered dialog would fail the test).
    platform::testing::AdvanceClock(1000);
    platform::testing::MouseMoveTo(Table(), top.x, top.y);
    platform::testing::MouseDown();
    Settle();
    // Stops the test here if no drag began, since the right press below would then open the help
    // dialog.
    ASSERT_TRUE(CurrentDrag.DragActive);
    platform::testing::MouseDown(platform::testing::Button::Right);
    platform::testing::MouseUp(platform::testing::Button::Right);
    platform::testing::MouseUp();
    Settle();
    EXPECT_EQ(pile.Count(), 2);
}

TEST_F(SolPileBaseTest, MovingAllCardsEmptiesTheSourceAndShowsThemOnTheTarget) {
    auto& source = Add<TSelectPile>({Up(1, 0), Up(2, 1), Up(3, 2)}, "Source", 10, 300, 100, 0, 40);
    auto& target = Add<TSelectPile>({Up(9, 3)}, "Target", 10, 500, 100, 0, 0);
    // Taken before the move, while the source still has a third card to measure.
    const RECT fan = source.CardRect(3);
    source.MoveAllCardsTo(target);
    EXPECT_TRUE(source.IsEmpty());
    EXPECT_EQ(CardsOf(target), (std::vector<TCard>{Up(9, 3), Up(1, 0), Up(2, 1), Up(3, 2)}));
    // Near the lower edge of the last fanned card, so a source that was emptied but not repainted
    // would still show card here. TablePixel drops the top byte of the colour, so TableColor is
    // masked to match.
    EXPECT_EQ(TablePixel((fan.left + fan.right) / 2, fan.bottom - 5), TableColor & 0xFFFFFF);
    EXPECT_NE(TablePixel(510, 110), TableColor & 0xFFFFFF);
}

TEST_F(SolPileBaseTest, DealingADeckPutsItsTopCardOnTopAndLeavesTheDeck) {
    auto& pile = Add<TSelectPile>({Up(1, 0)}, "Hand", 52, 300, 100, 0, 0);
    DeckOfCards deck(52);
    deck.Add(MakeCard(4, 1));
    deck.Add(MakeCard(12, 3));
    DealFrom(pile, deck);
    // The card the pile held before is gone: a deal replaces the contents, and the card added last
    // to the deck ends on top.
    EXPECT_EQ(CardsOf(pile), (std::vector<TCard>{MakeCard(4, 1), MakeCard(12, 3)}));
    EXPECT_EQ(deck.Count(), 2);
    // An empty deck still clears the pile, leaving none of the two cards just dealt.
    DealFrom(pile, DeckOfCards(52));
    EXPECT_TRUE(pile.IsEmpty());
}

TEST_F(SolPileBaseTest, WipingAllPilesClearsThemAndTheirPlaces) {
    auto& a = Add<TSelectPile>({Up(1, 0), Up(2, 1)}, "A", 10, 300, 100, 0, 30);
    auto& b = Add<TSelectPile>({Up(5, 2)}, "B", 10, 500, 100, 0, 0);
    WipeAllPiles();
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_TRUE(b.IsEmpty());
    // The game's own stock is wiped along with the piles the test added.
    EXPECT_TRUE(static_cast<GenPileOfCards*>(dynamic_cast<ProbeGame*>(Game())->Stock.get())->IsEmpty());
    EXPECT_EQ(TablePixel(330, 170), TableColor & 0xFFFFFF);
    EXPECT_EQ(TablePixel(530, 150), TableColor & 0xFFFFFF);
}

TEST_F(SolPileBaseTest, ClosingTheGameLeavesTheTableBareAndUnregistered) {
    // Measured first, because the stock belongs to the game that is about to be closed.
    const RECT stock = dynamic_cast<ProbeGame*>(Game())->Stock->CardRect(1);
    app->CloseGame();
    EXPECT_EQ(SolFrame().View()->Hotspots.Count(), 0);
    EXPECT_EQ(TablePixel((stock.left + stock.right) / 2, (stock.top + stock.bottom) / 2),
              TableColor & 0xFFFFFF);
}

} // namespace
