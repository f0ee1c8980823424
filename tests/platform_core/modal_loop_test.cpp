// A modal loop over the one queue, as dialogs and message boxes run it: answered by a test
// handler, or ended as cancelled when nothing can ever answer it; the owner gets no input.
#include "core_test_support.h"
#include "platform/core/modal.h"

namespace core_test {
namespace {

using namespace platform::testing;

// Runs a small modal loop of the kind a dialog uses and checks how it is answered, cancelled and
// closed. RunModal opens the window, disables the owner and pumps messages until ModalProc stores
// an answer here and sets modalEnded. RunModal blocks until then, so a test registers its
// OnNextModal handler beforehand, and that handler posts the command or scripts the clicks that
// end the loop.
int modalResult = 0;
bool modalEnded = false;

// Does not write to the log, so whatever the log holds after a modal run came from windows of the
// recording classes.
LRESULT ModalProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        modalResult = LOWORD(wParam);
        modalEnded = true;
        return 0;
    }
    if (message == WM_LBUTTONDOWN) {
        // IDYES marks an answer by mouse, distinct from the two command answers.
        modalResult = IDYES;
        modalEnded = true;
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// Runs a modal window owned by `owner` until it is answered; gives the answer.
int RunModal(HWND owner, const char* caption) {
    HWND modal = CreateWindow("CoreTestModal", caption, WS_POPUP | WS_CAPTION | WS_VISIBLE, 50, 50,
                              200, 100, owner, HMENU(), HINSTANCE(), nullptr);
    // Disabled before NoteModalOpened, so the test's handler already finds the owner disabled.
    EnableWindow(owner, FALSE);
    // Cleared before the opening is announced, so that an answer given from then on is not wiped
    // out.
    modalEnded = false;
    platform::NoteModalOpened(modal);
    MSG msg;
    // The flag is tested first, so no further message is awaited once an answer is in. A result of
    // 0 (quit) or -1 (error) also ends the loop.
    while (!modalEnded && GetMessage(&msg, HWND(), 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    platform::NoteModalClosed(modal);
    // Enabled before the modal window is destroyed, because a disabled owner could not take the
    // activation back.
    EnableWindow(owner, TRUE);
    DestroyWindow(modal);
    return modalResult;
}

class ModalLoopTest : public CoreTest {
protected:
    void SetUp() override {
        // The base SetUp resets the platform, so the modal class has to be registered after it.
        CoreTest::SetUp();
        WNDCLASS wc;
        wc.lpfnWndProc = &ModalProc;
        wc.lpszClassName = "CoreTestModal";
        ASSERT_NE(RegisterClass(&wc), 0);
        modalResult = 0;
    }
};

TEST_F(ModalLoopTest, HandlerAnswersTheModalWindowAsItOpens) {
    HWND frame = Frame();
    Settle();
    HWND seen;
    OnNextModal([&](HWND modal) {
        seen = modal;
        EXPECT_EQ(ActiveModal(), modal);
        EXPECT_EQ(WindowText(modal), "Question");
        EXPECT_FALSE(IsWindowEnabled(frame)) << "the owner is disabled while it runs";
        PostMessage(modal, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(RunModal(frame, "Question"), IDOK);
    EXPECT_TRUE(seen);
    EXPECT_FALSE(ActiveModal());
    EXPECT_TRUE(UnansweredModals().empty());
    EXPECT_TRUE(IsWindowEnabled(frame));
}

TEST_F(ModalLoopTest, UnansweredModalIsCancelledInsteadOfHanging) {
    HWND frame = Frame();
    Settle();
    // The result starts at 0 and ModalProc alone stores IDCANCEL, so the cancellation must have
    // arrived as a WM_COMMAND.
    EXPECT_EQ(RunModal(frame, "Nobody answers"), IDCANCEL);
    EXPECT_EQ(UnansweredModals(), std::vector<std::string>{"Nobody answers"});
}

TEST_F(ModalLoopTest, ScriptedInputReachesTheModalWindowButNotItsOwner) {
    HWND frame = Frame("CoreTestPlain", 0, 0, 400, 300);
    Settle();
    OnNextModal([&](HWND modal) {
        // The modal window covers x 50 to 250 and y 50 to 150, so 300, 250 misses it and falls on
        // the owner.
        Click(frame, 300, 250); // outside the modal window: the disabled owner
        Click(modal, 10, 10);
    });
    EXPECT_EQ(RunModal(frame, "Question"), IDYES);
    // Drains what is left, so a click that was merely delayed for the owner would still show up in
    // the log.
    RunUntilIdle();
    EXPECT_TRUE(Only(WM_LBUTTONDOWN).empty());
}

TEST_F(ModalLoopTest, ClosingTheModalWindowActivatesItsOwnerAgain) {
    HWND frame = Frame();
    Settle();
    OnNextModal([](HWND modal) {
        EXPECT_EQ(GetActiveWindow(), modal);
        PostMessage(modal, WM_COMMAND, IDCANCEL, 0);
    });
    RunModal(frame, "Question");
    EXPECT_EQ(GetActiveWindow(), frame);
    EXPECT_EQ(GetFocus(), frame);
}

} // namespace
} // namespace core_test
