// The table-top colour dialog: initial positions, clamped nudges and the chosen colour.
#include <array>

#include "framework/tabletop_dialog.h"
#include "framework_test_support.h"
#include "platform/testing.h"
#include "resources/pellix_resources.h"

namespace {

using platform::testing::OnNextModal;
using platform::testing::PressButton;

// The order is red, green, blue, the same as the arguments of RGB, so results can be compared with
// a colour's components directly.
std::array<int, 3> BarPositions(HWND dialog) {
    return {GetScrollPos(GetDlgItem(dialog, TableTopRedBar), SB_CTL),
            GetScrollPos(GetDlgItem(dialog, TableTopGreenBar), SB_CTL),
            GetScrollPos(GetDlgItem(dialog, TableTopBlueBar), SB_CTL)};
}

void Scroll(HWND dialog, int barId, WORD request, WORD thumb = 0) {
    // The request goes in the low word and the thumb position in the high word, with the bar's
    // handle as the last parameter. Because the message is sent, the bar has already moved when
    // this returns.
    SendMessage(dialog, WM_HSCROLL, MAKEWPARAM(request, thumb),
                HandleToLParam(GetDlgItem(dialog, barId)));
}

// The dialog from the program's own template, over the test stand-ins.
class TableTopDialogTest : public FrameworkTest {
protected:
    void InstallResources() override {
        // The base version clears the registered resources before adding its own, so the program's
        // resources have to be registered after it or they would be lost.
        FrameworkTest::InstallResources();
        RegisterPellixResources();
    }
};

TEST_F(TableTopDialogTest, OpensAtTheInitialColourAndOkAtOnceReturnsIt) {
    // Starts from a different colour, so the value checked at the end must have been set by the
    // dialog.
    ChosenColor = RGB(1, 2, 3);
    TblTopDlg dialog(HWND(), RGB(63, 127, 63));
    std::array<int, 3> shown{};
    OnNextModal([&](HWND window) {
        shown = BarPositions(window);
        PressButton(window, IDOK);
    });
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_EQ(shown, (std::array<int, 3>{63, 127, 63}));
    EXPECT_EQ(ChosenColor, PALETTERGB(63, 127, 63));
    // PALETTERGB puts 02 in the top byte, followed by blue, green and red: 63 is 3F and 127 is 7F.
    EXPECT_EQ(ChosenColor, 0x023F7F3Fu);
}

TEST_F(TableTopDialogTest, RequestsMoveTheBarsWithinTheirRange) {
    struct Case {
        int bar;
        WORD request;
        WORD thumb;
        int expected;
    };
    // Starting from red 3, green 255, blue 100.
    const Case cases[] = {
        {TableTopGreenBar, SB_PAGERIGHT, 0, 255},  {TableTopRedBar, SB_PAGELEFT, 0, 0},
        {TableTopBlueBar, SB_PAGERIGHT, 0, 110},   {TableTopBlueBar, SB_LINELEFT, 0, 99},
        {TableTopBlueBar, SB_LINERIGHT, 0, 101},   {TableTopBlueBar, SB_THUMBTRACK, 200, 200},
        {TableTopBlueBar, SB_THUMBPOSITION, 7, 7}, {TableTopBlueBar, SB_ENDSCROLL, 0, 100},
        {TableTopRedBar, SB_LINELEFT, 0, 2},
    };
    // A line request moves a bar by 1 and a page request by 10, so blue goes from 100 to 110. Red
    // 3 - 10 stops at 0 and green 255 + 10 stops at 255. The dialog is made anew for each case, so
    // one move does not affect the next.
    for (const Case& c : cases) {
        TblTopDlg dialog(HWND(), RGB(3, 255, 100));
        int position = -1;
        COLORREF chosen = 0;
        OnNextModal([&](HWND window) {
            Scroll(window, c.bar, c.request, c.thumb);
            position = GetScrollPos(GetDlgItem(window, c.bar), SB_CTL);
            platform::testing::RunUntilIdle();
            // The colour is copied while the dialog is still open and after the queue has run dry,
            // so it shows the effect of the scroll and not of the cancel that follows.
            chosen = ChosenColor;
            PressButton(window, IDCANCEL);
        });
        EXPECT_EQ(dialog.Execute(), IDCANCEL);
        EXPECT_EQ(position, c.expected) << "request " << c.request;
        const int component = c.bar == TableTopRedBar     ? GetRValue(chosen)
                              : c.bar == TableTopGreenBar ? GetGValue(chosen)
                                                          : GetBValue(chosen);
        EXPECT_EQ(component, c.expected) << "request " << c.request;
    }
}

TEST_F(TableTopDialogTest, TheSampleShowsTheColourFramedInBlackAndCallsTheCardBackHook) {
    // These are static so that the hook's lambda can use them without a capture. Static values
    // outlast the test body, hence the reset below.
    static int hookCalls = 0;
    static POINT hookCentre{};
    hookCalls = 0;
    DrawSampleCardBack = [](HDC, std::int16_t x, std::int16_t y) {
        ++hookCalls;
        hookCentre = {x, y};
    };
    TblTopDlg dialog(HWND(), RGB(200, 40, 10));
    COLORREF inside = 0, edge = 0;
    RECT sampleRect{};
    OnNextModal([&](HWND window) {
        Scroll(window, TableTopRedBar, SB_LINERIGHT);
        platform::testing::RunUntilIdle();
        const HWND sample = GetDlgItem(window, TableTopSample);
        GetClientRect(sample, &sampleRect);
        const HDC dc = GetDC(sample);
        // The point (3, 3) lies inside the frame and (0, 3) on its left edge. One line to the
        // right takes red from 200 to 201, which the inside must show.
        inside = GetPixel(dc, 3, 3);
        edge = GetPixel(dc, 0, 3);
        ReleaseDC(sample, dc);
        PressButton(window, IDOK);
    });
    EXPECT_EQ(dialog.Execute(), IDOK);
    // The hook is global, so it is cleared here to keep later dialogs from calling this lambda.
    DrawSampleCardBack = nullptr;
    EXPECT_EQ(inside, RGB(201, 40, 10));
    EXPECT_EQ(edge, RGB(0, 0, 0));
    // The number of repaints is not fixed, so one call is enough.
    EXPECT_GE(hookCalls, 1);
    EXPECT_EQ(hookCentre.x, sampleRect.right / 2);
    EXPECT_EQ(hookCentre.y, sampleRect.bottom / 2);
    EXPECT_EQ(ChosenColor, PALETTERGB(201, 40, 10));
}

} // namespace
