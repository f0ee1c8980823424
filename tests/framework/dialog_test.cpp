// Modal dialogs: how they end, how CanClose vetoes, and what reaches the object.
#include <vector>

#include "framework/dialog_object.h"
#include "framework_test_support.h"
#include "platform/testing.h"
#include "test_resources.h"

namespace {

using platform::testing::OnNextModal;
using platform::testing::PressButton;
using platform::testing::PressKey;
using platform::testing::RunUntilIdle;

class TestDialog : public ODialog {
  public:
    TestDialog() : ODialog(HWND(), TestDialogTemplate) {}
    // The id is recorded before the answer is given, so vetoed requests show up in the list too.
    // IDOK is accepted whatever allowCancel says; other ids depend on it.
    bool CanClose(std::int32_t id) override {
        asked.push_back(id);
        return id == IDOK || allowCancel;
    }
    bool OnInitDialog() override {
        ++initialisations;
        // The handle and the control are captured before the base handler runs, which shows that
        // both can be reached on entry to this hook.
        handleAtInit = Handle;
        otherButtonAtInit = Item(TestDialogOtherButton);
        return ODialog::OnInitDialog();
    }
    LRESULT OnCommand(std::uint16_t id) override {
        commands.push_back(id);
        return 1;
    }
    bool allowCancel = true;
    std::vector<std::int32_t> asked;
    std::vector<std::uint16_t> commands;
    int initialisations = 0;
    HWND handleAtInit;
    HWND otherButtonAtInit;
};

class DialogTest : public FrameworkTest {};

TEST_F(DialogTest, EnterAndEscapeEndTheDialogAsOkAndCancel) {
    struct Case {
        UINT key;
        std::int32_t result;
    };
    for (const Case& c : {Case{VK_RETURN, IDOK}, Case{VK_ESCAPE, IDCANCEL}}) {
        TestDialog dialog;
        // The callback has to be queued before Execute, because Execute returns only once the
        // dialog has ended and the callback is what ends it.
        OnNextModal([&](HWND) { PressKey(c.key); });
        EXPECT_EQ(dialog.Execute(), c.result) << "key " << c.key;
        EXPECT_EQ(dialog.asked, std::vector<std::int32_t>{c.result});
        EXPECT_TRUE(dialog.commands.empty());
    }
}

TEST_F(DialogTest, InitialisationBindsTheWindowBeforeItRuns) {
    TestDialog dialog;
    // The constructor alone makes the object current; Execute has not run yet.
    EXPECT_EQ(CurrentDialog, &dialog);
    HWND modal;
    OnNextModal([&](HWND window) {
        modal = window;
        PressButton(window, IDOK);
    });
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_EQ(dialog.initialisations, 1);
    EXPECT_EQ(dialog.handleAtInit, modal);
    EXPECT_TRUE(dialog.otherButtonAtInit);
}

TEST_F(DialogTest, AVetoedCancelKeepsTheDialogOpenAndReachesOnCommand) {
    TestDialog dialog;
    dialog.allowCancel = false;
    bool stillOpen = false;
    OnNextModal([&](HWND window) {
        // Escape and the Cancel button each ask CanClose with IDCANCEL. Both are refused and
        // passed on to OnCommand, which gives two entries in each list before OK adds a third to
        // the asked list.
        PressKey(VK_ESCAPE);
        PressButton(window, "Cancel");
        RunUntilIdle();
        stillOpen = IsWindow(window) && platform::testing::ActiveModal() == window;
        PressButton(window, "OK");
    });
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(dialog.asked, (std::vector<std::int32_t>{IDCANCEL, IDCANCEL, IDOK}));
    EXPECT_EQ(dialog.commands, (std::vector<std::uint16_t>{IDCANCEL, IDCANCEL}));
}

TEST_F(DialogTest, OtherButtonsReachOnCommandAndLeaveTheDialogOpen) {
    TestDialog dialog;
    OnNextModal([&](HWND window) {
        PressButton(window, "Other");
        RunUntilIdle();
        PressButton(window, IDCANCEL);
    });
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    EXPECT_EQ(dialog.commands, std::vector<std::uint16_t>{TestDialogOtherButton});
}

TEST_F(DialogTest, AnOkCommandWithANotificationCodeIsNotAClose) {
    TestDialog dialog;
    OnNextModal([&](HWND window) {
        // The high word of the first parameter carries the notification code, here 5. With a
        // nonzero code the IDOK command reaches neither CanClose nor OnCommand, so the later
        // cancel is the one entry in the asked list.
        SendMessage(window, WM_COMMAND, MAKEWPARAM(IDOK, 5), 0);
        PressButton(window, IDCANCEL);
    });
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    EXPECT_EQ(dialog.asked, std::vector<std::int32_t>{IDCANCEL});
    EXPECT_TRUE(dialog.commands.empty());
}

TEST_F(DialogTest, AMissingTemplateAnswersMinusOneWithoutRunningTheDialog) {
    class Missing : public TestDialog {
      public:
        // The base constructor has already set a valid template name, so it is replaced here,
        // before Execute looks it up.
        Missing() { Template = "NO_SUCH_TEMPLATE"; }
    } dialog;
    EXPECT_EQ(dialog.Execute(), -1);
    EXPECT_EQ(dialog.initialisations, 0);
    EXPECT_TRUE(platform::testing::UnansweredModals().empty());
}

TEST_F(DialogTest, ADisposedDialogIsNoLongerServed) {
    { TestDialog gone; }
    // The closing brace above destroyed the dialog, which reset CurrentDialog. The dialog
    // procedure must then answer 0 for a command instead of reaching for an object.
    EXPECT_EQ(CurrentDialog, nullptr);
    EXPECT_EQ(ODialogProc(HWND(), WM_COMMAND, IDOK, 0), 0);
}

} // namespace
