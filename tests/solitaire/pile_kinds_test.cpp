// The select, action, static, tag and discard piles.
#include <gtest/gtest.h>

#include "pile_test_support.h"
#include "presentation/card_images.h"
#include "table_mouse.h"
#include "table/card_drag.h"

namespace {

using PileKindsTest = PileTest;

TEST_F(PileKindsTest, WhatEachKindTakes) {
    struct Case {
        SolPileBase* pile;
        bool empty, oneCard, full;
    };
    auto& select = Add<TSelectPile>({}, "Select", 2, 300, 100, 0, 0);
    auto& action = Add<TActionPile>({}, "Action", 2, 400, 100, 0, 0);
    auto& fixed = Add<TStaticPile>({}, "Static", 2, 500, 100, 0, 0);
    auto& tag = Add<TTagPile>({}, "Tag", 2, 600, 100, 0, 0);
    auto& discard = Add<TDiscardPile>({}, std::uint16_t(2));
    const Case cases[] = {{&select, true, true, false}, {&action, false, false, false},
                          {&fixed, true, true, false}, {&tag, false, false, false},
                          {&discard, true, true, false}};
    for (const Case& c : cases) {
        const char* name = c.pile->Name.c_str();
        EXPECT_EQ(c.pile->CanAccept(Up(3, 1)), c.empty) << name;
        Hold(*c.pile, {Up(4, 0)});
        EXPECT_EQ(c.pile->CanAccept(Up(3, 1)), c.oneCard) << name;
        Hold(*c.pile, {Up(4, 0), Up(5, 0)});
        EXPECT_EQ(c.pile->CanAccept(Up(3, 1)), c.full) << name;
        // None of the reusable kinds belongs to a game.
        EXPECT_EQ(c.pile->Game(), nullptr) << name;
    }
}

TEST_F(PileKindsTest, EachKindDescribesItself) {
    struct Case {
        SolPileBase* pile;
        const char* description;
    } cases[] = {
        {&Add<TSelectPile>({}, "Select", 2, 300, 100, 0, 0),
         "The top card of this pile can be selected for play. "},
        {&Add<TActionPile>({}, "Action", 2, 300, 100, 0, 0),
         "The top card of this pile can be selected for play. "},
        {&Add<TStaticPile>({}, nullptr, 2, 300, 100, 0, 0),
         "This is a static pile. Cards are placed into or drawn from this pile automatically. "},
        {&Add<TTagPile>({}, "Tag", 2, 300, 100, 0, 0), "The top card in this pile can be tagged. "},
        {&Add<TDiscardPile>({}, std::uint16_t(2)),
         "This is a static pile. Cards are placed into or drawn from this pile automatically. "
         "These cards are permanently removed from play. "},
    };
    for (const Case& c : cases) EXPECT_EQ(c.pile->Description, c.description) << c.pile->Name;
}

TEST_F(PileKindsTest, AStaticPileExplainsItselfOnAClickButLetsItsTopCardBeDragged) {
    auto& pile = Add<TStaticPile>({Down(2, 0), Up(7, 1)}, "Foundation", 13, 300, 100, 0, 30);
    SeenModal help;
    AnswerNextModal(help);
    // On the uncovered strip of the face-down card, which cannot be lifted.
    platform::testing::Click(Table(), pile.X + 10, pile.Y + 10);
    Settle();
    EXPECT_EQ(help.caption, "Foundation Pile");
    EXPECT_TRUE(PressStartsDrag(pile, 2));
}

TEST_F(PileKindsTest, TheDiscardPileTurnsCardsUpAndTakesNoPresses) {
    auto& discard = Add<TDiscardPile>({}, std::uint16_t(52));
    // Registering enables a pile; a game that wants it without presses disables it again.
    discard.Disable();
    EXPECT_EQ(discard.X, 4);
    EXPECT_EQ(discard.Y, ViewMaxY() - 4 - CardHeight());
    EXPECT_EQ(discard.FanX, IndexOffsetX());
    const DWORD before = platform::testing::Now();
    discard.AddCard(Down(5, 2));
    EXPECT_TRUE(discard.TopCardFaceUp());
    EXPECT_GE(platform::testing::Now() - before, 100u);
    discard.AddCard(Up(6, 2));
    EXPECT_EQ(CardsOf(discard), (std::vector<TCard>{Up(5, 2), Up(6, 2)}));
    // A press lifts nothing; the release is a click, which explains the pile.
    SeenModal help;
    AnswerNextModal(help);
    EXPECT_FALSE(PressStartsDrag(discard, 2));
    EXPECT_EQ(help.caption, "Discard Pile");
    // A right click reaches nothing (an unanswered dialog would fail the test).
    const POINT top = CardCentre(discard, 2);
    platform::testing::Click(Table(), top.x, top.y, platform::testing::Button::Right);
    Settle();
    // A card dragged onto it is taken.
    auto& column = Add<TSelectPile>({Up(9, 0)}, "Column", 10, 300, 100, 0, 0);
    DragOnTable(Table(), CardCentre(column, 1), top);
    EXPECT_EQ(discard.Count(), 3);
    EXPECT_TRUE(column.IsEmpty());
}

TEST_F(PileKindsTest, ATagPileMarksItsTopCardByInvertingIt) {
    auto& pile = Add<TTagPile>({Up(7, 1)}, "Tag", 5, 300, 100, 0, 0);
    const POINT centre = CardCentre(pile, 1);
    const COLORREF plain = TablePixel(pile.X + 10, pile.Y + 10);
    const auto click = [&] { ClickOnTable(Table(), centre); };
    // A face-up top card would be dragged by a press: only a release reaches OnClick here,
    // so the tag is driven as the table drives it.
    pile.OnClick();
    EXPECT_TRUE(pile.Tagged);
    EXPECT_EQ(TablePixel(pile.X + 10, pile.Y + 10), (~plain) & 0xFFFFFF);
    // The card's outermost pixels stay as they were.
    pile.OnClick();
    EXPECT_FALSE(pile.Tagged);
    EXPECT_EQ(TablePixel(pile.X + 10, pile.Y + 10), plain);
    pile.OnClick();
    pile.AddCard(Down(2, 0));
    EXPECT_FALSE(pile.Tagged);
    pile.Tagged = true;
    click();
    EXPECT_TRUE(pile.TopCardFaceUp());
    EXPECT_TRUE(pile.Tagged);
}

} // namespace
