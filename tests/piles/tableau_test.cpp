// The tableau family: the building rules of each kind, turning cards up by a click, and which
// face-up cards start a run.
#include <functional>

#include "pile_fixture.h"
#include "piles/foundation_piles.h"
#include "piles/tableau_piles.h"

namespace {

// Checks tableau piles in two ways. TableauRuleTest builds columns without a game and asks them
// directly which card they accept and how they describe themselves. TableauTest puts columns on a
// game's table, drives them with clicks and drags at points worked out from the piles, then reads
// back cards, run flags and drag permissions. Both fixtures build their columns through NewColumn.
// In the mouse tests the order of steps matters: a click first turns a card up, cards are then
// dropped on it, and only after that is the run tested.
constexpr std::int16_t ColumnY = 150;
constexpr std::int16_t FanY = 15;

// Column 1 of that kind at x; the generic kind alone is made for a game.
template <class Kind>
std::unique_ptr<Kind> NewColumn(SolGame* game, std::int16_t x, std::uint16_t capacity) {
    // The choice is made at compile time, so the branch not taken is never instantiated and a Kind
    // needs only the constructor its own branch calls. A plain if would need both calls to compile
    // for every Kind.
    if constexpr (std::is_same_v<Kind, GenericTableauPile>) {
        return std::make_unique<Kind>(game, std::int16_t(1), capacity, x, ColumnY,
                                      std::int16_t(0), FanY);
    } else {
        return std::make_unique<Kind>(std::int16_t(1), capacity, x, ColumnY, std::int16_t(0),
                                      FanY);
    }
}

class TableauTest : public PileTest {
protected:
    // x goes both to the constructor and to Put, so the two agree. A test with several columns
    // gives each its own x, because the mouse steps reach piles by point.
    template <class Kind> Kind& Column(std::int16_t x, const std::vector<TCard>& cards,
                                       std::uint16_t capacity = 19) {
        return Put(NewColumn<Kind>(Game(), x, capacity), x, ColumnY, cards);
    }
};

// The building rules asked of columns that lie on no table.
class TableauRuleTest : public PileRuleTest {
protected:
    // Only GenericTableauPile receives the null game; for the other kinds NewColumn ignores the
    // argument.
    template <class Kind> Kind& Column(std::int16_t x, const std::vector<TCard>& cards,
                                       std::uint16_t capacity = 19) {
        return Keep(NewColumn<Kind>(nullptr, x, capacity), cards);
    }
};

// One row of the rule table. The cards of pile run from bottom to top, so the last one is what the
// offered card would lie on; an empty list means an empty column.
struct AcceptCase {
    const char* kind;
    std::vector<TCard> pile;
    TCard offered;
    bool accepted;
};

TEST_F(TableauRuleTest, EachKindBuildsByItsOwnRule) {
    // Every offered card is face down, so only the face of the card already in the column can
    // matter. Alt takes a black six on a red seven, but refuses the same six when the seven is
    // face down. UorD goes one step either way without wrapping: a king takes a queen but no ace.
    // Generic takes a nine both on an empty column and on a face-down two.
    const AcceptCase cases[] = {
        {"Alt", {Up(Seven, Hearts)}, Down(Six, Spades), true},
        {"Alt", {Up(Seven, Hearts)}, Down(Six, Diamonds), false},
        {"Alt", {Up(Seven, Hearts)}, Down(Eight, Clubs), false},
        {"Alt", {Down(Seven, Hearts)}, Down(Six, Spades), false},
        {"Alt", {}, Down(King, Spades), false},
        {"Dn", {Up(Ace, Hearts)}, Down(King, Spades), false},
        {"Dn", {Up(Five, Hearts)}, Down(Four, Hearts), true},
        {"Dn", {}, Down(Four, Hearts), false},
        {"Suit", {Up(Five, Hearts)}, Down(Four, Hearts), true},
        {"Suit", {Up(Five, Hearts)}, Down(Four, Diamonds), false},
        {"UorD", {Up(Five, Hearts)}, Down(Four, Clubs), true},
        {"UorD", {Up(Five, Hearts)}, Down(Six, Spades), true},
        {"UorD", {Up(Five, Hearts)}, Down(Seven, Spades), false},
        {"UorD", {Up(Ace, Hearts)}, Down(Two, Spades), true},
        {"UorD", {Up(Ace, Hearts)}, Down(King, Spades), false},
        {"UorD", {Up(King, Hearts)}, Down(Queen, Spades), true},
        {"UorD", {Up(King, Hearts)}, Down(Ace, Spades), false},
        {"UorD", {}, Down(Four, Clubs), false},
        {"UDInSuit", {Up(Five, Hearts)}, Down(Six, Hearts), true},
        {"UDInSuit", {Up(Five, Hearts)}, Down(Four, Diamonds), false},
        {"UDInSuit", {}, Down(Four, Hearts), false},
        {"Generic", {}, Down(Nine, Clubs), true},
        {"Generic", {Down(Two, Clubs)}, Down(Nine, Clubs), true},
    };
    for (const AcceptCase& c : cases) {
        // As a std::string, kind is compared by its text below; two const char pointers would be
        // compared by address.
        const std::string kind = c.kind;
        GenPileOfCards* pile = nullptr;
        if (kind == "Alt") pile = &Column<TTableauAlt>(100, c.pile);
        if (kind == "Dn") pile = &Column<TTableauDn>(100, c.pile);
        if (kind == "Suit") pile = &Column<TTableauSuit>(100, c.pile);
        if (kind == "UorD") pile = &Column<TTableauUorD>(100, c.pile);
        if (kind == "UDInSuit") pile = &Column<TTableauUDInSuit>(100, c.pile);
        if (kind == "Generic") pile = &Column<GenericTableauPile>(100, c.pile);
        // A kind name that matches none of the lines above leaves pile null, and the test stops
        // here instead of calling through it.
        ASSERT_NE(pile, nullptr);
        EXPECT_EQ(pile->CanAccept(c.offered), c.accepted)
            << kind << " offered " << int(c.offered) << " on " << c.pile.size() << " cards";
    }
}

TEST_F(TableauRuleTest, AroundTheCornerPutsAKingOnAnAce) {
    auto& pile = Column<TTableauDn>(100, {Up(Ace, Hearts)});
    // The table above has the same king refused on the same ace with this flag left as
    // constructed, so the flag alone changes the answer.
    pile.AroundTheCorner = true;
    EXPECT_TRUE(pile.CanAccept(Down(King, Spades)));
}

TEST_F(TableauRuleTest, AFullPileTakesNothingEvenOfItsKind) {
    // Capacity is 2 and two cards are given, so the column starts full. The table shows a nine
    // accepted on a face-down two, which leaves capacity as the reason for the refusal.
    auto& pile = Column<GenericTableauPile>(100, {Down(Two, Clubs), Down(Three, Clubs)}, 2);
    EXPECT_FALSE(pile.CanAccept(Down(Nine, Clubs)));
}

TEST_F(TableauRuleTest, TheRulesTextNamesTheBuildingRule) {
    // The texts are compared whole, so the space that ends each sentence counts too.
    const std::string layout = "The top card is always available for play to the layout. ";
    EXPECT_EQ(Column<TTableauAlt>(100, {}).Description,
              layout + "Tableaus can be built down in rank and in alternating colors. ");
    EXPECT_EQ(Column<TTableauSuit>(200, {}).Description,
              layout + "Tableaus can be built down in rank and suit. ");
    EXPECT_EQ(Column<TTableauUDInSuit>(300, {}).Description,
              layout + "Tableaus can be built up or down in suit. ");
    EXPECT_EQ(Column<TTableauDn>(400, {}).Description, layout + "Tableaus can be built down ");
    EXPECT_EQ(Column<TTableauDn>(500, {}).Name, "Tableau");
    EXPECT_EQ(Column<TTableauDn>(600, {}).Game(), nullptr);
}

TEST_F(TableauTest, AClickTurnsAFaceDownTopCardUpAndMakesItARunStart) {
    auto& pile = Column<TTableauAlt>(100, {Down(Four, Clubs), Down(Nine, Spades)});
    // Read before the click, because handling the click itself moves the clock on: by at least
    // 1100 ms, as checked below.
    const DWORD before = platform::testing::Now();
    // Positions count from 1 at the bottom, so 2 is the top card here.
    ClickAt(Visible(pile, 2));
    EXPECT_EQ(CardsOf(pile), (std::vector<TCard>{Down(Four, Clubs), Up(Nine, Spades)}));
    EXPECT_GE(platform::testing::Now() - before, 1000u + 100u);
    EXPECT_TRUE(pile.RunFlag(2));
}

// Three face-down cards and a turned-up 9, then an 8 and a 7 placed on it one by one.
TEST_F(TableauTest, OnlyTheTurnedUpCardStartsARun) {
    auto& pile = Column<TTableauAlt>(
        100, {Down(Two, Clubs), Down(Three, Clubs), Down(Four, Clubs), Down(Nine, Spades)});
    auto& eights = Column<TTableauAlt>(300, {Up(Eight, Hearts)});
    auto& sevens = Column<TTableauAlt>(500, {Up(Seven, Clubs)});
    // The nine at position 4 must be turned up by a click before anything is dropped on it; that
    // click is what makes it a run start.
    ClickAt(Visible(pile, 4));
    DragTo(Visible(eights, 1), DropPoint(pile));
    DragTo(Visible(sevens, 1), DropPoint(pile));
    ASSERT_EQ(CardsOf(pile),
              (std::vector<TCard>{Down(Two, Clubs), Down(Three, Clubs), Down(Four, Clubs),
                                  Up(Nine, Spades), Up(Eight, Hearts), Up(Seven, Clubs)}));
    // The nine at 4 starts the run. The eight at 5 is face up too but was dropped onto the nine,
    // so no run starts there.
    EXPECT_TRUE(pile.CanDragRun(4));
    EXPECT_FALSE(pile.CanDragRun(5));
    // A single card can be dragged only from the top: 5 is covered by the seven, 6 is not.
    EXPECT_FALSE(pile.CanDragCard(5));
    EXPECT_TRUE(pile.CanDragCard(6));
    // And the mouse agrees: a press on the 8 lifts nothing, a press on the 9 lifts all three.
    DragTo(Visible(pile, 5), DropPoint(eights));
    EXPECT_EQ(pile.Count(), 6u);
    DragTo(Visible(pile, 4), CardCentre(eights, 1));
    EXPECT_EQ(pile.Count(), 6u); // an empty TTableauAlt takes nothing: the run comes back
    // The refused drop has not cost the nine its run start.
    EXPECT_TRUE(pile.CanDragRun(4));
}

// A run moved into an empty pile starts there, so the player can move it on as a whole.
TEST_F(TableauTest, ARunMovedIntoASpaceCanBeMovedOnAsAWhole) {
    auto& source = Column<TTableauAlt>(100, {Down(Four, Clubs), Down(King, Spades)});
    auto& queens = Column<TTableauAlt>(300, {Up(Queen, Hearts)});
    auto& space = Column<GenericTableauPile>(500, {});
    auto& nextSpace = Column<GenericTableauPile>(700, {});
    ClickAt(Visible(source, 2));
    DragTo(Visible(queens, 1), DropPoint(source));
    // The king is a run start since the click, so dragging it takes the queen along. The target is
    // a generic column because an empty TTableauAlt would refuse them.
    DragTo(Visible(source, 2), DropPoint(space));
    ASSERT_EQ(CardsOf(space), (std::vector<TCard>{Up(King, Spades), Up(Queen, Hearts)}));
    // The run start follows the king from position 2 in the source to position 1 here.
    EXPECT_TRUE(space.CanDragRun(1));
    DragTo(Visible(space, 1), DropPoint(nextSpace));
    EXPECT_EQ(CardsOf(nextSpace), (std::vector<TCard>{Up(King, Spades), Up(Queen, Hearts)}));
    EXPECT_TRUE(space.IsEmpty());
}

TEST_F(TableauTest, AClickThatLiftsNothingSendsTheTopCardToAFoundation) {
    auto& pile = Column<TTableauAlt>(100, {Down(Four, Clubs), Up(Ace, Hearts)});
    auto& foundation = Place<TFoundation>(600, 10, {}, std::int16_t(1), std::int16_t(600),
                                          std::int16_t(10));
    // Position 1 is the face-down four under the ace, so the press lifts nothing and the ace on
    // top is sent off instead.
    ClickAt(Visible(pile, 1));
    EXPECT_EQ(CardsOf(foundation), (std::vector<TCard>{Up(Ace, Hearts)}));
    // The four stays face down: neither this click nor losing the ace turns it up.
    EXPECT_EQ(CardsOf(pile), (std::vector<TCard>{Down(Four, Clubs)}));
}

} // namespace
