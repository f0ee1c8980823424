// The common application and frame: first start, settings, menus, the Options commands, the
// About dialog and the pile information dialog.
#include <gtest/gtest.h>

#include "framework/tabletop_dialog.h"
#include "platform/testing.h"
#include "table_test_support.h"

namespace {

std::string MenuText(HMENU menu, int position) {
    char text[80] = {};
    // The buffer starts zeroed, so a position that yields no text reads as an empty string.
    GetMenuString(menu, UINT(position), text, sizeof text, MF_BYPOSITION);
    return text;
}

bool SoundChecked(HWND frame) {
    return (GetMenuState(GetMenu(frame), CM_SOUND_EFFECTS, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

std::string DialogItemText(HWND dialog, int id) {
    char text[256] = {};
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

class CommonAppTest : public TableTest {};

TEST_F(CommonAppTest, FirstStartWithAnEmptyStore) {
    StartApp();
    const HWND frame = app->Frame()->Handle;
    EXPECT_TRUE(SoundEffectsOn);
    EXPECT_TRUE(SoundChecked(frame));
    // With nothing stored, these are the defaults that the later colour tests also start from.
    EXPECT_EQ(TableColor, RGB(63, 127, 63));
    RECT outer;
    GetWindowRect(frame, &outer);
    EXPECT_EQ(outer.right - outer.left, 800);
    EXPECT_EQ(outer.bottom - outer.top, 600);
    // The frame is centred on the 1024 by 768 screen: 225 / 2 gives 112 from the left, and 169 / 2
    // gives 84 from the top.
    EXPECT_EQ(outer.left, (1024 + 1 - 800) / 2);
    EXPECT_EQ(outer.top, (768 + 1 - 600) / 2);
    EXPECT_FALSE(IsZoomed(frame));
    // The painted pixel is checked as well as the variable, so a colour that is loaded but not
    // drawn fails here.
    EXPECT_EQ(ViewPixel(400, 300), RGB(63, 127, 63));
    EXPECT_STREQ(app->Title(), "Pellix Solitaire");
    EXPECT_EQ(app->Name, "Pellix Solitaire");
}

// Damaged or foreign placements: off every screen, wider than a 16-bit number, below the
// frame's minimum. The window opens on the screen; the store keeps what it held.
TEST_F(CommonAppTest, AStoredPlacementIsBroughtOntoTheScreenAndLeftStoredAsItWas) {
    const struct {
        std::int32_t x, y, w, h;
    } stored[] = {{5000, 5000, 900, 700}, {10, 20, 40000, 700}, {30, 40, 300, 200}};
    for (const auto& p : stored) {
        StoreInteger(FrameSection, "X", p.x);
        StoreInteger(FrameSection, "Y", p.y);
        StoreInteger(FrameSection, "W", p.w);
        StoreInteger(FrameSection, "H", p.h);
        StartApp();
        RECT outer{};
        GetWindowRect(app->Frame()->Handle, &outer);
        // Together the checks pin the window down: at least 800 by 600 inside 1024 by 768 leaves
        // the left edge between 0 and 224 and the top between 0 and 168.
        EXPECT_GE(outer.left, 0) << p.x;
        EXPECT_GE(outer.top, 0) << p.x;
        EXPECT_LE(outer.right, 1024) << p.x;
        EXPECT_LE(outer.bottom, 768) << p.x;
        EXPECT_GE(outer.right - outer.left, 800) << p.x;
        EXPECT_GE(outer.bottom - outer.top, 600) << p.x;
        // These are read while the application is still running, so they show that starting up
        // does not write the corrected placement back.
        EXPECT_EQ(StoredInteger(FrameSection, "X"), p.x);
        EXPECT_EQ(StoredInteger(FrameSection, "W"), p.w);
        EXPECT_EQ(StoredInteger(FrameSection, "H"), p.h);
        // The application goes before the next round stores its placement, so each placement is
        // met by a fresh start.
        app.reset();
    }
}

class SmallScreenTest : public TableTest {
protected:
    // Googletest constructs the fixture before it calls SetUp or the test body, so both see the
    // smaller screen in place of the size the base class chose.
    SmallScreenTest() {
        screenWidth = 800;
        screenHeight = 600;
    }
};

TEST_F(SmallScreenTest, StartsMaximisedOnAScreen800PixelsWide) {
    StartApp();
    EXPECT_TRUE(IsZoomed(app->Frame()->Handle));
}

TEST_F(CommonAppTest, MenusReadAsTheProgramNamesThem) {
    StartApp();
    TCmnFrm* frame = app->Frame();
    const HMENU bar = GetMenu(frame->Handle);
    EXPECT_EQ(MenuText(bar, 0), "&Game");
    EXPECT_EQ(MenuText(bar, 1), "&Options");
    EXPECT_EQ(MenuText(bar, 2), "&Help");
    // The count is asserted because the checks below read positions 0 to 3, and a menu of another
    // length would make their failures misleading.
    ASSERT_EQ(GetMenuItemCount(frame->GameMenu), 4);
    EXPECT_EQ(MenuText(frame->GameMenu, 0), "&New");
    EXPECT_EQ(MenuText(frame->GameMenu, 1), "Redeal");
    EXPECT_EQ(GetMenuItemID(frame->GameMenu, 1), CM_REDEAL);
    EXPECT_NE(GetMenuState(frame->GameMenu, 2, MF_BYPOSITION) & MF_SEPARATOR, 0u);
    EXPECT_EQ(MenuText(frame->GameMenu, 3), "Quit");
    EXPECT_EQ(GetMenuItemID(frame->GameMenu, 3), CM_EXIT);
    EXPECT_EQ(MenuText(frame->OptionsMenu, 0), "&Sound effects");
    EXPECT_EQ(MenuText(frame->OptionsMenu, 1), "&Table top...");
}

TEST_F(CommonAppTest, TheFrameCannotBeMadeSmallerThan800By600) {
    StartApp();
    MINMAXINFO limits{};
    // The limits start at zero, so the sizes checked below must come from the answer to this
    // message.
    SendMessage(app->Frame()->Handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    EXPECT_EQ(limits.ptMinTrackSize.x, 800);
    EXPECT_EQ(limits.ptMinTrackSize.y, 600);
}

TEST_F(CommonAppTest, StoredColourComponentsAreTakenAsTheirLowByte) {
    // Only the low 8 bits of a stored number count: 300 is 256 + 44 and gives 44, -1 has all its
    // bits set and gives 255, and -256 has a low byte of 0.
    struct Case {
        std::int32_t stored;
        BYTE component;
    } cases[] = {{-1, 255}, {300, 44}, {-256, 0}, {200, 200}};
    for (const Case& c : cases) {
        StoreInteger(TabletopSection, ColorRSetting, c.stored);
        StartApp();
        EXPECT_EQ(GetRValue(TableColor), c.component) << c.stored;
        // Only red is stored, so green stays at its default of 127 whatever red holds.
        EXPECT_EQ(GetGValue(TableColor), 127);
        EXPECT_EQ(GetRValue(ViewPixel(400, 300)), c.component);
        app.reset();
        InitCardImages();
    }
}

TEST_F(CommonAppTest, TheSoundSwitchIsKeptAcrossStarts) {
    StartApp();
    const HWND frame = app->Frame()->Handle;
    SendMessage(frame, WM_COMMAND, CM_SOUND_EFFECTS, 0);
    EXPECT_FALSE(SoundEffectsOn);
    EXPECT_FALSE(SoundChecked(frame));
    // The setting is already stored as 0 before the application closes, so the switch does not
    // depend on an orderly exit to be kept.
    EXPECT_EQ(StoredInteger("", SoundSetting), 0);
    app.reset();
    InitCardImages();
    StartApp();
    EXPECT_FALSE(SoundEffectsOn);
    EXPECT_FALSE(SoundChecked(app->Frame()->Handle));
}

TEST_F(CommonAppTest, ConfirmingTheTableTopDialogStoresAndRepaints) {
    StartApp();
    // The handler is set up before the command is sent, because the dialog is modal: SendMessage
    // returns only after the handler has closed it.
    platform::testing::OnNextModal([](HWND dialog) {
        // One page to the right on the red bar; the sample shows it; then OK.
        SendMessage(dialog, WM_HSCROLL, MAKEWPARAM(3, 0),
                    HandleToLParam(GetDlgItem(dialog, TableTopRedBar)));
        // Painting is forced here so that the sample is drawn with the moved bar before OK closes
        // the dialog.
        UpdateWindow(dialog);
        platform::testing::PressButton(dialog, IDOK);
    });
    SendMessage(app->Frame()->Handle, WM_COMMAND, CM_TABLE_TOP, 0);
    Settle();
    // The mask drops the top byte of the colour value, so only red, green and blue are compared.
    // One page on the bar adds 10, which takes red from 63 to 73.
    EXPECT_EQ(TableColor & 0xFFFFFF, RGB(73, 127, 63));
    EXPECT_EQ(StoredInteger(TabletopSection, ColorRSetting), 73);
    // Green and blue are stored too, though only the red bar moved.
    EXPECT_EQ(StoredInteger(TabletopSection, ColorGSetting), 127);
    EXPECT_EQ(StoredInteger(TabletopSection, ColorBSetting), 63);
    EXPECT_EQ(ViewPixel(400, 300), RGB(73, 127, 63));
}

TEST_F(CommonAppTest, ConfirmingTheSameColourStillStoresIt) {
    StartApp();
    platform::testing::OnNextModal([](HWND dialog) {
        UpdateWindow(dialog);
        platform::testing::PressButton(dialog, IDOK);
    });
    SendMessage(app->Frame()->Handle, WM_COMMAND, CM_TABLE_TOP, 0);
    Settle();
    EXPECT_EQ(TableColor & 0xFFFFFF, RGB(63, 127, 63));
    // The store held no colour before, and a missing value reads as nullopt, so these checks fail
    // unless OK writes even an unchanged colour.
    EXPECT_EQ(StoredInteger(TabletopSection, ColorRSetting), 63);
    EXPECT_EQ(StoredInteger(TabletopSection, ColorGSetting), 127);
    EXPECT_EQ(StoredInteger(TabletopSection, ColorBSetting), 63);
}

TEST_F(CommonAppTest, CancellingTheTableTopDialogChangesNothing) {
    StartApp();
    platform::testing::OnNextModal([](HWND dialog) {
        // The bar is moved first so that there is a change for Cancel to throw away.
        SendMessage(dialog, WM_HSCROLL, MAKEWPARAM(3, 0),
                    HandleToLParam(GetDlgItem(dialog, TableTopRedBar)));
        platform::testing::PressButton(dialog, IDCANCEL);
    });
    SendMessage(app->Frame()->Handle, WM_COMMAND, CM_TABLE_TOP, 0);
    Settle();
    EXPECT_EQ(TableColor, RGB(63, 127, 63));
    // An absent value is expected here, not 63: cancelling must not even write the default.
    EXPECT_FALSE(StoredInteger(TabletopSection, ColorRSetting).has_value());
}

TEST_F(CommonAppTest, StartUpShowsAboutThenPostsTheStartMessage) {
    StartApp();
    std::string nameLine, versionLine;
    bool stayedOpen = false;
    // The texts are copied out while the dialog is up, since its items can no longer be read once
    // StartUp has returned.
    platform::testing::OnNextModal([&](HWND dialog) {
        nameLine = DialogItemText(dialog, AboutNameText);
        versionLine = DialogItemText(dialog, AboutVersionText);
        platform::testing::PressButton(dialog, AboutHomePageButton);
        // This has to be asked inside the handler: it shows that the home page button leaves the
        // dialog open, so OK is still needed to end it.
        stayedOpen = platform::testing::ActiveModal() == dialog;
        platform::testing::PressButton(dialog, IDOK);
    });
    app->StartUp();
    EXPECT_EQ(nameLine, "Pellix Solitaire for Windows");
    EXPECT_EQ(versionLine, "Version 3.0");
    EXPECT_TRUE(stayedOpen);
    MSG message;
    // The message is posted, not sent, so it still waits in the queue after StartUp returns. The
    // filter runs from WM_STARTUP to WM_STARTUP and passes over other messages.
    EXPECT_TRUE(PeekMessage(&message, app->Frame()->Handle, WM_STARTUP, WM_STARTUP, PM_REMOVE));
    EXPECT_TRUE(platform::testing::UnansweredModals().empty());
}

TEST_F(CommonAppTest, TheHomePageIsASettingWithOurDefault) {
    StartApp();
    EXPECT_EQ(app->HomePageUrl(), DefaultHomePage);
    // The address is stored after the application has started, and the next call must give it, so
    // a value kept from the start would fail.
    StoreText("", HomePageSetting, "https://example.org/pellix");
    EXPECT_EQ(app->HomePageUrl(), "https://example.org/pellix");
}

TEST(VersionTextTest, BuildShowsOnlyWhenAboveZero) {
    // A build of 0 is left out along with its dot, while a minor version of 0 is still shown.
    EXPECT_EQ(VersionText(3, 0, 0), "Version 3.0");
    EXPECT_EQ(VersionText(3, 1, 12), "Version 3.1.12");
}

TEST_F(CommonAppTest, ThePileInformationDialogTellsNameCountAndRules) {
    StartApp();
    // The cases cover the three wordings: empty, singular and plural. The last pile has seven
    // entries, one of them NO_CARD, and the expected count of 7 includes it.
    struct Case {
        std::vector<TCard> cards;
        std::string countLine;
    } cases[] = {
        {{}, "Currently empty!"},
        {{Up(1, 0)}, "Currently has 1 Card."},
        {{Up(1, 0), NO_CARD, Up(2, 0), Up(3, 0), Up(4, 0), Up(5, 0), Up(6, 0)},
         "Currently has 7 Cards."},
    };
    for (const Case& c : cases) {
        auto& pile = AddPile(20, 20, 0, 0, c.cards);
        pile.Name = "Waste";
        pile.SetDescription("The top card is available for play.");
        std::string caption, countLine, rules;
        // Execute runs the dialog until it is closed, so the handler must be waiting beforehand.
        // It reads the texts and then ends the dialog itself, without pressing a button.
        platform::testing::OnNextModal([&](HWND dialog) {
            caption = platform::testing::WindowText(dialog);
            countLine = DialogItemText(dialog, PileHelpCountText);
            rules = DialogItemText(dialog, PileHelpRulesText);
            EndDialog(dialog, IDCANCEL);
        });
        TPileHelpDlg dialog(PileHelpTemplate, &pile);
        dialog.Execute();
        // The caption is the pile's name followed by the word Pile, so the name is set as Waste
        // alone.
        EXPECT_EQ(caption, "Waste Pile");
        EXPECT_EQ(countLine, c.countLine);
        EXPECT_EQ(rules, "The top card is available for play.");
    }
}

} // namespace
