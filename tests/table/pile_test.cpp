// A pile's layout, drawing and card operations.
#include <gtest/gtest.h>

#include "presentation/card_images.h"
#include "table_test_support.h"

namespace {

// Every test here needs the running program, so SetUp starts it after the base fixture has
// prepared its own part. Tests then add piles to the live view or draw one on a separate canvas.
class PileTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        StartApp();
    }
    // Draws the pile alone with its position at (10, 10) of a fresh table-coloured canvas.
    COLORREF DrawnPixel(GenPileOfCards& pile, int x, int y) {
        const HDC dc = CreateCompatibleDC(HDC());
        const HBITMAP bitmap = CreateCompatibleBitmap(HDC(), 300, 300);
        const HGDIOBJ old = SelectObject(dc, bitmap);
        const RECT all{0, 0, 300, 300};
        // Painted first so that a pixel the pile leaves alone reads as the table colour, which the
        // tests use to tell drawn from not drawn.
        FillRect(dc, &all, EnsureTableBrush());
        pile.Draw(dc, 10, 10);
        // The caller's x and y are relative to the pile's corner, hence the added 10. The mask
        // keeps only red, green and blue.
        const COLORREF colour = GetPixel(dc, 10 + x, 10 + y) & 0xFFFFFF;
        // The bitmap has to leave the device context before it is deleted, because GDI does not
        // delete a bitmap that is still selected.
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
        return colour;
    }
};

TEST_F(PileTest, RectIsTheUnionOfTheCardsHolesIncluded) {
    const int w = CardWidth(), h = CardHeight();
    // An empty pile still takes up one card's area. A hole counts as a place, so the third entry
    // lies 2 * 20 = 40 lower. With a fan of -15 the second card reaches left to 85, while the
    // first still sets the right edge.
    struct Case {
        std::int16_t fanX, fanY;
        std::vector<TCard> cards;
        RECT expected;
    } cases[] = {
        {0, 20, {}, {100, 50, 100 + w, 50 + h}},
        {0, 20, {Up(1, 0), NO_CARD, Up(3, 0)}, {100, 50, 100 + w, 50 + 40 + h}},
        {-15, 0, {Up(1, 0), Up(2, 0)}, {85, 50, 100 + w, 50 + h}},
    };
    for (const Case& c : cases) {
        auto& pile = AddPile(100, 50, c.fanX, c.fanY, c.cards);
        RECT r;
        pile.GetRect(r);
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.right, c.expected.right);
        EXPECT_EQ(r.bottom, c.expected.bottom);
    }
}

TEST_F(PileTest, APileOfHolesIsEmptyButKeepsItsPlaces) {
    auto& pile = AddPile(10, 10, 0, 20, {NO_CARD, NO_CARD});
    EXPECT_TRUE(pile.IsEmpty());
    EXPECT_EQ(pile.Count(), 2);
    // Places count from 1, so the bottom place is the first hole. Two places are one fan step
    // apart, which gives a card's height plus 20.
    EXPECT_EQ(pile.FirstHole(), 1);
    EXPECT_EQ(pile.RectHeight(), CardHeight() + 20);
}

TEST_F(PileTest, EmptyMarkersFollowTheFlags) {
    const COLORREF table = TableColor & 0xFFFFFF;
    const COLORREF black = RGB(0, 0, 0), green = RGB(0, 255, 0);
    const int w = CardWidth(), h = CardHeight();
    // The ring's box for a large card is (12, 28)-(62, 78); its pen is 6 pixels wide.
    ASSERT_EQ(w, 75);
    struct Case {
        bool outlined, hasMarker, markerLit;
        COLORREF outlineTop, ringLeft;
    } cases[] = {
        {true, false, false, black, table},
        {true, true, false, black, table},
        {true, true, true, black, green},
        {false, true, true, table, green},
    };
    for (const Case& c : cases) {
        auto& pile = AddPile(0, 0, 0, 0, {}, c.outlined ? PILE_OUTLINED : 0);
        pile.HasMarker = c.hasMarker;
        pile.MarkerLit = c.markerLit;
        EXPECT_EQ(DrawnPixel(pile, w / 2, 0), c.outlineTop);
        // Samples the left edge of the ring halfway down, at y = 53, where the 6-pixel pen covers
        // x = 12. It turns green only when the marker is lit, with or without an outline.
        EXPECT_EQ(DrawnPixel(pile, 12, (28 + 78) / 2), c.ringLeft);
        // The ring is hollow, so the centre shows the table in all four cases.
        EXPECT_EQ(DrawnPixel(pile, w / 2, h / 2), table);
    }
}

