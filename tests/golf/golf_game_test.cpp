// Golf played as the player plays it: the program started headless, its deal rigged, and the
// cards moved by injected mouse input on the table window.
#include <gtest/gtest.h>

#include "golf_fixture.h"
#include "presentation/card_images.h"

namespace {

TEST_F(GolfTest, TheDealLaysOutSevenColumnsOfFiveTheWasteAndTheHand) {
    const GolfDeal deal = WinnableDeal();
    StartGolf(deal);
    EXPECT_EQ(Title(), "Pellix Solitaire - Golf (Single Pack)");
    EXPECT_EQ(Score(), "Score: 1/52");
    for (int c = 1; c <= 7; ++c) {
        ASSERT_EQ(Column(c).Count(), 5);
        for (std::uint16_t r = 1; r <= 5; ++r) {
            EXPECT_EQ(Column(c).Cards->CardAt(r), TurnedFaceUp(deal.columns[c - 1][r - 1]));
        }
    }
    EXPECT_EQ(CardsOf(Waste()), std::vector<TCard>{TurnedFaceUp(deal.wasteStart)});
    ASSERT_EQ(Hand().Count(), 16);
    EXPECT_EQ(Hand().TopCard(), deal.handTopFirst.front());
    EXPECT_TRUE(Hand().TopCardFaceDown());
    // The columns side by side, the hand under the first, the waste to its right.
    EXPECT_EQ(Column(2).X - Column(1).X, ColumnPitch());
    EXPECT_EQ(Hand().X, Column(1).X);
    EXPECT_GT(Hand().Y, Column(1).Bottom());
    EXPECT_EQ(Waste().X, Hand().X + ColumnPitch());
    EXPECT_EQ(Waste().Y, Hand().Y);
}

TEST_F(GolfTest, AColumnCardOneRankFromTheWasteIsTakenByADrag) {
    StartGolf(WinnableDeal());
    const TCard played = Column(1).TopCard();
    DragToWaste(Column(1));
    EXPECT_EQ(Waste().TopCard(), played);
    EXPECT_EQ(Column(1).Count(), 4);
    EXPECT_EQ(Score(), "Score: 2/52");
}

TEST_F(GolfTest, CardsThatDoNotFitFlyBack) {
    GolfDeal deal = WinnableDeal();
    // Column 2's top card lies far from the waste's Ace.
    StartGolf(deal);
    const std::vector<TCard> before = CardsOf(Column(2));
    DragToWaste(Column(2));
    EXPECT_EQ(CardsOf(Column(2)), before);
    EXPECT_EQ(Waste().Count(), 1);
    EXPECT_EQ(Score(), "Score: 1/52");
    // Onto another column or the hand a card always goes back.
    DragTo(Column(1), Column(3));
    DragTo(Column(1), Hand());
    EXPECT_EQ(Column(1).Count(), 5);
    EXPECT_EQ(Column(3).Count(), 5);
    EXPECT_EQ(Hand().Count(), 16);
}

TEST_F(GolfTest, AKingOnTheWasteTakesNothing) {
    GolfDeal deal = KingsDeal();
    deal.columns[0][4] = Down(11, 2); // a Queen on top of column 1
    deal.handTopFirst[5] = MakeCard(1, 0);
    StartGolf(deal);
    ASSERT_EQ(PipOf(Waste().TopCard()), KING_PIP);
    DragToWaste(Column(1));
    EXPECT_EQ(Column(1).Count(), 5);
    EXPECT_EQ(Waste().Count(), 1);
    EXPECT_EQ(Score(), "Score: 1/52");
}

TEST_F(GolfTest, AClickOnTheHandTurnsItsTopCardOntoTheWaste) {
    const GolfDeal deal = WinnableDeal();
    StartGolf(deal);
    ClickHand();
    EXPECT_EQ(Hand().Count(), 15);
    EXPECT_EQ(Waste().TopCard(), TurnedFaceUp(deal.handTopFirst[0]));
    EXPECT_EQ(Score(), "Score: 2/52");
}

TEST_F(GolfTest, AClickOnACoveredColumnCardPlaysTheTopCardWhenItFits) {
    StartGolf(WinnableDeal());
    ClickOn(Column(2), 1);
    EXPECT_EQ(Column(2).Count(), 5);
    ClickOn(Column(1), 1);
    EXPECT_EQ(Column(1).Count(), 4);
    EXPECT_EQ(Score(), "Score: 2/52");
}

TEST_F(GolfTest, PlayedToTheEndTheGameIsWonAndDealtAgain) {
    StartGolf(WinnableDeal());
    for (int c = 1; c <= 7; ++c) {
        while (!Column(c).IsEmpty()) {
            const std::uint16_t before = Column(c).Count();
            DragToWaste(Column(c));
            ASSERT_EQ(Column(c).Count(), before - 1) << "column " << c;
        }
    }
    // Clearing the columns does not win by itself.
    EXPECT_EQ(Score(), "Score: 36/52");
    SeenModal won;
    AnswerNextModal(won);
    for (int card = 0; card < 16; ++card) ClickHand();
    EXPECT_EQ(won.caption, "Congratulations!");
    EXPECT_TRUE(won.Shows("You won this game!"));
    // The same game is dealt again at once.
    ASSERT_EQ(Game(), golf);
    EXPECT_EQ(Hand().Count(), 16);
    EXPECT_EQ(Score(), "Score: 1/52");
}

TEST_F(GolfTest, ABlockedGameIsAnnouncedAsTheLastHandCardTurnsAndDealtAgain) {
    StartGolf(KingsDeal());
    SeenModal blocked;
    AnswerNextModal(blocked);
    for (int card = 0; card < 15; ++card) ClickHand();
    // With cards in the hand the game is never blocked.
    EXPECT_TRUE(blocked.caption.empty());
    ClickHand();
    EXPECT_EQ(blocked.caption, "Blocked!");
    EXPECT_TRUE(blocked.Shows("Game over!"));
    EXPECT_EQ(Hand().Count(), 16);
    EXPECT_EQ(Score(), "Score: 1/52");
}

TEST_F(GolfTest, EachPileExplainsItself) {
    StartGolf(WinnableDeal());
    struct Case {
        GenPileOfCards* pile;
        platform::testing::Button button;
        const char* caption;
        const char* count;
        const char* rules;
    } cases[] = {
        {&Column(4), platform::testing::Button::Right, "Tableau Pile", "Currently has 5 Cards.",
         "The top card of this pile can be selected for play. Cards can be discarded to the "
         "waste pile in sequence, up or down, regardless of suit. Sequence is not circular and "
         "nothing can be built on a King. "},
        {&Hand(), platform::testing::Button::Right, "Hand Pile", "Currently has 16 Cards.",
         "The top card of this pile can be selected for play. "},
        // The waste takes no presses: a click explains it instead.
        {&Waste(), platform::testing::Button::Left, "Discard Pile", "Currently has 1 Card.",
         "This is a static pile. Cards are placed into or drawn from this pile automatically. "
         "These cards are permanently removed from play. "},
    };
    for (const Case& c : cases) {
        SeenModal help;
        AnswerNextModal(help);
        ClickOn(*c.pile, c.pile->Count(), c.button);
        EXPECT_EQ(help.caption, c.caption);
        EXPECT_TRUE(help.Shows(c.count)) << c.caption;
        EXPECT_TRUE(help.Shows(c.rules)) << c.caption;
    }
    // A right click on the waste does nothing.
    ClickOn(Waste(), 1, platform::testing::Button::Right);
}

// The waste takes no presses, so a press beside it on the bare table and a release over it
// is a click on it, which explains it; a press another pile took (a column's covered card,
// the hand's face-down card) makes no click there and plays nothing (an unanswered dialog
// would fail the test).
TEST_F(GolfTest, AReleaseOverTheWasteExplainsItUnlessAnotherPileTookThePress) {
    StartGolf(WinnableDeal());
    const POINT over = CardCentre(Waste(), 1);
    const POINT bare{over.x, over.y + CardHeight()};
    SeenModal help;
    AnswerNextModal(help);
    platform::testing::AdvanceClock(1000);
    platform::testing::Drag(Table(), bare, over);
    Settle();
    EXPECT_EQ(help.caption, "Discard Pile");
    EXPECT_TRUE(help.Shows("Currently has 1 Card."));

    // Column 1's top card fits the waste, so a click on its covered card would play it.
    ASSERT_TRUE(Waste().CanAccept(TurnedFaceDown(Column(1).TopCard())));
    for (const POINT pressed : {CardCentre(Column(1), 1), CardCentre(Hand(), Hand().Count())}) {
        platform::testing::AdvanceClock(1000);
        platform::testing::Drag(Table(), pressed, over);
        Settle();
    }
    EXPECT_EQ(Waste().Count(), 1);
    EXPECT_EQ(Column(1).Count(), 5);
    EXPECT_EQ(Hand().Count(), 16);
}

} // namespace

