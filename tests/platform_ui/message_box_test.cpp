#include <gtest/gtest.h>

#include <string>

#include "ui_fixture.h"

namespace {

using namespace platform::testing;

using MessageBoxTest = ui_test::UiTest;

struct BoxCase {
    const char* name;
    UINT flags;
    UINT key;            // pressed first (0: none)
    const char* button;  // then pressed by its text (null: none)
    int expected;
};

class MessageBoxAnswers : public ui_test::UiTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MessageBoxAnswers, ReturnTheButtonPressed) {
    const BoxCase& c = GetParam();
    OnNextModal([&](HWND box) {
        if (c.key) {
            PressKey(c.key);
            RunUntilIdle();
        }
        if (c.button) PressButton(box, c.button);
    });
    EXPECT_EQ(MessageBox(owner, "Are you sure?", "Start a New Game", c.flags), c.expected);
    EXPECT_TRUE(UnansweredModals().empty());
    EXPECT_TRUE(IsWindowEnabled(owner));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MessageBoxAnswers,
    ::testing::Values(BoxCase{"YesNoNo", MB_YESNO | MB_ICONQUESTION, 0, "No", IDNO},
                      BoxCase{"YesNoYes", MB_YESNO | MB_ICONQUESTION, 0, "Yes", IDYES},
                      BoxCase{"YesNoEnter", MB_YESNO, VK_RETURN, nullptr, IDYES},
                      BoxCase{"YesNoEscapeDoesNothing", MB_YESNO, VK_ESCAPE, "No", IDNO},
                      BoxCase{"OkEnter", MB_OK | MB_ICONSTOP, VK_RETURN, nullptr, IDOK},
                      BoxCase{"OkEscape", MB_OK, VK_ESCAPE, nullptr, IDOK},
                      BoxCase{"OkButton", MB_OK | MB_ICONWARNING, 0, "OK", IDOK}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

TEST_F(MessageBoxTest, AQuitRequestClosesTheBoxAsEscapeDoesAndIsLeftForTheLoop) {
    const struct {
        UINT flags;
        int expected;
    } cases[] = {{MB_OKCANCEL, IDCANCEL}, {MB_YESNOCANCEL, IDCANCEL}, {MB_OK, IDOK}};
    for (const auto& c : cases) {
        OnNextModal([](HWND) { RequestQuitAt(Now()); });
        EXPECT_EQ(MessageBox(owner, "Are you sure?", "Quit", c.flags), c.expected) << c.flags;
        MSG msg;
        EXPECT_EQ(GetMessage(&msg, HWND(), 0, 0), FALSE);
        EXPECT_EQ(msg.message, WM_QUIT);
    }
    EXPECT_TRUE(UnansweredModals().empty());
}

TEST_F(MessageBoxTest, MessageBoxBreaksLinesAtCarriageReturnsAndCentresOnItsOwner) {
    std::string text;
    std::string caption;
    RECT boxRect{}, ownerRect{};
    OnNextModal([&](HWND box) {
        caption = WindowText(box);
        for (const std::string& t : ChildTexts(box)) {
            if (t.find("sure") != std::string::npos) text = t;
        }
        GetWindowRect(box, &boxRect);
        GetWindowRect(owner, &ownerRect);
        PressButton(box, "No");
    });
    MessageBox(owner,
               "Are you sure?\r\rStarting a new game will reset all scores and standings to "
               "their initial values.",
               "Start a New Game", MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(caption, "Start a New Game");
    EXPECT_EQ(text, "Are you sure?\n\nStarting a new game will reset all scores and standings "
                    "to their initial values.");
    EXPECT_NEAR((boxRect.left + boxRect.right) / 2, (ownerRect.left + ownerRect.right) / 2, 1);
    EXPECT_NEAR((boxRect.top + boxRect.bottom) / 2, (ownerRect.top + ownerRect.bottom) / 2, 1);
}

TEST_F(MessageBoxTest, ScreenshotsOfMessageBoxesWithEachIcon) {
    const struct {
        UINT flags;
        std::string file;
    } boxes[] = {{MB_YESNO | MB_ICONQUESTION, ArtefactPath("ui/message_box_question.png")},
                 {MB_OK | MB_ICONSTOP, ArtefactPath("ui/message_box_stop.png")},
                 {MB_OK | MB_ICONWARNING, ArtefactPath("ui/message_box_warning.png")},
                 {MB_OK, ArtefactPath("ui/message_box_plain.png")}};
    for (const auto& b : boxes) {
        OnNextModal([&](HWND box) {
            EXPECT_TRUE(SaveWindowPng(box, b.file));
            PressKey(VK_RETURN);
        });
        MessageBox(owner,
                   "Are you sure?\r\rStarting a new game will reset all scores and standings to "
                   "their initial values.",
                   "Start a New Game", b.flags);
    }
    EXPECT_TRUE(UnansweredModals().empty());
}

} // namespace