TEST_F(PileTest, ASquaredUpPilePaintsOnlyItsTopCard) {
    // A card's rounded corners keep what lay under them: the table, unless a covered card
    // was painted there first.
    auto& stock = AddPile(0, 0, 0, 0, {Down(0, 0), Down(1, 1), Up(2, 2)});
    EXPECT_EQ(DrawnPixel(stock, 0, 0), TableColor & 0xFFFFFF);
    auto& single = AddPile(0, 0, 0, 0, {Down(0, 0)});
    const COLORREF backCorner = DrawnPixel(single, 3, 3);
    EXPECT_NE(backCorner, TableColor & 0xFFFFFF);
}

TEST_F(PileTest, AppendDescriptionJoinsSentences) {
    // A space goes in only when the old text ends with a full stop and something follows it.
    // Otherwise the parts are joined directly, as in the second case, and an empty part on either
    // side leaves the other unchanged.
    struct Case {
        std::string before, added, after;
    } cases[] = {
        {"This pile contains the cards remaining after the deal.",
         "The top card is available for play.",
         "This pile contains the cards remaining after the deal. The top card is available for "
         "play."},
        {"No full stop", "More.", "No full stopMore."},
        {"", "First.", "First."},
        {"Kept.", "", "Kept."},
    };
    for (const Case& c : cases) {
        auto& pile = AddPile(0, 0, 0, 0, {});
        pile.SetDescription(c.before);
        pile.AppendDescription(c.added);
        EXPECT_EQ(pile.Description, c.after);
    }
}

TEST_F(PileTest, AFullPileAcceptsNothing) {
    // The last argument is the pile's capacity. With two cards it is full; taking one leaves room,
    // and the same card is then accepted.
    auto& pile = AddPile(0, 0, 0, 0, {Up(1, 0), Up(2, 0)}, 0, 2);
    EXPECT_FALSE(pile.CanAccept(Up(3, 0)));
    pile.TakeTopCard();
    EXPECT_TRUE(pile.CanAccept(Up(3, 0)));
}

TEST_F(PileTest, TakingTheTopCardRepaintsWhatItUncovered) {
    auto& pile = AddPile(20, 20, 0, 30, {Up(1, 0), Up(2, 1), Up(3, 2)});
    pile.Redraw();
    // The cards start at y = 20, 50 and 80. Five pixels above the bottom of the third lies below
    // the end of the second, so only the top card covers this point.
    const int uncoveredY = 20 + 60 + CardHeight() - 5;
    const int x = 20 + CardWidth() / 2;
    // Makes sure the card was really painted there; otherwise the check after the removal would
    // prove nothing.
    ASSERT_NE(ViewPixel(x, uncoveredY), TableColor & 0xFFFFFF);
    EXPECT_EQ(pile.TakeTopCard(), Up(3, 2));
    EXPECT_EQ(ViewPixel(x, uncoveredY), TableColor & 0xFFFFFF);
    EXPECT_EQ(pile.Count(), 2);
}

TEST_F(PileTest, AddCardCallsTheHookAndClearEmptiesThePile) {
    auto& pile = AddPile(20, 20, 0, 30, {});
    pile.AddCard(Up(4, 3));
    pile.AddCard(Up(5, 3));
    EXPECT_EQ(pile.cardsAdded, 2);
    pile.Clear();
    EXPECT_EQ(pile.Count(), 0);
    // The pile has no outline flag, so once it is cleared its place shows the bare table.
    EXPECT_EQ(ViewPixel(20 + CardWidth() / 2, 20 + CardHeight() / 2), TableColor & 0xFFFFFF);
}

TEST_F(PileTest, MoveAllToGathersBottomFirst) {
    auto& waste = AddPile(20, 20, 0, 0, {Up(1, 0), Up(2, 0), Up(3, 0)});
    auto& stock = AddPile(200, 20, 0, 0, {Down(9, 1)});
    waste.MoveAllTo(stock);
    // The bottom card of the waste moves first, so its former top card ends on top of the stock.
    // The cards arrive with their faces unchanged, and the card already there stays underneath.
    EXPECT_EQ(stock.CardList(), (std::vector<TCard>{Down(9, 1), Up(1, 0), Up(2, 0), Up(3, 0)}));
    EXPECT_EQ(waste.Count(), 0);
    EXPECT_TRUE(waste.IsShown());
}

TEST_F(PileTest, TurnUpTopCardFlipsAndPauses) {
    auto& pile = AddPile(20, 20, 0, 0, {Down(7, 2)});
    const DWORD before = platform::testing::Now();
    pile.TurnUpTopCard();
    EXPECT_TRUE(pile.TopCardFaceUp());
    // The time is read from the test platform's clock, which must have moved on by at least 100
    // during the call. Both readings are unsigned, so the difference holds even if the counter
    // wraps.
    EXPECT_GE(platform::testing::Now() - before, 100u);
}

} // namespace
