// Gaps played as the player plays it: the program started headless, its deal rigged, and the
// cards moved by injected mouse input on the table window.
#include <gtest/gtest.h>

#include <algorithm>

#include "gaps_fixture.h"
#include "solitaire/pile_layout.h"

namespace {

// A message box as the player saw it, icon included.
struct SeenBox {
    std::string caption;
    std::vector<std::string> texts;
    HICON icon = HICON();
    bool Shows(const std::string& text) const {
        return std::ranges::find(texts, text) != texts.end();
    }
};

HICON IconOf(HWND box) {
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (const auto icon = HICON(SendMessage(child, STM_GETICON, 0, 0))) return icon;
    }
    return HICON();
}

void AnswerNextBox(SeenBox& seen) {
    platform::testing::OnNextModal([&seen](HWND box) {
        seen.caption = platform::testing::WindowText(box);
        seen.texts = platform::testing::ChildTexts(box);
        seen.icon = IconOf(box);
        platform::testing::PressButton(box, IDOK);
    });
}

// The icon the platform gives a message box with these flags.
HICON StandardIcon(HWND owner, UINT flags) {
    SeenBox seen;
    AnswerNextBox(seen);
    MessageBox(owner, "reference", "reference", MB_OK | flags);
    return seen.icon;
}

TEST_F(GapsTest, TheDealLeavesFourGapsWhereTheAcesWereInMediumCards) {
    StartGaps();
    EXPECT_EQ(Title(), "Pellix Solitaire - Gaps (Single Pack)");
    EXPECT_EQ(CurrentCardSize(), MediumCards);
    std::vector<int> aces;
    for (int cell = 1; cell <= GapsCells; ++cell) {
        const TCard dealt = gaps->deck->CardAt(std::uint16_t(cell));
        if (PipOf(dealt) == ACE_PIP) {
            aces.push_back(cell);
        } else {
            EXPECT_EQ(Cell(cell).Card(), TurnedFaceUp(dealt)) << cell;
        }
    }
    EXPECT_EQ(GapCells(), aces);
    EXPECT_EQ(aces.size(), 4u);
    EXPECT_EQ(gaps->CardCount(), 48);
}

// Centred in the main window's client area, which the cells are given as they register.
// Centred on the table, whose client area ends above the status bar.
TEST_F(GapsTest, TheCellsLieInFourCentredRowsOfThirteen) {
    StartGaps();
    RECT client;
    GetClientRect(Table(), &client);
    for (int row = 1; row <= GapsRows; ++row) {
        for (int column = 1; column <= GapsColumns; ++column) {
            GapPile& cell = gaps->Cell(std::int16_t(row), std::int16_t(column));
            EXPECT_EQ(cell.X, Cell(1).X + (column - 1) * CellWidth());
            EXPECT_EQ(cell.Y, Cell(1).Y + (row - 1) * RowPitch());
        }
    }
    EXPECT_NEAR((Cell(1).Left() + Cell(13).Right()) / 2.0, client.right / 2.0, 3);
    EXPECT_NEAR((Cell(1).Top() + Cell(52).Bottom()) / 2.0, client.bottom / 2.0, 3);
}

TEST_F(GapsTest, AGapTakesAnyDeuceInTheFirstColumnAndElseOnlyTheNextInSuit) {
    GapsDeal deal;
    deal.Cell(1) = Card(1, Clubs);
    deal.Cell(20) = Card(5, Clubs);
    deal.Cell(21) = Card(1, Diamonds);
    deal.Cell(30) = Card(13, Diamonds);
    deal.Cell(31) = Card(1, Hearts);
    deal.Cell(32) = Card(1, Spades); // right of a gap
    deal.Filled();
    StartGaps(&deal);
    ASSERT_EQ(GapCells(), (std::vector<int>{1, 21, 31, 32}));
    const struct {
        int cell;
        std::vector<TCard> takes;
    } cases[] = {
        {1, {Card(2, Clubs), Card(2, Diamonds), Card(2, Hearts), Card(2, Spades)}},
        {21, {Card(6, Clubs)}},
        {31, {}},
        {32, {}},
        {2, {}}, // a cell with a card takes nothing
    };
    for (const auto& c : cases) {
        std::vector<TCard> taken;
        for (int n = 0; n < PACK_SIZE; ++n) {
            if (Cell(c.cell).CanAccept(PackCard(n))) taken.push_back(PackCard(n));
        }
        std::ranges::sort(taken);
        std::vector<TCard> expected = c.takes;
        std::ranges::sort(expected);
        EXPECT_EQ(taken, expected) << "cell " << c.cell;
    }
}

TEST_F(GapsTest, ADraggedCardFillsAGapThatTakesItAndLeavesAGapBehind) {
    GapsDeal deal;
    deal.Cell(1) = Card(1, Clubs);
    deal.Cell(2) = Card(3, Hearts);
    deal.Cell(30) = Card(2, Hearts);
    deal.Cell(40) = Card(3, Clubs);
    deal.Filled();
    StartGaps(&deal);
    const std::string before = Score();
    // Not a Deuce, so back it goes.
    Move(40, 1);
    EXPECT_EQ(Cell(40).Card(), TurnedFaceUp(Card(3, Clubs)));
    EXPECT_TRUE(Cell(1).IsEmpty());
    EXPECT_EQ(Score(), before);
    // The Deuce is taken, its cell becomes a gap, and with the 3 beside it two are in place.
    Move(30, 1);
    EXPECT_EQ(Cell(1).Card(), TurnedFaceUp(Card(2, Hearts)));
    EXPECT_TRUE(Cell(30).IsEmpty());
    EXPECT_EQ(Cell(30).Count(), 0);
    EXPECT_EQ(Score(), "Score: 2/48");
    // Nothing goes onto a card.
    Move(40, 3);
    EXPECT_EQ(Cell(40).Card(), TurnedFaceUp(Card(3, Clubs)));
}

