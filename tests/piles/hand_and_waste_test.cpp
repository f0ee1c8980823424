// The hand with its redeals, the waste that takes only what comes off the hand, and the
// reserve that takes nothing.
#include "pile_fixture.h"
#include "piles/reserve_pile.h"
#include "piles/tableau_piles.h"
#include "piles/waste_pile.h"
#include "solitaire/hand_pile.h"
#include "solitaire/stock_pile.h"

namespace {

// Plays the hand, waste and column with the mouse on a running table, and asks the reserve its
// rules with no program running. The three helpers place their piles at fixed spots, so a test
// uses one of each and puts a further pile elsewhere. The waste's answer depends on where the
// dragged card came from, so the order of drags within a test matters.
class HandAndWasteTest : public PileTest {
protected:
    // With no cards given the hand is empty, which is how the redeal tests click on it.
    GenericHandPile& Hand(std::int16_t redeals, const std::vector<TCard>& cards = {}) {
        return Place<GenericHandPile>(100, 10, cards, Game(), std::uint16_t(52),
                                      std::int16_t(100), std::int16_t(10), redeals);
    }
    GenericWastePile& Waste(const std::vector<TCard>& cards = {}, std::uint16_t capacity = 24) {
        return Place<GenericWastePile>(300, 10, cards, Game(), capacity, std::int16_t(300),
                                       std::int16_t(10), std::int16_t(0), std::int16_t(0));
    }
    GenericTableauPile& Column(const std::vector<TCard>& cards) {
        return Place<GenericTableauPile>(100, 200, cards, Game(), std::int16_t(1),
                                         std::uint16_t(19), std::int16_t(100),
                                         std::int16_t(200), std::int16_t(0), std::int16_t(15));
    }
    // The size check comes first because size() - n is unsigned: for a shorter text it would wrap
    // to a huge offset and substr would throw.
    static std::string Ending(const std::string& text, std::size_t n) {
        return text.size() < n ? text : text.substr(text.size() - n);
    }
};

// Ends with a space because the sentence on redeals is joined straight on to it.
const std::string HandRules =
    "This pile contains the cards remaining after the deal. The top card is available for play. ";

TEST_F(HandAndWasteTest, WithoutRedealsTheEmptyHandShowsNoRingAndIgnoresClicks) {
    auto& hand = Hand(0);
    EXPECT_TRUE(hand.HasMarker);
    // The marker exists but is unlit: having one and showing it are separate states.
    EXPECT_FALSE(hand.MarkerLit);
    EXPECT_EQ(RulesShownOnRightClick(hand), HandRules + "No redeals are remaining. ");
    ClickAt(DropPoint(hand));
    EXPECT_EQ(hand.RedealsLeft, 0);
    // The sentence on redeals was added for the dialog only and must not stay in the description.
    EXPECT_EQ(hand.Description, HandRules);
}

TEST_F(HandAndWasteTest, EachRedealIsCountedAndTheRingGoesWithTheLast) {
    auto& hand = Hand(2);
    EXPECT_TRUE(hand.MarkerLit);
    // 25 is the length of the expected ending, with its trailing space; the singular wording below
    // has 23.
    EXPECT_EQ(Ending(RulesShownOnRightClick(hand), 25), "2 redeals are remaining. ");
    ClickAt(DropPoint(hand));
    EXPECT_EQ(hand.RedealsLeft, 1);
    EXPECT_TRUE(hand.MarkerLit);
    EXPECT_EQ(Ending(RulesShownOnRightClick(hand), 23), "1 redeal is remaining. ");
    ClickAt(DropPoint(hand));
    EXPECT_EQ(hand.RedealsLeft, 0);
    EXPECT_FALSE(hand.MarkerLit);
    // One click more than there are redeals: the count must stop at 0, since going below it is how
    // unlimited redeals behave.
    ClickAt(DropPoint(hand));
    EXPECT_EQ(hand.RedealsLeft, 0);
}

TEST_F(HandAndWasteTest, UnlimitedRedealsGoOnAfterTheRingHasGone) {
    auto& hand = Hand(UnlimitedRedeals);
    EXPECT_TRUE(hand.MarkerLit);
    ClickAt(DropPoint(hand));
    EXPECT_FALSE(hand.MarkerLit);
    ClickAt(DropPoint(hand));
    // Each redeal still takes one off, so reaching -3 after two clicks means the count began at
    // -1. A negative count is normal here, and the unlit ring does not mean that redeals have run
    // out.
    EXPECT_EQ(hand.RedealsLeft, -3);
    EXPECT_EQ(RulesShownOnRightClick(hand), HandRules + "No limit on the number of redeals. ");
}

TEST_F(HandAndWasteTest, AClickTurnsTheTopCardUpAndNothingIsDroppedOnTheHand) {
    auto& hand = Hand(0, {Down(Four, Clubs), Down(Nine, Hearts)});
    auto& column = Column({Up(Eight, Spades)});
    // Only the top card turns: the Four of Clubs below stays face down, and the Nine stays on the
    // hand.
    ClickAt(DropPoint(hand));
    EXPECT_EQ(CardsOf(hand), (std::vector<TCard>{Down(Four, Clubs), Up(Nine, Hearts)}));
    DragTo(Visible(column, 1), DropPoint(hand));
    EXPECT_EQ(hand.Count(), 2u);
    EXPECT_EQ(CardsOf(column), (std::vector<TCard>{Up(Eight, Spades)}));
}

TEST_F(HandAndWasteTest, TheWasteTakesWhatIsDraggedOffTheHandOnly) {
    auto& waste = Waste();
    EXPECT_FALSE(waste.CanAccept(Down(Two, Clubs))); // nothing was ever picked up
    auto& column = Column({Up(Eight, Spades)});
    // Dragged before any hand is on the table, so this refusal cannot be affected by an earlier
    // card from the hand.
    DragTo(Visible(column, 1), DropPoint(waste));
    EXPECT_TRUE(waste.IsEmpty());
    auto& hand = Hand(0, {Down(Four, Clubs), Up(Nine, Hearts)});
    // The same waste that refused the Eight takes this card, so the source makes the difference,
    // not rank or suit.
    DragTo(DropPoint(hand), DropPoint(waste));
    EXPECT_EQ(CardsOf(waste), (std::vector<TCard>{Up(Nine, Hearts)}));
    EXPECT_EQ(waste.Description, "The top card is always available for play. ");
    EXPECT_EQ(waste.Name, "Waste");
}

TEST_F(HandAndWasteTest, TheHandsNameIsComparedWithoutRegardToCase) {
    EXPECT_TRUE(SameNameIgnoringCase("hAND", "Hand"));
    EXPECT_FALSE(SameNameIgnoringCase("Hands", "Hand"));
    auto& waste = Waste({Up(Two, Clubs)}, 1);
    // A stock pile and not a hand pile: once renamed HAND it counts as the hand, so the waste goes
    // by the source's name and not its type.
    auto& other = Place<TStockPile>(500, 10, {Up(Nine, Hearts)}, std::uint16_t(5),
                                    std::int16_t(500), std::int16_t(10), std::int16_t(0),
                                    std::int16_t(0));
    other.Name = "HAND";
    // A full waste still takes the card: the games size it so every card fits.
    DragTo(DropPoint(other), DropPoint(waste));
    EXPECT_EQ(CardsOf(waste), (std::vector<TCard>{Up(Two, Clubs), Up(Nine, Hearts)}));
}

TEST_F(HandAndWasteTest, ACardArrivingFaceDownIsTurnedUpAfterAPause) {
    auto& waste = Waste();
    // Read from the test platform's clock. Only the face-down card is timed; the Six that follows
    // arrives face up and stays so.
    const DWORD before = platform::testing::Now();
    waste.AddCard(Down(Five, Spades));
    EXPECT_GE(platform::testing::Now() - before, 100u);
    waste.AddCard(Up(Six, Spades));
    EXPECT_EQ(CardsOf(waste), (std::vector<TCard>{Up(Five, Spades), Up(Six, Spades)}));
}

// The reserve's rules, asked with no program running.
class ReserveRuleTest : public PileRuleTest {};

// Refusal must not depend on the contents, so an empty reserve and one holding a card are both
// asked.
TEST_F(ReserveRuleTest, TheReserveTakesNothing) {
    auto& empty = Make<TReservePile>({}, std::uint16_t(5), std::int16_t(100), std::int16_t(10),
                                     std::int16_t(0), std::int16_t(0));
    auto& full = Make<TReservePile>({Up(Two, Clubs)}, std::uint16_t(5), std::int16_t(300),
                                    std::int16_t(10), std::int16_t(0), std::int16_t(0));
    EXPECT_FALSE(empty.CanAccept(Down(Ace, Clubs)));
    EXPECT_FALSE(full.CanAccept(Down(Ace, Clubs)));
    EXPECT_EQ(full.Name, "Reserve");
    EXPECT_EQ(full.Description, "top card is available for play. ");
    // With no program running there is no game to find, so code reached from these rules must cope
    // with a null Game().
    EXPECT_EQ(full.Game(), nullptr);
}

} // namespace
