// The framework with the program's own resources: the menu texts from the real string table
// and the real table-top dialog template.
#include <array>
#include <vector>

#include "framework/tabletop_dialog.h"
#include "framework_test_support.h"
#include "platform/testing.h"
#include "resources/pellix_resources.h"

namespace {

class ProgramResourcesTest : public FrameworkTest {
  protected:
    void InstallResources() override { RegisterPellixResources(); }
};

TEST_F(ProgramResourcesTest, TheAboutItemNamesTheProgram) {
    auto app = MakeApplication<TestApp>();
    char text[128] = {};
    GetMenuString(app->Frame().HelpMenu, CM_ABOUT, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "&About Pellix Solitaire...");
    GetMenuString(app->Frame().MenuBar, 0, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&Game");
}

TEST_F(ProgramResourcesTest, TheTableTopDialogOpensAtTheDefaultTableColour) {
    TblTopDlg dialog(HWND(), RGB(63, 127, 63));
    std::array<int, 3> shown{};
    std::string caption;
    platform::testing::OnNextModal([&](HWND window) {
        caption = platform::testing::WindowText(window);
        shown = {GetScrollPos(GetDlgItem(window, TableTopRedBar), SB_CTL),
                 GetScrollPos(GetDlgItem(window, TableTopGreenBar), SB_CTL),
                 GetScrollPos(GetDlgItem(window, TableTopBlueBar), SB_CTL)};
        platform::testing::PressKey(VK_RETURN);
    });
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_EQ(caption, "Table Top Options");
    EXPECT_EQ(shown, (std::array<int, 3>{63, 127, 63}));
    EXPECT_EQ(ChosenColor, PALETTERGB(63, 127, 63));
}

// The bars are tab stops after the two buttons; a focused bar moves by the keys as by its
// arrows and track, and the dialog lets Home and End request nothing it acts on.
TEST_F(ProgramResourcesTest, TheKeyboardReachesAndMovesTheTableTopBars) {
    TblTopDlg dialog(HWND(), RGB(63, 127, 63));
    std::vector<int> red;
    HWND focusedFirst{}, focusedNext{}, redBar{}, greenBar{};
    platform::testing::OnNextModal([&](HWND window) {
        redBar = GetDlgItem(window, TableTopRedBar);
        greenBar = GetDlgItem(window, TableTopGreenBar);
        platform::testing::PressKey(VK_TAB); // OK to Cancel
        platform::testing::PressKey(VK_TAB); // to the red bar
        platform::testing::RunUntilIdle();
        focusedFirst = GetFocus();
        for (UINT key : {VK_RIGHT, VK_NEXT, VK_LEFT, VK_UP, VK_PRIOR, VK_DOWN, VK_HOME, VK_END}) {
            platform::testing::PressKey(key);
            platform::testing::RunUntilIdle();
            red.push_back(GetScrollPos(redBar, SB_CTL));
        }
        platform::testing::PressKey(VK_TAB);
        platform::testing::RunUntilIdle();
        focusedNext = GetFocus();
        platform::testing::PressKey(VK_RETURN);
    });
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_EQ(focusedFirst, redBar);
    EXPECT_EQ(focusedNext, greenBar);
    EXPECT_EQ(red, (std::vector<int>{64, 74, 73, 72, 62, 63, 63, 63}));
    EXPECT_EQ(ChosenColor, PALETTERGB(63, 127, 63));
}

} // namespace
