// Undo and redo in Klondike and the Standard game: the Aces that fly to the foundations by
// themselves come back with the click that sent them, and the waste turned back into the
// hand goes back out, the cards where and how they lay.
#include "klondike_fixture.h"
#include "solitaire/solitaire_frame.h"
#include "table_look.h"

namespace {

using KlondikeUndoTest = KlondikeTest;

// A flight as long as from the hand to the last foundation takes its sixteen steps of 6 ms.
constexpr DWORD LongFlightMs = 16 * 6;

DWORD TimeTaken(const std::function<void()>& action) {
    const DWORD start = platform::testing::Now();
    action();
    return platform::testing::Now() - start;
}

TEST_F(KlondikeUndoTest, AnAceThatFlewByItselfComesBackWithTheClickThatTurnedItUp) {
    Start(GID_KLONDIKE, 0,
          RiggedDeal().Pile(2, {Down(Ace, Diamonds), Down(Five, Clubs)})
              .Top(3, Down(Six, Hearts)).HandFromTop({Down(Ace, Spades), Down(Nine, Clubs)}));
    const TableLook dealt = LookAtTable(Table());
    ClickPile(Hand());
    ASSERT_EQ(CardsOf(Foundation(4)), (std::vector<TCard>{Up(Ace, Spades)}));
    const TableLook aceHome = LookAtTable(Table());

    platform::testing::ClearPlayedSounds();
    EXPECT_GE(TimeTaken([this] { Command(CM_UNDO); }), LongFlightMs);
    EXPECT_EQ(Hand().TopCard(), Down(Ace, Spades));
    EXPECT_TRUE(Foundation(4).IsEmpty());
    EXPECT_EQ(Score(), "Score: 0/52");
    EXPECT_EQ(LookAtTable(Table()), dealt) << Difference(dealt, LookAtTable(Table()));
    Command(CM_REDO);
    EXPECT_EQ(LookAtTable(Table()), aceHome) << Difference(aceHome, LookAtTable(Table()));
    EXPECT_EQ(Score(), "Score: 1/52");
    EXPECT_TRUE(platform::testing::PlayedSounds().empty());

    // The Ace under the 5 flies when the 5 has gone and the Ace is turned up.
    MoveTop(Tableau(2), Tableau(3));
    const TableLook fiveMoved = LookAtTable(Table());
    ClickPile(Tableau(2));
    ASSERT_EQ(CardsOf(Foundation(3)), (std::vector<TCard>{Up(Ace, Diamonds)}));
    Command(CM_UNDO);
    EXPECT_EQ(LookAtTable(Table()), fiveMoved) << Difference(fiveMoved, LookAtTable(Table()));
    EXPECT_EQ(CardsOf(Tableau(2)), (std::vector<TCard>{Down(Ace, Diamonds)}));
    Command(CM_UNDO);
    EXPECT_EQ(LookAtTable(Table()), aceHome) << Difference(aceHome, LookAtTable(Table()));
    EXPECT_TRUE(Tableau(2).CanDragCard(2));
    Command(CM_UNDO);
    EXPECT_EQ(LookAtTable(Table()), dealt);
}

TEST_F(KlondikeUndoTest, TheWasteTurnedBackIntoTheHandGoesBackOutWithoutFlying) {
    Start(GID_STANDARD);
    while (!Hand().IsEmpty()) ClickPile(Hand());
    const TableLook allDealt = LookAtTable(Table());
    ClickPile(Hand());
    ASSERT_EQ(Hand().Count(), 24u);
    const TableLook turnedBack = LookAtTable(Table());

    // The waste went back without a flight, and comes out again the same way.
    EXPECT_EQ(TimeTaken([this] { Command(CM_UNDO); }), 0u);
    EXPECT_EQ(LookAtTable(Table()), allDealt) << Difference(allDealt, LookAtTable(Table()));
    EXPECT_TRUE(Hand().MarkerLit);
    // The last three cards dealt fly back one by one.
    EXPECT_GE(TimeTaken([this] { Command(CM_UNDO); }), 3 * 6u);
    EXPECT_EQ(Hand().Count(), 3u);
    EXPECT_EQ(Waste().Count(), 21u);
    EXPECT_TRUE(Hand().TopCardFaceDown());
    Command(CM_REDO);
    Command(CM_REDO);
    EXPECT_EQ(LookAtTable(Table()), turnedBack) << Difference(turnedBack, LookAtTable(Table()));
}

} // namespace