TEST_F(GapsTest, TheFirstBlockRedealsEverythingAfterTheRunsAndTheNextEndsTheGame) {
    const GapsDeal deal = OneMoveFromBlockedDeal();
    StartGaps(&deal);
    EXPECT_EQ(Score(), "Score: 11/48");
    const std::vector<TCard> runOfRowOne(deal.cells.begin(), deal.cells.begin() + 11);
    std::vector<TCard> onTheTable = Layout();

    SeenBox redeal;
    AnswerNextBox(redeal);
    Move(21, 14);
    EXPECT_EQ(redeal.caption, "Blocked");
    EXPECT_TRUE(redeal.Shows("One redeal is permitted."));
    EXPECT_EQ(redeal.icon, StandardIcon(Frame(), MB_ICONWARNING));

    // Each row keeps its run and has its one gap right after it: row 1 after the Queen in
    // cell 11, row 2 after the Deuce just placed, rows 3 and 4 (nothing in place) in column 1.
    EXPECT_EQ(GapCells(), (std::vector<int>{12, 15, 27, 40}));
    for (int cell = 1; cell <= 11; ++cell)
        EXPECT_EQ(Cell(cell).Card(), TurnedFaceUp(runOfRowOne[std::size_t(cell - 1)]));
    EXPECT_EQ(Cell(14).Card(), TurnedFaceUp(Card(2, Diamonds)));
    // The same 48 cards, all face up; the score and the game go on unchanged.
    std::swap(onTheTable[20], onTheTable[13]);
    std::vector<TCard> now = Layout();
    std::ranges::sort(onTheTable);
    std::ranges::sort(now);
    EXPECT_EQ(now, onTheTable);
    EXPECT_EQ(Score(), "Score: 12/48");
    EXPECT_EQ(Game(), gaps);

    // Blocked again in the same deal: the game is over, and a new deal allows a redeal again.
    deal.LayOnto(*gaps);
    StackNextDeck(deal.Deck());
    SeenBox over;
    AnswerNextBox(over);
    Move(21, 14);
    EXPECT_EQ(over.caption, "Blocked!");
    EXPECT_TRUE(over.Shows("Game over!"));
    EXPECT_EQ(over.icon, StandardIcon(Frame(), MB_ICONSTOP));
    EXPECT_EQ(Layout()[20], TurnedFaceUp(Card(2, Diamonds)));
    EXPECT_EQ(Score(), "Score: 11/48");
    SeenBox again;
    AnswerNextBox(again);
    Move(21, 14);
    EXPECT_EQ(again.caption, "Blocked");
}

TEST_F(GapsTest, WithNoMoveAfterTheRedealNothingIsAnnounced) {
    const GapsDeal deal = OneMoveFromBlockedDeal();
    StartGaps(&deal);
    SeenBox redeal;
    AnswerNextBox(redeal);
    Move(21, 14);
    ASSERT_EQ(redeal.caption, "Blocked");
    // Lay out a blocked position as a redeal could leave it: nothing is said until a card is
    // placed, and none can be (an unanswered box would fail the test).
    GapsDeal stuck = deal;
    std::swap(stuck.Cell(14), stuck.Cell(21));
    stuck.LayOnto(*gaps);
    ASSERT_TRUE(gaps->IsBlocked());
    Settle();
    Move(22, 21);
    EXPECT_EQ(Cell(22).Card(), TurnedFaceUp(stuck.Cell(22)));
}

TEST_F(GapsTest, ARiggedDealPlayedByTheMouseIsWonAndDealtAgain) {
    const GapsDeal deal = AlmostWonDeal();
    StartGaps(&deal);
    EXPECT_EQ(GapCells(), (std::vector<int>{14, 29, 30, 40}));
    EXPECT_EQ(Score(), "Score: 13/48");
    const struct {
        int from, to;
        const char* score;
    } moves[] = {{12, 29, "Score: 14/48"},
                 {39, 40, "Score: 26/48"},
                 {52, 30, "Score: 35/48"},
                 {26, 12, "Score: 36/48"}};
    for (const auto& m : moves) {
        Move(m.from, m.to);
        EXPECT_EQ(Score(), m.score) << m.from << " to " << m.to;
    }
    SeenBox won;
    AnswerNextBox(won);
    Move(13, 14);
    EXPECT_EQ(won.caption, "Congratulations!");
    EXPECT_TRUE(won.Shows("You won this game!"));
    // Dealt again: four fresh gaps.
    EXPECT_EQ(Game(), gaps);
    EXPECT_EQ(GapCells().size(), 4u);
}

TEST_F(GapsTest, EachCellExplainsTheRules) {
    StartGaps();
    EXPECT_EQ(Cell(1).Name, "Gap");
    EXPECT_EQ(Cell(1).Description,
              "Into each space move the next higher in suit to the card at the left of the space. "
              "A space at the extreme left of a row may be filled by any deuce. No card may be "
              "moved into a space to the right of a king.");
}

} // namespace
