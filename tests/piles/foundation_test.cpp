// The foundation family: the building rule as data, single cards only, the score on every
// arrival, and the rule in words.
#include "pile_fixture.h"
#include "piles/foundation_piles.h"
#include "piles/tableau_piles.h"

namespace {

// Tests foundation piles at two levels. The rule fixture makes piles with no program running and
// asks CanAccept and FoundationRuleText directly. This fixture puts piles on a running table, so
// cards, score and help text are reached through clicks, drags and the dialog. Both build a pile
// from a card list, bottom first, that bypasses the acceptance rule, so a test can start from any
// position.
class FoundationTest : public PileTest {
protected:
    // The position goes in twice: Place moves the pile to (x, 10), and the constructor gets the
    // same coordinates. Tests with several foundations on the table give each its own x, so that a
    // click lands on the one meant.
    template <class Kind> Kind& Foundation(const std::vector<TCard>& cards, std::int16_t x = 600) {
        return Place<Kind>(x, 10, cards, std::int16_t(1), x, std::int16_t(10));
    }
};

// The building rule and its words asked of foundations that lie on no table.
class FoundationRuleTest : public PileRuleTest {
protected:
    // Here x only reaches the constructor. Nothing is registered, moved or painted, so piles
    // sharing the default x do not get in each other's way.
    template <class Kind> Kind& Foundation(const std::vector<TCard>& cards, std::int16_t x = 600) {
        return Make<Kind>(cards, std::int16_t(1), x, std::int16_t(10));
    }
    // Every card of one suit from the Ace up to the pip, face up.
    static std::vector<TCard> UpTo(TPip last, TSuit suit) {
        // The bound is inclusive and Ace is 0, so UpTo(King, Hearts) gives all 13 cards.
        std::vector<TCard> cards;
        for (TPip pip = Ace; pip <= last; ++pip) cards.push_back(Up(pip, suit));
        return cards;
    }
};

// The offered cards are face down and the pile's face up, so the answer has to come from rank and
// suit. An empty pile takes an Ace of either suit tried and nothing higher, an Ace of Hearts takes
// only the Two of Hearts, and a full suit does not wrap round to another Ace.
TEST_F(FoundationRuleTest, TheStandardFoundationBuildsUpInSuitFromTheAce) {
    struct Case {
        std::vector<TCard> pile;
        TCard offered;
        bool accepted;
    } cases[] = {
        {{}, Down(Ace, Clubs), true},
        {{}, Down(Ace, Hearts), true},
        {{}, Down(Two, Hearts), false},
        {{}, Down(King, Spades), false},
        {{Up(Ace, Hearts)}, Down(Two, Hearts), true},
        {{Up(Ace, Hearts)}, Down(Two, Diamonds), false},
        {{Up(Ace, Hearts)}, Down(Three, Hearts), false},
        {UpTo(King, Hearts), Down(Ace, Hearts), false},
        {UpTo(King, Hearts), Down(Ace, Clubs), false},
    };
    // Each case gets its own pile, so no answer depends on the one before.
    for (const Case& c : cases) {
        auto& foundation = Foundation<TFoundation>(c.pile);
        EXPECT_EQ(foundation.CanAccept(c.offered), c.accepted)
            << int(c.offered) << " on " << c.pile.size() << " cards";
    }
}

// The same Five of Hearts is the top card for each kind, so only the suit rule differs. The plain
// kind takes a Four of Clubs or of Hearts, the alternating kind refuses the red Four of Diamonds,
// and the in-suit kind refuses it for not being a Heart.
TEST_F(FoundationRuleTest, DownBuiltFoundationsStartFromTheKing) {
    auto& down = Foundation<TFoundDn>({}, 100);
    EXPECT_TRUE(down.CanAccept(Down(King, Clubs)));
    EXPECT_FALSE(down.CanAccept(Down(Ace, Clubs)));
    auto& onFive = Foundation<TFoundDn>({Up(Five, Hearts)}, 200);
    EXPECT_TRUE(onFive.CanAccept(Down(Four, Clubs)));
    EXPECT_TRUE(onFive.CanAccept(Down(Four, Hearts)));
    EXPECT_FALSE(onFive.CanAccept(Down(Six, Hearts)));
    auto& alt = Foundation<TFoundDnAlt>({Up(Five, Hearts)}, 300);
    EXPECT_TRUE(alt.CanAccept(Down(Four, Clubs)));
    EXPECT_FALSE(alt.CanAccept(Down(Four, Diamonds)));
    auto& inSuit = Foundation<TFoundDnInSuit>({Up(Five, Hearts)}, 400);
    EXPECT_TRUE(inSuit.CanAccept(Down(Four, Hearts)));
    EXPECT_FALSE(inSuit.CanAccept(Down(Four, Diamonds)));
    // Building up turns the accepted rank round to a Six, and the colour must still alternate.
    auto& upAlt = Foundation<TFoundUpAlt>({Up(Five, Hearts)}, 500);
    EXPECT_TRUE(upAlt.CanAccept(Down(Six, Spades)));
    EXPECT_FALSE(upAlt.CanAccept(Down(Six, Hearts)));
}

TEST_F(FoundationTest, TheRuleIsSaidInWords) {
    // A braced list is evaluated left to right, so each pile's help is shown and read before the
    // next pile is placed.
    const std::string rules[] = {
        RulesShownOnRightClick(Foundation<TFoundation>({}, 100)),
        RulesShownOnRightClick(Foundation<TFoundDnAlt>({}, 200)),
        RulesShownOnRightClick(Foundation<TFoundUp>({}, 300)),
        RulesShownOnRightClick(Foundation<TFoundDnInSuit>({}, 400)),
    };
    EXPECT_EQ(rules[0], "This pile is to be built up in suit from Ace to King.");
    EXPECT_EQ(rules[1], "This pile is to be built down in alternating color from King to Ace.");
    EXPECT_EQ(rules[2], "This pile is to be built up from Ace to King regardless of suit.");
    EXPECT_EQ(rules[3], "This pile is to be built down in suit from King to Ace.");
}

TEST_F(FoundationRuleTest, OtherBasesStepsAndAnOpenBaseAreWordedToo) {
    auto& foundation = Foundation<TFoundUp>({}, 100);
    // Thirteen cards by twos from Seven run Seven, Nine, Jack, King, Two, Four, Six, Eight, Ten,
    // Queen, Ace, Three, Five. That is why the text ends on Five and has to mention going round
    // the corner.
    foundation.SetBase(Seven);
    foundation.RankStep = 2;
    EXPECT_EQ(FoundationRuleText(foundation),
              "This pile is to be built up (by 2) from Seven (around-the-corner) to Five "
              "regardless of suit.");
    // An open base overrides the base and step set above: the text must mention neither.
    foundation.BaseOpen = true;
    EXPECT_EQ(FoundationRuleText(foundation),
              "The base card for this foundation is still open. The first card that you play on "
              "any foundation pile will determine the base card for all the foundations. ");
}

TEST_F(FoundationTest, TheRuleTextIsShownForItsTimeOnly) {
    auto& foundation = Foundation<TFoundation>({});
    // The rule is put in front of the pile's own description for the dialog only. If it stayed
    // there, each further right click would add it again.
    foundation.SetDescription("Kept.");
    EXPECT_EQ(RulesShownOnRightClick(foundation),
              "This pile is to be built up in suit from Ace to King. Kept.");
    EXPECT_EQ(foundation.Description, "Kept.");
    // A left click on the empty foundation opens nothing.
    ClickAt(DropPoint(foundation));
    EXPECT_TRUE(platform::testing::UnansweredModals().empty());
}

TEST_F(FoundationTest, AClickThatLiftsNothingExplainsTheRuleToo) {
    auto& foundation = Foundation<TFoundation>({Up(Ace, Hearts)});
    std::string rules;
    // The handler must be in place before the double click, because the dialog is modal: the
    // handler reads the text and ends the dialog, which lets the click return.
    platform::testing::OnNextModal([&rules](HWND dialog) {
        char text[512] = {};
        GetDlgItemText(dialog, PileHelpRulesText, text, sizeof text);
        rules = text;
        EndDialog(dialog, IDOK);
    });
    DoubleClickOnTable(Table(), DropPoint(foundation));
    EXPECT_EQ(rules, "This pile is to be built up in suit from Ace to King.");
    // The double click must leave the Ace where it is.
    EXPECT_EQ(CardsOf(foundation), (std::vector<TCard>{Up(Ace, Hearts)}));
}

TEST_F(FoundationTest, ACardArrivingByDragOrByClickIsScored) {
    auto& foundation = Foundation<TFoundation>({Up(Ace, Hearts)});
    // The Five of Clubs is popped again before the click, which leaves the face-down Four under
    // the face-up Two of Hearts. Cards are counted from 1 at the bottom, so the click on card 1
    // hits the Four.
    auto& column = Place<GenericTableauPile>(100, 150, {Down(Four, Clubs), Up(Two, Hearts),
                                                        Down(Five, Clubs)},
                                             Game(), std::int16_t(1), std::uint16_t(19),
                                             std::int16_t(100), std::int16_t(150),
                                             std::int16_t(0), std::int16_t(15));
    auto& other = Place<GenericTableauPile>(300, 150, {Down(Six, Clubs), Up(Three, Hearts)},
                                            Game(), std::int16_t(2), std::uint16_t(19),
                                            std::int16_t(300), std::int16_t(150),
                                            std::int16_t(0), std::int16_t(15));
    // By click: the press on the face-down card lifts nothing, so the release plays the top.
    column.Cards->Pop();
    ClickAt(Visible(column, 1));
    EXPECT_EQ(CardsOf(foundation), (std::vector<TCard>{Up(Ace, Hearts), Up(Two, Hearts)}));
    // The score counts the cards on the foundation, including the Ace it was given at the start:
    // Ace and Two make 2, and the Three dragged next makes 3.
    EXPECT_EQ(Score(), "Score: 2/52");
    DragTo(Visible(other, 2), DropPoint(foundation));
    EXPECT_EQ(foundation.Count(), 3u);
    EXPECT_EQ(Score(), "Score: 3/52");
}

TEST_F(FoundationTest, ARunIsRefusedEvenWhenItsFirstCardFits) {
    auto& foundation = Foundation<TFoundation>({Up(Ace, Hearts)});
    auto& column = Place<GenericTableauPile>(100, 150, {Down(Four, Clubs), Down(Two, Hearts)},
                                             Game(), std::int16_t(1), std::uint16_t(19),
                                             std::int16_t(100), std::int16_t(150),
                                             std::int16_t(0), std::int16_t(15));
    // This click only turns the Two face up; it stays in the column although it would fit on the
    // Ace.
    ClickAt(Visible(column, 2));
    auto& spare = Place<GenericTableauPile>(300, 150, {Up(Nine, Clubs)}, Game(), std::int16_t(2),
                                            std::uint16_t(19), std::int16_t(300),
                                            std::int16_t(150), std::int16_t(0), std::int16_t(15));
    // The Nine of Clubs is dropped on the Two to make a run of two. The column takes it although
    // the ranks are not in sequence.
    DragTo(Visible(spare, 1), DropPoint(column));
    // Without a run that can be lifted, the refusal below would prove nothing about the
    // foundation.
    ASSERT_TRUE(column.CanDragRun(2));
    // The Two alone would be accepted, so the refusal can only come from the second card moving
    // with it.
    DragTo(Visible(column, 2), DropPoint(foundation));
    EXPECT_EQ(CardsOf(foundation), (std::vector<TCard>{Up(Ace, Hearts)}));
    EXPECT_EQ(CardsOf(column),
              (std::vector<TCard>{Down(Four, Clubs), Up(Two, Hearts), Up(Nine, Clubs)}));
    // A refused drop must still end the drag, as well as putting both cards back in order.
    EXPECT_FALSE(CurrentDrag.RunDragActive);
}

} // namespace
