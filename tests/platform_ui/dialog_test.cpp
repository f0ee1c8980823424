/*
 * Runs modal dialogs from text templates on a headless desktop and checks what the player and the
 * dialog procedure would see. DialogBoxParam does not return until the dialog ends, so a test
 * first hands its actions to OnNextModal, then calls Run, and looks at the results afterwards.
 * Inside, the actions press keys or buttons; these reach ChoiceProcedure as WM_COMMAND, which
 * notes the id in the shared record and ends the dialog with it. That id then comes back as the
 * result of Run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui_fixture.h"
#include "platform/testing/headless_access.h"
#include "tests/support/case_name.h"

namespace {

using namespace platform::testing;
using ui_test::RegisterTemplate;

// Positions and sizes are in dialog units, not pixels. The radio buttons form two groups, 201 to
// 203 and 301 to 302; the first of each group carries the extra style, and so does button 401,
// which follows the second group. An ampersand marks the letter that works with Alt.
constexpr const char* kChoice = R"(dialog "CHOICE"
position 20 30
size 160 90
style 0x80C800C0
caption "Choose"
font 9 "Arial"
control 1   DEFPUSHBUTTON "OK"        100 70 50 14
control 2   PUSHBUTTON    "Cancel"     45 70 50 14
control 201 AUTORADIO     "&Standard"  10 10 80 12 0x00020000
control 202 AUTORADIO     "&Deal Singles" 10 24 80 12
control 203 AUTORADIO     "&Third"     10 38 80 12
control 301 AUTORADIO     "&Upper"     95 10 50 12 0x00020000
control 302 AUTORADIO     "&Lower"     95 24 50 12
control 401 PUSHBUTTON    "&Home"      10 54 50 12 0x00020000
control 77  LTEXT         "Name"       65 54 40 8
)";

// What the dialog procedure saw, and what it should do with OK and Cancel.
struct Record {
    // Ids in order of arrival, including a Cancel that was then refused.
    std::vector<int> commands;
    LPARAM initParam = 0;
    bool refuseCancel = false;
};
// The dialog procedure is a plain function and cannot reach the fixture, so it finds the current
// test's record here. SetUp must point it at the new fixture before a dialog runs, because the
// record of the test before is gone.
Record* g_record = nullptr;

INT_PTR ChoiceProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        g_record->initParam = lParam;
        // Each group starts with one choice, 201 and 302; the radio test later expects 302 to be
        // untouched.
        CheckRadioButton(dialog, 201, 203, 201);
        CheckRadioButton(dialog, 301, 302, 302);
        return TRUE;
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        g_record->commands.push_back(id);
        // Returning before EndDialog is what keeps the dialog open; the command is noted above
        // either way.
        if (id == IDCANCEL && g_record->refuseCancel) return TRUE;
        // The id given to EndDialog becomes the return value of DialogBoxParam. Other ids, such as
        // those of the radio buttons, are only noted.
        if (id == IDOK || id == IDCANCEL || id == 401) EndDialog(dialog, id);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

class DialogTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        RegisterTemplate("CHOICE", kChoice);
        g_record = &record;
    }
    INT_PTR Run(const char* name = "CHOICE", LPARAM param = 0) {
        return DialogBoxParam(HINSTANCE(), name, owner, ChoiceProcedure, param);
    }
    Record record;
};

TEST_F(DialogTest, MissingOrDamagedTemplateAnswersMinusOneWithoutRunning) {
    // The size statement lacks its height, so this template is registered but cannot be parsed.
    RegisterTemplate("BROKEN", "dialog \"BROKEN\"\nsize 10\n");
    EXPECT_EQ(Run("NO_SUCH"), -1);
    EXPECT_EQ(Run("BROKEN"), -1);
    EXPECT_EQ(record.initParam, 0) << "no dialog procedure call";
    EXPECT_TRUE(UnansweredModals().empty()) << "no dialog opened";
    // The one window left is the owner.
    EXPECT_EQ(TopLevelWindows().size(), 1u);
}

// A captioned dialog whose template does not ask for the modal frame (as the pile
// information box's does not) is still a modal dialog to the desktop.
TEST_F(DialogTest, EveryCaptionedDialogIsAModalDialogToTheDesktop) {
    // The two styles differ only in the bit 0x80, the modal frame: 0xC0 has it and 0x40 does not.
    const struct {
        const char* style;
        bool modalFrame;
    } cases[] = {{"0x80C800C0", true}, {"0x80C80040", false}};
    for (const auto& c : cases) {
        RegisterTemplate("STYLED", std::string("dialog \"STYLED\"\nposition 20 30\nsize 120 60\n") +
                                       "style " + c.style + "\ncaption \"Styled\"\nfont 9 \"Arial\"\n" +
                                       "control 1 DEFPUSHBUTTON \"OK\" 60 40 50 14\n");
        platform::NativeWindowRequest seen;
        OnNextModal([&](HWND dialog) {
            for (platform::NativeWindowId id = 1; id < 64; ++id) {
                // The request is copied while the dialog is open, since the checks run after it
                // has closed. It is found by its title among the low window ids.
                const auto* state = platform::testing::Headless().Find(id);
                if (state && state->request.title == "Styled") seen = state->request;
            }
            PressButton(dialog, "OK");
        });
        EXPECT_EQ(Run("STYLED"), IDOK) << c.style;
        EXPECT_EQ(seen.kind, platform::NativeWindowKind::Dialog) << c.style;
        EXPECT_TRUE(seen.modal) << c.style << (c.modalFrame ? "" : " (no modal frame asked)");
        EXPECT_NE(seen.owner, 0u) << c.style;
    }
}

TEST_F(DialogTest, TemplateNameIsMatchedWithoutRegardToCase) {
    OnNextModal([](HWND dialog) { PressButton(dialog, "OK"); });
    // The 42 travels through DialogBoxParam to the procedure as the lParam of WM_INITDIALOG.
    EXPECT_EQ(Run("cHoIcE", 42), IDOK);
    EXPECT_EQ(record.initParam, 42);
    EXPECT_TRUE(UnansweredModals().empty());
}

struct KeyCase {
    const char* name;
    UINT key;
    bool shiftTab;
    // The same number is checked twice, as the one command the procedure saw and as the result of
    // the dialog.
    INT_PTR expected;
};

class DialogKeys : public DialogTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DialogKeys, EnterPressesTheDefaultButtonAndEscapeCancels) {
    OnNextModal([](HWND) { PressKey(GetParam().key); });
    EXPECT_EQ(Run(), GetParam().expected);
    ASSERT_EQ(record.commands.size(), 1u);
    EXPECT_EQ(record.commands[0], GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, DialogKeys,
                         ::testing::Values(KeyCase{"Enter", VK_RETURN, false, IDOK},
                                           KeyCase{"Escape", VK_ESCAPE, false, IDCANCEL}),
                         CaseName<KeyCase>);

TEST_F(DialogTest, EnterPressesTheFocusedPushButtonInstead) {
    OnNextModal([](HWND dialog) {
        // Control 2 is Cancel. With the focus on it, Enter presses it although OK is the default
        // button.
        SetFocus(GetDlgItem(dialog, 2));
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(DialogTest, WithoutADefaultButtonEnterMeansOk) {
    // This template has no button at all, so the IDOK command comes from the dialog's key handling
    // and not from a control.
    RegisterTemplate("PLAIN", "dialog \"PLAIN\"\nsize 80 40\ncontrol 5 LTEXT \"x\" 1 1 20 8\n");
    OnNextModal([](HWND) { PressKey(VK_RETURN); });
    EXPECT_EQ(Run("PLAIN"), IDOK);
}

TEST_F(DialogTest, AProcedureThatRefusesCancelKeepsTheDialogOpen) {
    record.refuseCancel = true;
    OnNextModal([](HWND dialog) {
        PressKey(VK_ESCAPE);
        RequestClose(dialog); // the close box means Cancel as well
        ui_test::ClickCentre(GetDlgItem(dialog, IDOK));
    });
    EXPECT_EQ(Run(), IDOK);
    // Escape and the close box each sent a Cancel that was refused, and only the click on OK ended
    // the dialog.
    EXPECT_EQ(record.commands, (std::vector<int>{IDCANCEL, IDCANCEL, IDOK}));
    EXPECT_TRUE(UnansweredModals().empty());
}

TEST_F(DialogTest, TheCloseBoxCancels) {
    OnNextModal([](HWND dialog) { RequestClose(dialog); });
    EXPECT_EQ(Run(), IDCANCEL);
}

// Some window managers give a dialog a minimise button anyway, and iconify its owner with it.
TEST_F(DialogTest, NeitherAModalWindowNorItsOwnerStaysMinimisedByTheDesktop) {
    struct Seen {
        // The starting values are the failing ones, so a callback that never ran cannot pass the
        // checks.
        bool modalIconic = true, ownerIconic = true, modalOnScreen = false, ownerOnScreen = false;
    };
    const auto minimiseBoth = [&](HWND modal) {
        Seen seen;
        DesktopMinimize(owner);
        DesktopMinimize(modal);
        // Both minimise requests have to be worked through before the state is read.
        RunUntilIdle();
        seen.modalIconic = IsIconic(modal) != FALSE;
        seen.ownerIconic = IsIconic(owner) != FALSE;
        // What the player sees near each window's bottom-left corner: its own pixels, not
        // the desktop behind.
        const auto onScreen = [](HWND window) {
            RECT r{};
            GetWindowRect(window, &r);
            // One spot is read twice, in screen coordinates and in window coordinates. In a window
            // 100 pixels high both mean row 96, since r.bottom lies one past the last row. If the
            // window were hidden, the screen would show something else there.
            return ScreenPixel(r.left + 4, r.bottom - 4) ==
                   WindowPixel(window, 4, r.bottom - r.top - 4);
        };
        seen.modalOnScreen = onScreen(modal);
        seen.ownerOnScreen = onScreen(owner);
        return seen;
    };
    Seen dialog, box;
    OnNextModal([&](HWND modal) {
        dialog = minimiseBoth(modal);
        PressButton(modal, "OK");
    });
    EXPECT_EQ(Run(), IDOK);
    OnNextModal([&](HWND modal) {
        box = minimiseBoth(modal);
        PressButton(modal, "OK");
    });
    // A message box is modal too and goes through the same OnNextModal hook, so it has to pass the
    // same checks as a template dialog.
    EXPECT_EQ(MessageBox(owner, "You won this game!", "Golf", MB_OK), IDOK);
    for (const Seen& seen : {dialog, box}) {
        EXPECT_FALSE(seen.modalIconic);
        EXPECT_FALSE(seen.ownerIconic);
        EXPECT_TRUE(seen.modalOnScreen);
        EXPECT_TRUE(seen.ownerOnScreen);
    }
    // With no dialog over it the owner minimises as ever.
    DesktopMinimize(owner);
    RunUntilIdle();
    EXPECT_TRUE(IsIconic(owner));
}

// A caption-less pop-up with a modal frame (as the About box) is framed by us; a captioned
// dialog's frame is the desktop's.
TEST_F(DialogTest, ACaptionlessModalFrameIsDrawnAroundTheTemplatesClientArea) {
    // Size and font are those of CHOICE, which makes the two client areas comparable; the style
    // differs by leaving out the caption bits.
    RegisterTemplate("FRAMED", R"(dialog "FRAMED"
position 20 30
size 160 90
style 0x800000C0
caption ""
font 9 "Arial"
control 1   PUSHBUTTON    "Close"     100 5 50 14
)");
    struct Seen {
        RECT outer{}, client{};
        POINT clientOrigin{};
        COLORREF corner = 0, highlight = 0, shadowCorner = 0, faceRing = 0;
    };
    const auto look = [&](const char* name) {
        Seen seen;
        OnNextModal([&](HWND dialog) {
            GetWindowRect(dialog, &seen.outer);
            GetClientRect(dialog, &seen.client);
            ClientToScreen(dialog, &seen.clientOrigin);
            const int w = seen.outer.right - seen.outer.left;
            const int h = seen.outer.bottom - seen.outer.top;
            // The samples step inwards through the frame: (0, 0) lies on the outermost ring, (1,
            // 1) on the second and column 2 on the third. The last pixel is at w - 1, h - 1,
            // because the right and bottom of a rectangle lie one past the end.
            seen.corner = WindowPixel(dialog, 0, 0);
            seen.highlight = WindowPixel(dialog, 1, 1);
            seen.shadowCorner = WindowPixel(dialog, w - 1, h - 1);
            seen.faceRing = WindowPixel(dialog, 2, h / 2);
            // Pressed by id and not by text, since control 1 is labelled "Close" in one template
            // and "OK" in the other.
            PressButton(dialog, IDOK);
        });
        Run(name);
        return seen;
    };
    const Seen framed = look("FRAMED");
    const Seen captioned = look("CHOICE");
    // Dialog units of 9-point Arial: the client area is what the template asks for.
    EXPECT_EQ(framed.client.right, captioned.client.right);
    EXPECT_EQ(framed.client.bottom, captioned.client.bottom);
    // Three rings on each side make 2 * 3 = 6 pixels more than the client area, and the client
    // origin moves in by 3.
    EXPECT_EQ(framed.outer.right - framed.outer.left, framed.client.right + 6);
    EXPECT_EQ(framed.outer.bottom - framed.outer.top, framed.client.bottom + 6);
    EXPECT_EQ(framed.clientOrigin.x, framed.outer.left + 3);
    EXPECT_EQ(framed.clientOrigin.y, framed.outer.top + 3);
    EXPECT_EQ(framed.corner, GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(framed.highlight, GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(framed.shadowCorner, GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(framed.faceRing, GetSysColor(COLOR_BTNFACE));
    // The window rectangle of a captioned dialog has no frame in it, so it matches the client area
    // exactly.
    EXPECT_EQ(captioned.outer.right - captioned.outer.left, captioned.client.right);
    EXPECT_EQ(captioned.clientOrigin.x, captioned.outer.left);
}

TEST_F(DialogTest, RunsModallyOverADisabledOwnerAtItsTemplatePosition) {
    bool ownerEnabledInside = true;
    RECT dialogRect{}, okRect{};
    POINT ownerClient{0, 0};
    ClientToScreen(owner, &ownerClient);
    // Two points packed into one rectangle: left and top hold 20, 30 and right and bottom hold
    // 100, 70. MapDialogRect scales left and right by the horizontal unit and top and bottom by
    // the vertical one, so one call turns both points into pixels.
    RECT units{20, 30, 100, 70}; // the dialog's position and the OK button's
    OnNextModal([&](HWND dialog) {
        // This has to be read while the dialog runs, because the owner is enabled again by the
        // time Run returns.
        ownerEnabledInside = IsWindowEnabled(owner) != FALSE;
        EXPECT_EQ(ActiveModal(), dialog);
        EXPECT_EQ(WindowText(dialog), "Choose");
        SetWindowText(dialog, "Variations of Standard");
        EXPECT_EQ(WindowText(dialog), "Variations of Standard");
        GetWindowRect(dialog, &dialogRect);
        GetWindowRect(GetDlgItem(dialog, IDOK), &okRect);
        MapDialogRect(dialog, &units);
        PressButton(dialog, "OK");
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_FALSE(ownerEnabledInside);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(ActiveModal(), HWND());
    // The template position counts from the owner's client area, not from its outer corner or the
    // screen.
    EXPECT_EQ(dialogRect.left, ownerClient.x + units.left);
    EXPECT_EQ(dialogRect.top, ownerClient.y + units.top);
    // The OK button sits at its template place in the dialog's client area.
    EXPECT_EQ(okRect.left - dialogRect.left, units.right);
    EXPECT_EQ(okRect.top - dialogRect.top, units.bottom);
}

TEST_F(DialogTest, ARadioGroupKeepsOneSelection) {
    std::vector<UINT> afterClick, afterArrow;
    UINT otherGroup = 0;
    OnNextModal([&](HWND dialog) {
        ui_test::ClickCentre(GetDlgItem(dialog, 202));
        RunUntilIdle();
        for (int id = 201; id <= 203; ++id) afterClick.push_back(IsDlgButtonChecked(dialog, id));
        // The arrow key both moves the focus and selects: 203 becomes checked and 202 is cleared.
        PressKey(VK_DOWN); // the focus is on 202 after the click
        RunUntilIdle();
        for (int id = 201; id <= 203; ++id) afterArrow.push_back(IsDlgButtonChecked(dialog, id));
        otherGroup = IsDlgButtonChecked(dialog, 302);
        PressButton(dialog, IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(afterClick, (std::vector<UINT>{0, 1, 0}));
    EXPECT_EQ(afterArrow, (std::vector<UINT>{0, 0, 1}));
    EXPECT_EQ(otherGroup, 1u) << "the second group keeps its own selection";
}

TEST_F(DialogTest, TabMovesTheFocusAndAltMnemonicPressesItsControl) {
    std::vector<int> focusIds;
    OnNextModal([&](HWND dialog) {
        focusIds.push_back(GetDlgCtrlID(GetFocus())); // the default button first
        PressKey(VK_TAB);
        RunUntilIdle();
        focusIds.push_back(GetDlgCtrlID(GetFocus()));
        // With the third argument set Tab runs backwards, from Cancel to OK.
        PressKey(VK_TAB, false, true);
        RunUntilIdle();
        focusIds.push_back(GetDlgCtrlID(GetFocus()));
        PressKey('D', true); // Alt+D: the "&Deal Singles" radio button
        RunUntilIdle();
        EXPECT_EQ(IsDlgButtonChecked(dialog, 202), BST_CHECKED);
        PressKey('H', true); // Alt+H: the "&Home" push button, which ends the dialog
    });
    EXPECT_EQ(Run(), 401);
    EXPECT_EQ(focusIds, (std::vector<int>{IDOK, IDCANCEL, IDOK}));
}

TEST_F(DialogTest, DialogItemCallsReachTheControls) {
    OnNextModal([](HWND dialog) {
        EXPECT_TRUE(SetDlgItemText(dialog, 77, "Currently has 3 Cards."));
        char buffer[64];
        // The count leaves out the terminator: the text has 22 characters and takes 23 bytes of
        // the buffer.
        EXPECT_EQ(GetDlgItemText(dialog, 77, buffer, sizeof buffer), 22u);
        EXPECT_STREQ(buffer, "Currently has 3 Cards.");
        // The value travels as an unsigned number; the last argument, TRUE, makes both calls treat
        // it as signed, so -12 comes back as -12.
        EXPECT_TRUE(SetDlgItemInt(dialog, 77, static_cast<UINT>(-12), TRUE));
        BOOL ok = FALSE;
        EXPECT_EQ(static_cast<int>(GetDlgItemInt(dialog, 77, &ok, TRUE)), -12);
        EXPECT_TRUE(ok);
        EXPECT_FALSE(SetDlgItemText(dialog, 999, "none"));
        EXPECT_TRUE(CheckDlgButton(dialog, 203, BST_CHECKED));
        EXPECT_EQ(IsDlgButtonChecked(dialog, 203), BST_CHECKED);
        const std::vector<std::string> texts = ChildTexts(dialog);
        ASSERT_GE(texts.size(), 3u);
        // Texts come in template order and keep their ampersand: 0 is OK, 1 is Cancel, 2 is the
        // first radio button. The search by text below works without the ampersand.
        EXPECT_EQ(texts[0], "OK");
        EXPECT_EQ(texts[2], "&Standard");
        EXPECT_EQ(FindChildByText(dialog, "Deal Singles"), GetDlgItem(dialog, 202));
        // The result need not be a control id, and the dialog can be ended from outside its
        // procedure.
        EndDialog(dialog, 7);
    });
    EXPECT_EQ(Run(), 7);
}

TEST_F(DialogTest, AQuitMessageEndsTheDialogAndIsPostedAgain) {
    OnNextModal([](HWND) { PostQuitMessage(3); });
    // The dialog's own loop takes the WM_QUIT and closes as if cancelled. It has to post the
    // message again, with exit code 3 intact, or the program's main loop would never learn that it
    // should stop.
    EXPECT_EQ(Run(), IDCANCEL);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3u);
}

} // namespace

namespace {

TEST_F(DialogTest, ScreenshotOfRadioButtonsAndPushButtons) {
    OnNextModal([](HWND dialog) {
        // The picture is taken before OK is pressed, while the window still exists. Only the
        // saving is checked, not what the picture shows.
        EXPECT_TRUE(SaveWindowPng(dialog, ArtefactPath("ui/choice_dialog.png")));
        PressButton(dialog, IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
}

} // namespace
