// Klondike and the Standard game played by keys alone: the focus moved by the arrows, cards
// and runs carried with Space, the double click's move by F, the hand turned and redealt.
#include "klondike_fixture.h"

#include "table/card_drag.h"
#include "table/table_colour.h"

namespace {

class KlondikeKeysTest : public KlondikeTest {
protected:
    // One move by keys; false when none is left. Cards go to the foundations by F from the
    // tableau and carried from the waste, so both ways are played.
    bool PlayOneMove(TableKeys& keys) {
        std::vector<GenPileOfCards*> sources{&Waste(), &Hand()};
        for (int pile = 1; pile <= 7; ++pile) sources.push_back(&Tableau(pile));
        for (GenPileOfCards* source : sources) {
            if (!source->TopCardFaceUp()) continue;
            for (int f = 1; f <= 4; ++f) {
                if (!Foundation(f).CanAccept(source->TopCard())) continue;
                if (source == &Waste()) return keys.CarryTop(Waste(), Foundation(f));
                return keys.PressOn(*source, 'F');
            }
        }
        for (int pile = 1; pile <= 7; ++pile) {
            if (Tableau(pile).TopCardFaceDown()) return keys.PressOn(Tableau(pile), VK_SPACE);
        }
        if (Layout().GameId() == GID_KLONDIKE && Hand().TopCardFaceUp()) {
            return keys.CarryTop(Hand(), Waste());
        }
        if (!Hand().IsEmpty() || Layout().GameId() == GID_STANDARD) {
            if (Hand().IsEmpty() && Waste().IsEmpty()) return false;
            return keys.PressOn(Hand(), VK_SPACE);
        }
        return false;
    }

