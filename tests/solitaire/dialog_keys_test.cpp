// Every dialog and message box of the program by keys alone: opened from the menus by Alt and
// the underlined letters (or the arrows where an item has none), worked with Tab, the arrows,
// Enter and Escape.
#include <gtest/gtest.h>

#include "framework/tabletop_dialog.h"
#include "solitaire_test_support.h"
#include "table/table_colour.h"
#include "table/table_view.h"

namespace {

using platform::testing::PressKey;

class DialogKeysTest : public SolitaireTest {
protected:
    void SetUp() override {
        SolitaireTest::SetUp();
        StartProgram();
    }
    // Runs `keys` inside the next modal window, noting its caption and the focus after each.
    void InNextModal(std::vector<UINT> keys) {
        platform::testing::OnNextModal([this, keys](HWND modal) {
            caption = platform::testing::WindowText(modal);
            for (UINT key : keys) {
                PressKey(key);
                platform::testing::RunUntilIdle();
                if (!IsWindow(modal)) continue;
                focus.push_back(GetFocus());
                focusIds.push_back(GetDlgCtrlID(GetFocus()));
            }
        });
    }
    void Alt(char letter) { PressKey(UINT(letter), true); }

    std::string caption;
    std::vector<HWND> focus;
    std::vector<int> focusIds;
};

TEST_F(DialogKeysTest, TheTableTopDialogOpensByAltOAndTAndEscapeLeavesTheColour) {
    const COLORREF before = TableColor;
    InNextModal({VK_TAB, VK_TAB, VK_RIGHT, VK_ESCAPE});
    Alt('O');
    PressKey('T');
    Settle();
    EXPECT_EQ(caption, "Table Top Options");
    ASSERT_GE(focus.size(), 2u);
    EXPECT_NE(focus[0], focus[1]) << "Tab moves the focus";
    EXPECT_EQ(TableColor, before);
    EXPECT_EQ(platform::testing::ActiveModal(), HWND());
}

TEST_F(DialogKeysTest, TheStatisticsOpenByAltGAndSAndTabAndEscapeWork) {
    InNextModal({VK_TAB, VK_TAB, VK_ESCAPE});
    Alt('G');
    PressKey('S');
    Settle();
    EXPECT_EQ(caption, "Statistics");
    ASSERT_GE(focus.size(), 2u);
    EXPECT_NE(focus[0], focus[1]);
    EXPECT_EQ(platform::testing::ActiveModal(), HWND());
}

// Variations... has no underlined letter: the arrows reach it, up from New past Quit and
// Statistics. In the dialog Tab goes from OK past Cancel to the variations, the arrows move
// between them and Enter takes one.
TEST_F(DialogKeysTest, AVariationIsChosenByTheArrowsAndEnter) {
    InNextModal({VK_TAB, VK_TAB, VK_DOWN, VK_RETURN});
    Alt('G');
    for (int up = 0; up < 3; ++up) PressKey(VK_UP);
    PressKey(VK_RETURN);
    Settle();
    EXPECT_EQ(caption, "Variations of Solitaire");
    EXPECT_EQ(StoredInteger(GameSection(GID_STANDARD).c_str(), VariationSetting), 1);
    EXPECT_EQ(Title(), "Pellix Solitaire - Solitaire/Deal Singles (Single Pack)");
}

TEST_F(DialogKeysTest, TheAboutBoxOpensByAltHAndAAndEscapeClosesIt) {
    InNextModal({VK_TAB, VK_ESCAPE});
    Alt('H');
    PressKey('A');
    Settle();
    ASSERT_FALSE(focus.empty()) << "the box opened";
    EXPECT_NE(focusIds[0], 0) << "Tab stays on its buttons";
    EXPECT_EQ(platform::testing::ActiveModal(), HWND());
}

// The rules a right click shows, by I on the focused pile; Escape or Enter closes them.
TEST_F(DialogKeysTest, TheFocusedPilesRulesShowByIAndCloseByEscapeOrEnter) {
    for (UINT closing : {VK_ESCAPE, VK_RETURN}) {
        caption.clear();
        InNextModal({closing});
        Keys().Press(VK_HOME);
        Keys().Press('I');
        EXPECT_NE(caption.find("Pile"), std::string::npos) << closing;
        EXPECT_EQ(platform::testing::ActiveModal(), HWND()) << closing;
    }
}

// The announcements have one button: Enter and Escape both answer it.
TEST_F(DialogKeysTest, AMessageBoxWithOneButtonClosesByEnterOrEscape) {
    for (UINT closing : {VK_RETURN, VK_ESCAPE}) {
        caption.clear();
        InNextModal({closing});
        MessageBox(Frame(), "Game over!", "Blocked!", MB_OK | MB_ICONSTOP);
        EXPECT_EQ(caption, "Blocked!");
        EXPECT_EQ(platform::testing::ActiveModal(), HWND()) << closing;
    }
}

} // namespace