namespace {

// The program as it was while Golf was its only game: the menu and the stored game follow
// what is registered.
class GolfOnlyTest : public SolitaireTest {
protected:
    void RegisterGames() override { RegisterGolf(); }
};

TEST_F(GolfOnlyTest, TheGameMenuListsGolfAloneAndTheDefaultFallsBackToIt) {
    StartProgram();
    EXPECT_EQ(GameMenuTexts(),
              (std::vector<std::string>{"&New", "&Undo	Ctrl+Z", "&Redo	Ctrl+Y",
                                        "&Restart	Ctrl+R", "&Hint	H", "&Finish	Ctrl+F",
                                        "Select Deal...", "", "Golf", "", "Variations...",
                                        "&Statistics...", "", "Quit"}));
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->GameId(), GID_GOLF);
    EXPECT_EQ(Title(), "Pellix Solitaire - Golf (Single Pack)");
    EXPECT_EQ(Score(), "Score: 1/52");
    EXPECT_NE(GameMenuState(GameCommandOf(GID_GOLF)) & MF_CHECKED, 0u);
    EXPECT_NE(GameMenuState(CM_VARIATIONS) & MF_GRAYED, 0u);
}

TEST_F(GolfOnlyTest, QuittingStoresGolfAndTheNextStartDealsItAgain) {
    StartProgram();
    RestartProgram();
    EXPECT_EQ(StoredInteger("", GameIdSetting), GID_GOLF);
    EXPECT_EQ(Game()->GameId(), GID_GOLF);
    EXPECT_EQ(Title(), "Pellix Solitaire - Golf (Single Pack)");
}

// With every game built, a stored id outside the catalogue starts the default game.
class WholeProgramTest : public SolitaireTest {};

TEST_F(WholeProgramTest, AStoredGameIdOutsideTheCatalogueStartsTheDefault) {
    for (std::int32_t stored : {7, -1}) {
        StoreInteger("", GameIdSetting, stored);
        StartProgram();
        ASSERT_NE(Game(), nullptr);
        EXPECT_EQ(Game()->GameId(), GID_STANDARD) << stored;
        EXPECT_EQ(Title(), "Pellix Solitaire - Solitaire (Single Pack)") << stored;
        app.reset();
        InitCardImages();
    }
}

TEST_F(WholeProgramTest, GolfPickedFromTheMenuIsKeptForTheNextStart) {
    StartProgram();
    Command(GameCommandOf(GID_GOLF));
    EXPECT_EQ(Title(), "Pellix Solitaire - Golf (Single Pack)");
    EXPECT_EQ(Score(), "Score: 1/52");
    RestartProgram();
    EXPECT_EQ(Game()->GameId(), GID_GOLF);
}

} // namespace
