/*
 * Opens real message boxes over the fixture's owner window and checks which button id comes back,
 * how a quit request ends a box, how wide a box grows, where its lines break and where it sits.
 * MessageBox does not return until the box is answered, so each test first hands OnNextModal a
 * handler that acts as the user. Handlers that measure store their results in locals captured by
 * reference, because the box is gone by the time the expectations run. The last test saves
 * pictures of the boxes.
 */
#include <gtest/gtest.h>

#include <algorithm>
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

// UnansweredModals being empty shows that the handler dealt with the box, and the owner, which a
// modal box disables while it is up, must be enabled again afterwards.
TEST_P(MessageBoxAnswers, ReturnTheButtonPressed) {
    const BoxCase& c = GetParam();
    OnNextModal([&](HWND box) {
        if (c.key) {
            PressKey(c.key);
            // Lets the key take effect before the button is pressed. In YesNoEscapeDoesNothing,
            // Escape has to be handled while the box is still open, or the later press of No would
            // say nothing about it.
            RunUntilIdle();
        }
        if (c.button) PressButton(box, c.button);
    });
    EXPECT_EQ(MessageBox(owner, "Are you sure?", "Start a New Game", c.flags), c.expected);
    EXPECT_TRUE(UnansweredModals().empty());
    EXPECT_TRUE(IsWindowEnabled(owner));
}

// Return gives the default button, which MB_DEFBUTTON2 and MB_DEFBUTTON3 move: with three buttons
// the third is Cancel, but with only Yes and No the third does not exist and Yes is the default
// again. Escape needs a Cancel button or a lone OK to answer with. The name field becomes part of
// the test name, so it must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageBoxAnswers,
    ::testing::Values(BoxCase{"YesNoNo", MB_YESNO | MB_ICONQUESTION, 0, "No", IDNO},
                      BoxCase{"YesNoYes", MB_YESNO | MB_ICONQUESTION, 0, "Yes", IDYES},
                      BoxCase{"YesNoEnter", MB_YESNO, VK_RETURN, nullptr, IDYES},
                      BoxCase{"YesNoEscapeDoesNothing", MB_YESNO, VK_ESCAPE, "No", IDNO},
                      BoxCase{"YesNoSecondDefaultEnter", MB_YESNO | MB_DEFBUTTON2, VK_RETURN,
                              nullptr, IDNO},
                      BoxCase{"YesNoCancelThirdDefaultEnter", MB_YESNOCANCEL | MB_DEFBUTTON3,
                              VK_RETURN, nullptr, IDCANCEL},
                      BoxCase{"YesNoDefaultPastTheButtonsIsTheFirst",
                              MB_YESNO | MB_DEFBUTTON3, VK_RETURN, nullptr, IDYES},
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
        // The quit is due at once and no button is pressed, so the quit alone has to end the box.
        OnNextModal([](HWND) { RequestQuitAt(Now()); });
        EXPECT_EQ(MessageBox(owner, "Are you sure?", "Quit", c.flags), c.expected) << c.flags;
        MSG msg;
        // GetMessage returns FALSE just for WM_QUIT, so this proves the box passed the quit on. It
        // also takes the message off the queue before the next case opens its box.
        EXPECT_EQ(GetMessage(&msg, HWND(), 0, 0), FALSE);
        EXPECT_EQ(msg.message, WM_QUIT);
    }
    EXPECT_TRUE(UnansweredModals().empty());
}

// The box is as wide as its longest line, between the smallest box and the widest text.
struct WidthCase {
    const char* name;
    const char* text;
    UINT flags;
    enum { Smallest, LongestLine, WidestText } width;
};

class MessageBoxWidths : public ui_test::UiTest, public ::testing::WithParamInterface<WidthCase> {};

// Measures in the control's own font, since a fresh device context starts with a different one,
// and puts the old font back before releasing the context.
int LongestLineWidth(HWND control, const std::string& text) {
    const HDC dc = GetDC(control);
    const HGDIOBJ keep = SelectObject(dc, HandleFromParam<HGDIOBJ>(SendMessage(control, WM_GETFONT, 0, 0)));
    int longest = 0;
    std::size_t start = 0;
    // For "ab\ncd" the passes cover 0 to 2 and 3 to 5; then start is 6, past the size of 5, and
    // the loop ends. On the last line find returns npos, which min cuts to the text size.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        SIZE size{};
        GetTextExtentPoint32(dc, text.c_str() + start, static_cast<int>(end - start), &size);
        longest = std::max<int>(longest, size.cx);
        start = end + 1;
    }
    SelectObject(dc, keep);
    ReleaseDC(control, dc);
    return longest;
}

