// The framework with the program's own resources: the menu texts from the real string table
// and the real table-top dialog template.
#include <array>

#include "framework/cmndlgs.h"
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

} // namespace
