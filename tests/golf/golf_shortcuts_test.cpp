// The keyboard shortcuts of the main window, pressed as the player presses them while Golf is
// played: each gives its command once, none cuts into a drag, and one pressed while a card
// flies waits for it to land.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "golf_fixture.h"
#include "table/card_drag.h"
#include "table/current_view.h"
#include "table/table_view.h"
#include "tests/support/case_name.h"

namespace {

constexpr int ShuffleRate = 11025;

class GolfShortcutsTest : public GolfTest {
protected:
    // New deals since the last look, told by the shuffle sound each plays three times.
    int NewDeals() {
        const auto played = platform::testing::PlayedSounds();
        const auto shuffles = std::count_if(played.begin(), played.end(), [](const auto& s) {
            return s.rate == ShuffleRate;
        });
        platform::testing::ClearPlayedSounds();
        return int(shuffles / ShuffleSoundTimes);
    }
    // Every card of the pack lies on the table once, with none carried.
    void ExpectTableWhole() {
        std::map<TCard, int> seen;
        CurrentView()->Hotspots.ForEach([&seen](Hotspot& h) {
            auto* pile = dynamic_cast<GenPileOfCards*>(&h);
            if (!pile || !pile->Cards) return;
            for (std::uint16_t i = 1; i <= pile->Cards->Count(); ++i) {
                ++seen[TCard(pile->Cards->CardAt(i) & ~FACE_UP_BIT)];
            }
        });
        EXPECT_EQ(seen.size(), std::size_t(PACK_SIZE));
        for (const auto& [card, times] : seen) EXPECT_EQ(times, 1) << int(card);
        EXPECT_FALSE(CurrentDrag.DragActive);
    }
    void MovePointerTo(POINT tablePoint) {
        platform::testing::MouseMoveTo(Table(), tablePoint.x, tablePoint.y);
    }
};

struct Shortcut {
    const char* name;
    UINT key;
    bool control;
    int newDeals;
    bool aboutOpens;
    bool quits;
};

class EachShortcut : public GolfShortcutsTest, public ::testing::WithParamInterface<Shortcut> {};

TEST_P(EachShortcut, GivesItsCommandOnce) {
    const Shortcut& s = GetParam();
    StartGolf(WinnableDeal());
    NewDeals();
    SeenModal about;
    if (s.aboutOpens) AnswerNextModal(about, 1);
    platform::testing::PressKey(s.key, false, false, s.control);
    TSolApp* program = app.get();
    const bool quitSeen =
        !platform::testing::RunUntilIdle([program](const MSG& m) { program->HandleMessage(m); });
    EXPECT_EQ(NewDeals(), s.newDeals);
    EXPECT_EQ(about.Shows("Pellix Solitaire Home Page"), s.aboutOpens);
    EXPECT_EQ(quitSeen, s.quits);
    ExpectTableWhole();
}

INSTANTIATE_TEST_SUITE_P(Keys, EachShortcut,
                         ::testing::Values(Shortcut{"F2", VK_F2, false, 1, false, false},
                                           Shortcut{"CtrlN", 'N', true, 1, false, false},
                                           Shortcut{"F1", VK_F1, false, 0, true, false},
                                           Shortcut{"CtrlQ", 'Q', true, 0, false, true},
                                           Shortcut{"PlainN", 'N', false, 0, false, false},
                                           Shortcut{"PlainQ", 'Q', false, 0, false, false}),
                         CaseName<Shortcut>);

// While cards follow the pointer the table is not whole: a new deal then would wipe it under
// them. The key is ignored; the carried card lands as it would have, and the next press deals.
TEST_F(GolfShortcutsTest, AShortcutWhileACardIsCarriedIsIgnored) {
    StartGolf(WinnableDeal());
    NewDeals();
    const TCard carried = Column(1).TopCard();
    platform::testing::AdvanceClock(1000);
    MovePointerTo(CardCentre(Column(1), Column(1).Count()));
    platform::testing::MouseDown();
    MovePointerTo(POINT{300, 300});
    Settle();
    ASSERT_TRUE(CurrentDrag.DragActive);
    platform::testing::PressKey(VK_F2);
    platform::testing::PressKey('N', false, false, true);
    Settle();
    EXPECT_EQ(NewDeals(), 0);
    EXPECT_TRUE(CurrentDrag.DragActive);

    MovePointerTo(CardCentre(Waste(), Waste().Count()));
    platform::testing::MouseUp();
    Settle();
    EXPECT_EQ(Waste().TopCard(), carried);
    EXPECT_EQ(Score(), "Score: 2/52");
    ExpectTableWhole();

    platform::testing::PressKey(VK_F2);
    Settle();
    EXPECT_EQ(NewDeals(), 1);
    ExpectTableWhole();
}

// A card's flight blocks the loop, so the key waits in the queue and the deal comes after the
// card has landed: the move belongs to the deal it was made in, which counts as played.
TEST_F(GolfShortcutsTest, AShortcutPressedAsACardFliesWaitsForItToLand) {
    StartGolf(WinnableDeal());
    NewDeals();
    platform::testing::AdvanceClock(1000);
    platform::testing::Drag(Table(), CardCentre(Column(1), Column(1).Count()),
                            CardCentre(Waste(), Waste().Count()));
    platform::testing::PressKey(VK_F2);
    Settle();
    EXPECT_EQ(NewDeals(), 1);
    EXPECT_EQ(Score(), "Score: 1/52");
    EXPECT_EQ(StoredInteger("Statistics\\Game-3", "Played"), 1);
    ExpectTableWhole();
}

// Ctrl+Z, Ctrl+Y and Ctrl+R reach the history and the restart through the program's loop.
TEST_F(GolfShortcutsTest, UndoRedoAndRestartKeysTakeBackMakeAgainAndDealTheSameCards) {
    StartGolf(WinnableDeal());
    NewDeals();
    TSolApp* program = app.get();
    const auto press = [program](UINT key) {
        platform::testing::PressKey(key, false, false, true);
        platform::testing::RunUntilIdle([program](const MSG& m) { program->HandleMessage(m); });
    };
    const TCard dealt = Column(1).TopCard();
    DragToWaste(Column(1));
    ASSERT_EQ(Waste().TopCard(), dealt);
    press('Z');
    EXPECT_EQ(Column(1).TopCard(), dealt);
    EXPECT_EQ(Score(), "Score: 1/52");
    press('Y');
    EXPECT_EQ(Waste().TopCard(), dealt);
    EXPECT_EQ(Score(), "Score: 2/52");
    press('R');
    EXPECT_EQ(Column(1).TopCard(), dealt);
    EXPECT_EQ(Score(), "Score: 1/52");
    EXPECT_EQ(NewDeals(), 0); // the same cards, no shuffle
    EXPECT_EQ(StoredInteger("Statistics\\Game-3", "Played"), 1);
    ExpectTableWhole();
}

// Shift+Ctrl+Z makes again what Ctrl+Z took back, as Ctrl+Y does; the menu names Ctrl+Y.
TEST_F(GolfShortcutsTest, ShiftCtrlZRedoesToo) {
    StartGolf(WinnableDeal());
    TSolApp* program = app.get();
    const auto press = [program](bool shift) {
        platform::testing::PressKey('Z', false, shift, true);
        platform::testing::RunUntilIdle([program](const MSG& m) { program->HandleMessage(m); });
    };
    const TCard dealt = Column(1).TopCard();
    DragToWaste(Column(1));
    press(false);
    ASSERT_EQ(Column(1).TopCard(), dealt);
    press(true);
    EXPECT_EQ(Waste().TopCard(), dealt);
    EXPECT_EQ(Score(), "Score: 2/52");
    // Nothing more to make again: a second one leaves the table, and Undo is still Ctrl+Z alone.
    press(true);
    EXPECT_EQ(Waste().TopCard(), dealt);
    press(false);
    EXPECT_EQ(Column(1).TopCard(), dealt);
    char text[64] = {};
    GetMenuString(SolFrame().GameMenu, CM_REDO, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "&Redo\tCtrl+Y");
    ExpectTableWhole();
}

} // namespace