TEST_P(MessageBoxWidths, FollowTheLongestLine) {
    constexpr int kMargin = 12, kSmallestBox = 160, kWidestText = 420, kIconRoom = 32 + 12;
    const WidthCase& c = GetParam();
    RECT client{}, text{};
    int longest = 0, lineHeight = 0;
    OnNextModal([&](HWND box) {
        std::string body = c.text;
        // The label holds line feeds where the caller passed carriage returns, so the text must be
        // converted before it can be found.
        for (char& ch : body) if (ch == '\r') ch = '\n';
        const HWND label = FindChildByText(box, body);
        ASSERT_TRUE(label);
        GetClientRect(box, &client);
        GetWindowRect(label, &text);
        // GetWindowRect answers in screen coordinates; the corners are moved into the box's client
        // area so they compare with the margins and client.right.
        POINT corners[2] = {{text.left, text.top}, {text.right, text.bottom}};
        for (POINT& corner : corners) ScreenToClient(box, &corner);
        text = RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
        longest = LongestLineWidth(label, body);
        const HDC dc = GetDC(label);
        const HGDIOBJ keep = SelectObject(dc, HandleFromParam<HGDIOBJ>(SendMessage(label, WM_GETFONT, 0, 0)));
        TEXTMETRIC metrics{};
        GetTextMetrics(dc, &metrics);
        lineHeight = metrics.tmHeight;
        SelectObject(dc, keep);
        ReleaseDC(label, dc);
        // Closing the box comes last, as every measurement above needs its windows alive.
        PressKey(VK_RETURN);
    });
    MessageBox(owner, c.text, "Pellix", c.flags);
    // The mask picks out the icon bits. With an icon the text starts at 12 + 44 = 56, without one
    // at 12.
    const int left = (c.flags & 0xF0u) ? kMargin + kIconRoom : kMargin;
    EXPECT_EQ(text.left, left);
    switch (c.width) {
    case WidthCase::Smallest:
        EXPECT_EQ(client.right, kSmallestBox);
        EXPECT_LE(text.right + kMargin, kSmallestBox);
        break;
    case WidthCase::LongestLine:
        EXPECT_NEAR(text.right - text.left, longest, 2);
        EXPECT_EQ(client.right, text.right + kMargin);
        break;
    case WidthCase::WidestText:
        // Confirms that the unbroken line really is too long, so the limit below is put to the
        // test.
        EXPECT_GT(longest, kWidestText);
        EXPECT_LE(text.right - text.left, kWidestText + 2);
        EXPECT_EQ(client.right, text.right + kMargin);
        EXPECT_GT(text.bottom - text.top, lineHeight); // broken into words
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MessageBoxWidths,
    ::testing::Values(
        WidthCase{"ShortLine", "You won this game!", MB_OK, WidthCase::Smallest},
        WidthCase{"ShortLineWithIcon", "Deal again?", MB_OK | MB_ICONQUESTION,
                  WidthCase::Smallest},
        WidthCase{"OneMediumLine", "The settings file could not be written to the disk.", MB_OK,
                  WidthCase::LongestLine},
        WidthCase{"SecondLineLongest", "Are you sure?\r\rStarting a new game resets the scores.",
                  MB_OK | MB_ICONQUESTION, WidthCase::LongestLine},
        WidthCase{"LineLongerThanTheWidestBox",
                  "Starting a new game will reset all scores and standings to their initial "
                  "values, and nothing of the game in play is kept.",
                  MB_OK, WidthCase::WidestText}),
    [](const ::testing::TestParamInfo<WidthCase>& info) { return std::string(info.param.name); });

TEST_F(MessageBoxTest, MessageBoxBreaksLinesAtCarriageReturnsAndCentresOnItsOwner) {
    std::string text;
    std::string caption;
    RECT boxRect{}, ownerRect{};
    OnNextModal([&](HWND box) {
        caption = WindowText(box);
        for (const std::string& t : ChildTexts(box)) {
            // Picks the label out from among the button texts.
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
    // Compares midpoints; one pixel is allowed for halving odd sums.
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
            // Return presses the default button, so the same handler closes both the Yes/No box
            // and the OK boxes, after the picture is taken.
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
