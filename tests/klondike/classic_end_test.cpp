// The classic end: once every card left lies face up and the hand and waste are empty, a
// double click on the bare table plays the cards up, in each of the Klondike games.
#include "klondike_fixture.h"
#include "solitaire/solver_play.h"

namespace {

namespace testing_ = platform::testing;

struct Game {
    eGameId id;
    std::uint16_t variation;
    const char* name;
};

class ClassicEndTest : public KlondikeTest, public ::testing::WithParamInterface<Game> {
protected:
    void SetUp() override {
        KlondikeTest::SetUp();
        Start(GetParam().id, GetParam().variation, OrderedDeal());
    }
    // Every suit up to its Ten on the foundations; the Jacks, Queens and Kings on four
    // columns, in alternating colours. `faceDown`: the first column's King lies face down.
    // `inHand`: the Jack of Hearts is in the hand instead.
    void LayTheEnd(bool faceDown, bool inHand) {
        for (GenPileOfCards* pile : Game()->Piles()) pile->Cards->Empty();
        for (int suit = 0; suit < 4; ++suit) {
            for (int pip = Ace; pip <= Ten; ++pip) {
                Foundation(suit + 1).Cards->PushCard(Up(TPip(pip), TSuit(suit)));
            }
        }
        const TSuit columns[4][3] = {{Spades, Hearts, Clubs},
                                     {Hearts, Clubs, Diamonds},
                                     {Clubs, Diamonds, Spades},
                                     {Diamonds, Spades, Hearts}};
        for (int c = 0; c < 4; ++c) {
            for (int i = 0; i < 3; ++i) {
                if (inHand && c == 3 && i == 2) continue;
                Tableau(c + 1).Cards->PushCard(Up(TPip(King - i), columns[c][i]));
            }
        }
        if (faceDown) Tableau(1).Cards->Flip(1);
        if (inHand) Hand().Cards->PushCard(MakeCard(Jack, Hearts));
        Game()->Redraw();
        Settle();
    }
    // A point of the table no pile covers: the first row's third place.
    POINT BareTable() const {
        const RECT waste = Waste().CardRect(1);
        const int width = waste.right - waste.left;
        const POINT at{waste.right + width / 2 + 10, (waste.top + waste.bottom) / 2};
        EXPECT_EQ(SolFrame().View()->HotspotAt(std::int16_t(at.x), std::int16_t(at.y)), nullptr);
        return at;
    }
    void DoubleClickBareTable() {
        testing_::AdvanceClock(1000);
        DoubleClickOnTable(Table(), BareTable());
        Settle();
        SolFrame().Solver().WaitForSearch();
        Settle();
    }
};

TEST_P(ClassicEndTest, ADoubleClickOnTheBareTablePlaysTheCardsUp) {
    LayTheEnd(false, false);
    ASSERT_TRUE(Game()->ClassicEndReached());
    SeenModal won;
    AnswerNextModal(won);
    DoubleClickBareTable();
    EXPECT_EQ(won.caption, "Congratulations!");
    EXPECT_TRUE(won.Shows("You won this game!"));
}

// The winnable pane's search of the table, started by the same double click, is the one whose
// win is played.
TEST_P(ClassicEndTest, WithThePaneOnItsSearchFinishesToo) {
    Command(CM_SHOW_WINNABLE);
    SolFrame().Solver().WaitForSearch();
    Settle();
    LayTheEnd(false, false);
    SeenModal won;
    AnswerNextModal(won);
    DoubleClickBareTable();
    EXPECT_EQ(won.caption, "Congratulations!");
    Command(CM_SHOW_WINNABLE);
}

// A card face down or one in the hand: the double click does nothing, and nothing is sought.
TEST_P(ClassicEndTest, BeforeTheEndTheDoubleClickDoesNothing) {
    for (const bool faceDown : {true, false}) {
        LayTheEnd(faceDown, !faceDown);
        EXPECT_FALSE(Game()->ClassicEndReached());
        const TableState before = Game()->TableNow();
        DoubleClickBareTable();
        EXPECT_FALSE(SolFrame().Solver().Searching());
        EXPECT_EQ(Game()->TableNow(), before) << (faceDown ? "face down" : "in the hand");
    }
    EXPECT_TRUE(testing_::UnansweredModals().empty());
}

// At the end, a double click on a pile stays that pile's own: one card goes up, no more.
TEST_P(ClassicEndTest, ADoubleClickOnAPileIsThePilesOwn) {
    LayTheEnd(false, false);
    const std::uint16_t left = Game()->CardsLeft();
    testing_::AdvanceClock(1000);
    DoubleClickOnTable(Table(), Visible(Tableau(1), Tableau(1).Count()));
    Settle();
    SolFrame().Solver().WaitForSearch();
    Settle();
    EXPECT_EQ(Game()->CardsLeft(), left - 1);
}

INSTANTIATE_TEST_SUITE_P(KlondikeGames, ClassicEndTest,
                         ::testing::Values(Game{GID_STANDARD, 0, "Standard"},
                                           Game{GID_STANDARD, DealSinglesVariation, "DealSingles"},
                                           Game{GID_KLONDIKE, 0, "Klondike"}),
                         [](const ::testing::TestParamInfo<Game>& info) { return info.param.name; });

} // namespace