    void PlayToTheEnd() {
        TableKeys keys = Keys();
        SeenModal won;
        AnswerNextModal(won);
        for (int moves = 0; moves < 400 && won.caption.empty(); ++moves) {
            if (!PlayOneMove(keys)) break;
        }
        EXPECT_EQ(won.caption, "Congratulations!");
        EXPECT_TRUE(won.Shows("You won this game!"));
        EXPECT_GT(keys.Presses(), 0);
    }
};

TEST_F(KlondikeKeysTest, StandardIsWonByKeysWithTheRedeal) {
    Start(GID_STANDARD, 0, OrderedDeal());
    TableKeys keys = Keys();
    // Through the whole hand by threes, then the redeal from the waste.
    while (!Hand().IsEmpty()) ASSERT_TRUE(keys.PressOn(Hand(), VK_SPACE));
    ASSERT_EQ(Waste().Count(), 24u);
    ASSERT_TRUE(keys.PressOn(Hand(), VK_RETURN));
    EXPECT_EQ(Hand().Count(), 24u);
    EXPECT_TRUE(Waste().IsEmpty());
    PlayToTheEnd();
    EXPECT_EQ(Score(), "Score: 0/52");
}

TEST_F(KlondikeKeysTest, KlondikeIsWonByKeys) {
    Start(GID_KLONDIKE, 0, OrderedDeal());
    PlayToTheEnd();
    EXPECT_NE(dynamic_cast<KlondikeGame*>(Game()), nullptr);
}

// The 5 of Hearts onto the 6 of Spades, then the two together onto the 7 of Hearts.
RiggedDeal RunDeal() {
    return RiggedDeal().Top(1, Down(Seven, Hearts)).Top(2, Down(Six, Spades))
        .Top(3, Down(Five, Hearts)).Top(4, Down(Queen, Clubs));
}

TEST_F(KlondikeKeysTest, ARunIsCarriedFromItsFirstCard) {
    Start(GID_KLONDIKE, 0, RunDeal());
    TableKeys keys = Keys();
    ASSERT_TRUE(keys.CarryTop(Tableau(3), Tableau(2)));
    ASSERT_EQ(Tableau(2).Count(), 3u);
    // Down the pile from its top card to the 6 the run starts from, with Up.
    ASSERT_TRUE(keys.Carry(Tableau(2), 2, Tableau(1)));
    EXPECT_EQ(CardsOf(Tableau(1)),
              (std::vector<TCard>{Up(Seven, Hearts), Up(Six, Spades), Up(Five, Hearts)}));
    EXPECT_EQ(Tableau(2).Count(), 1u);
    EXPECT_FALSE(CurrentDrag.RunDragActive);
    // Undo sees the key moves as it sees the mouse's.
    ASSERT_TRUE(Game()->CanUndo());
    platform::testing::PressKey('Z', false, false, true);
    Settle();
    EXPECT_EQ(Tableau(2).Count(), 3u);
    EXPECT_EQ(Tableau(2).TopCard(), Up(Five, Hearts));
    EXPECT_EQ(CardsOf(Tableau(1)), (std::vector<TCard>{Up(Seven, Hearts)}));
}

TEST_F(KlondikeKeysTest, ARefusedDropFliesBackAndEscapePutsTheCardBack) {
    Start(GID_KLONDIKE, 0, RunDeal());
    TableKeys keys = Keys();
    const std::vector<TCard> before = CardsOf(Tableau(3));
    // The 5 of Hearts does not go on the 7 of Hearts.
    EXPECT_TRUE(keys.CarryTop(Tableau(3), Tableau(1)));
    EXPECT_EQ(CardsOf(Tableau(3)), before);
    EXPECT_EQ(Tableau(1).Count(), 1u);
    EXPECT_EQ(GetCapture(), HWND());

    ASSERT_TRUE(keys.FocusOn(Tableau(3)));
    keys.Press(VK_SPACE);
    ASSERT_TRUE(CurrentDrag.DragActive);
    EXPECT_EQ(Tableau(3).FirstHole(), Tableau(3).Count()) << "lifted, leaving its hole";
    ASSERT_TRUE(keys.FocusOn(Tableau(2)));
    keys.Press(VK_ESCAPE);
    EXPECT_FALSE(CurrentDrag.DragActive);
    EXPECT_EQ(CardsOf(Tableau(3)), before);
    EXPECT_EQ(Tableau(2).Count(), 2u);
    EXPECT_EQ(keys.FocusOn(Tableau(3)), true);
}

// The mouse moves cards the keys carry; let go by the keys, they fly from where they show and
// leave nothing behind there.
TEST_F(KlondikeKeysTest, CardsTheKeysCarryFollowTheMouseAndGoBackFromThere) {
    Start(GID_KLONDIKE, 0, RunDeal());
    TableKeys keys = Keys();
    const std::vector<TCard> before = CardsOf(Tableau(3));
    ASSERT_TRUE(keys.FocusOn(Tableau(3)));
    keys.Press(VK_SPACE);
    ASSERT_TRUE(CurrentDrag.DragActive);
    const POINT bare{700, 500};
    platform::testing::MouseMoveTo(Table(), bare.x, bare.y);
    Settle();
    EXPECT_NE(platform::testing::WindowPixel(Table(), bare.x, bare.y), TableColor & 0xFFFFFF);
    keys.Press(VK_ESCAPE);
    EXPECT_FALSE(CurrentDrag.DragActive);
    EXPECT_EQ(CardsOf(Tableau(3)), before);
    EXPECT_EQ(platform::testing::WindowPixel(Table(), bare.x, bare.y), TableColor & 0xFFFFFF);
}

// A menu opened while the keys carry a card takes the mouse, so the card goes back first and
// no command can deal under it.
TEST_F(KlondikeKeysTest, AMenuOpenedWhileCarryingPutsTheCardBack) {
    Start(GID_KLONDIKE, 0, RunDeal());
    TableKeys keys = Keys();
    const std::vector<TCard> before = CardsOf(Tableau(3));
    ASSERT_TRUE(keys.FocusOn(Tableau(3)));
    keys.Press(VK_SPACE);
    ASSERT_TRUE(CurrentDrag.DragActive);
    platform::testing::PressKey('G', true);
    platform::testing::PressKey(VK_ESCAPE);
    platform::testing::PressKey(VK_ESCAPE);
    Settle();
    EXPECT_FALSE(CurrentDrag.DragActive);
    EXPECT_EQ(CardsOf(Tableau(3)), before);
    keys.Press(VK_SPACE);
    EXPECT_TRUE(CurrentDrag.DragActive) << "the keys pick it up again";
    keys.Press(VK_ESCAPE);
    EXPECT_EQ(CardsOf(Tableau(3)), before);
}

// Until a key is used the table shows no focus; a click of the mouse hides it again.
TEST_F(KlondikeKeysTest, TheOutlineShowsOnceAKeyIsUsedAndGoesWithAClick) {
    Start(GID_KLONDIKE, 0, RunDeal());
    TableKeyboard& keyboard = SolFrame().View()->Keyboard;
    EXPECT_FALSE(keyboard.Shown());
    platform::testing::PressKey(VK_RIGHT);
    Settle();
    ASSERT_TRUE(keyboard.Shown());
    const RECT outline = keyboard.OutlineRect();
    ASSERT_FALSE(IsRectEmpty(&outline));
    const HWND table = Table();
    EXPECT_EQ(platform::testing::WindowPixel(table, outline.left, outline.top + 20), RGB(0, 0, 0));
    EXPECT_EQ(platform::testing::WindowPixel(table, outline.left + TableKeyboard::DarkLine, outline.top + 20),
              RGB(255, 255, 255));
    ClickOnTable(table, POINT{700, 500});
    EXPECT_FALSE(keyboard.Shown());
    EXPECT_NE(platform::testing::WindowPixel(table, outline.left, outline.top + 20), RGB(0, 0, 0));
}

} // namespace
