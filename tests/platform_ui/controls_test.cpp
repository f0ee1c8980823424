/*
 * Drives a scroll bar and an owner-drawn button in the table-top dialog with simulated input and
 * checks what the dialog procedure is told. The procedure records scroll, draw and command
 * messages through g_seen, which SetUp points at the fixture's own Seen. A test first queues a
 * callback with OnNextModal and then calls Run, which blocks in the modal loop. The callback works
 * the controls and ends the dialog, and the records are mostly checked after Run has returned.
 */
#include <gtest/gtest.h>

#include <vector>

#include "resources/pellix_resources.h"
#include "ui_fixture.h"

namespace {

using namespace platform::testing;

struct Scroll {
    WORD code;
    WORD position;
    HWND bar;
};

struct Seen {
    std::vector<Scroll> scrolls;
    std::vector<DRAWITEMSTRUCT> draws;
    std::vector<int> commands;
};
Seen* g_seen = nullptr;

INT_PTR TableTopProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        HWND bar = GetDlgItem(dialog, 101);
        // The tests count on this range and start. At 127 of 0 to 255 the thumb sits near the
        // middle, with track on both sides. The procedure never moves it in answer to WM_HSCROLL,
        // so it stays at 127 unless a test sets it.
        SetScrollRange(bar, SB_CTL, 0, 255, FALSE);
        SetScrollPos(bar, SB_CTL, 127, FALSE);
        return TRUE;
    }
    case WM_HSCROLL:
        g_seen->scrolls.push_back(
            Scroll{LOWORD(wParam), HIWORD(wParam), HandleFromParam<HWND>(lParam)});
        return TRUE;
    case WM_DRAWITEM:
        // Copies the structure, because lParam points at data that is only good while the message
        // is handled.
        g_seen->draws.push_back(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_COMMAND:
        g_seen->commands.push_back(LOWORD(wParam));
        // The id becomes the result of DialogBoxParam, so Run answers with the button that ended
        // the dialog.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    default:
        return FALSE;
    }
}

class ControlsTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The controls as the program's own table-top dialog lays them out.
        RegisterPellixResources();
        // Must be set before Run, since the procedure uses the pointer without a check. Each test
        // has its own fixture object, so the records start empty.
        g_seen = &seen;
    }
    INT_PTR Run() { return DialogBoxParam(HINSTANCE(), "Tabletop", owner, TableTopProcedure, 0); }
    Seen seen;
};

std::vector<WORD> Codes(const std::vector<Scroll>& scrolls) {
    std::vector<WORD> codes;
    for (const Scroll& s : scrolls) codes.push_back(s.code);
    return codes;
}

// Presses on each part of the bar: the arrows, the track either side of the thumb, and a drag
// of the thumb to the far right. A group box lies over the bar; the presses reach the bar.
TEST_F(ControlsTest, ScrollBarRequestsCarryTheirCodesPositionsAndTheBar) {
    HWND bar;
    int lastPosition = -1;
    // The callback runs while Run is still blocked, so capturing the locals by reference is sound.
    OnNextModal([&](HWND dialog) {
        bar = GetDlgItem(dialog, 101);
        RECT r{};
        GetClientRect(bar, &r);
        // The arrows are taken to be square, as wide as the bar is high. In a bar 16 pixels high,
        // a press at x = 8 hits the middle of the left arrow.
        const int mid = r.bottom / 2, arrow = r.bottom;
        Click(bar, arrow / 2, mid);             // left arrow
        Click(bar, r.right - arrow / 2, mid);   // right arrow
        Click(bar, arrow + 2, mid);             // track left of the centred thumb
        Click(bar, r.right - arrow - 2, mid);   // track right of it
        RunUntilIdle();
        // The drag ends 40 pixels beyond the bar, so the position reported has to stop at the top
        // of the range.
        Drag(bar, POINT{r.right / 2, mid}, POINT{r.right + 40, mid}, 4); // the thumb, far right
        RunUntilIdle();
        // Read before OK is pressed, because the bar is destroyed with the dialog.
        lastPosition = GetScrollPos(bar, SB_CTL);
        PressButton(dialog, IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    const std::vector<WORD> codes = Codes(seen.scrolls);
    // Four clicks give a request and an SB_ENDSCROLL each, hence eight codes before the drag
    // begins.
    ASSERT_GE(codes.size(), 8u) << ::testing::PrintToString(codes);
    const std::vector<WORD> clicks(codes.begin(), codes.begin() + 8);
    EXPECT_EQ(clicks, (std::vector<WORD>{SB_LINELEFT, SB_ENDSCROLL, SB_LINERIGHT, SB_ENDSCROLL,
                                         SB_PAGELEFT, SB_ENDSCROLL, SB_PAGERIGHT, SB_ENDSCROLL}));
    // The drag adds at least one track, one final position and one end: 8 + 3 = 11.
    ASSERT_GE(codes.size(), 11u);
    EXPECT_EQ(codes[8], SB_THUMBTRACK);
    EXPECT_EQ(codes[codes.size() - 2], SB_THUMBPOSITION);
    EXPECT_EQ(codes.back(), SB_ENDSCROLL);
    EXPECT_EQ(seen.scrolls[codes.size() - 2].position, 255) << "dragged to the right end";
    // Starts at 9 because each entry is compared with the one before, and stops short of the final
    // two codes. With 13 codes it looks at 9 and 10.
    for (std::size_t i = 9; i + 2 < codes.size(); ++i) {
        EXPECT_EQ(codes[i], SB_THUMBTRACK);
        EXPECT_GE(seen.scrolls[i].position, seen.scrolls[i - 1].position);
    }
    for (const Scroll& s : seen.scrolls) EXPECT_EQ(s.bar, bar);
    EXPECT_EQ(lastPosition, 127) << "the bar waits for its owner to move it";
}

// A focused bar turns each key into its request, followed by the end of the scroll, whichever
// arrow is pressed; Tab still belongs to the dialog.
TEST_F(ControlsTest, AFocusedScrollBarTakesTheArrowPageAndHomeEndKeys) {
    const struct {
        UINT key;
        WORD code;
    } keys[] = {{VK_LEFT, SB_LINELEFT},   {VK_UP, SB_LINELEFT},    {VK_RIGHT, SB_LINERIGHT},
                {VK_DOWN, SB_LINERIGHT},  {VK_PRIOR, SB_PAGELEFT}, {VK_NEXT, SB_PAGERIGHT},
                {VK_HOME, SB_LEFT},       {VK_END, SB_RIGHT}};
    HWND bar, focusAfterTab;
    OnNextModal([&](HWND dialog) {
        bar = GetDlgItem(dialog, 101);
        SetFocus(bar);
        for (const auto& k : keys) PressKey(k.key);
        RunUntilIdle();
        PressKey(VK_TAB);
        RunUntilIdle();
        focusAfterTab = GetFocus();
        PressButton(dialog, IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    std::vector<WORD> expected;
    // Two codes for each of the eight keys, so a Tab that reached the bar as a request would make
    // the list too long.
    for (const auto& k : keys) expected.insert(expected.end(), {k.code, SB_ENDSCROLL});
    EXPECT_EQ(Codes(seen.scrolls), expected);
    for (const Scroll& s : seen.scrolls) EXPECT_EQ(s.bar, bar);
    EXPECT_NE(focusAfterTab, bar);
}

TEST_F(ControlsTest, ScrollPositionsAreClampedToTheRange) {
    OnNextModal([](HWND dialog) {
        HWND bar = GetDlgItem(dialog, 101);
        // The answer is the previous position, 127 from WM_INITDIALOG, and not the clamped new
        // one.
        EXPECT_EQ(SetScrollPos(bar, SB_CTL, 300, TRUE), 127);
        EXPECT_EQ(GetScrollPos(bar, SB_CTL), 255);
        SetScrollPos(bar, SB_CTL, -5, FALSE);
        EXPECT_EQ(GetScrollPos(bar, SB_CTL), 0);
        int low = -1, high = -1;
        EXPECT_TRUE(GetScrollRange(bar, SB_CTL, &low, &high));
        EXPECT_EQ(low, 0);
        EXPECT_EQ(high, 255);
        EXPECT_FALSE(SetScrollRange(dialog, SB_CTL, 0, 9, FALSE)) << "not a scroll bar";
        EndDialog(dialog, IDCANCEL);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(ControlsTest, OwnerDrawnButtonAsksItsDialogToDraw) {
    HWND sample;
    RECT sampleClient{};
    OnNextModal([&](HWND dialog) {
        sample = GetDlgItem(dialog, 188);
        GetClientRect(sample, &sampleClient);
        // The sample may have been drawn already when the dialog appeared, so only the growth of
        // the list is checked.
        const std::size_t before = seen.draws.size();
        InvalidateRect(sample, nullptr, FALSE);
        RunUntilIdle();
        EXPECT_EQ(seen.draws.size(), before + 1) << "an invalidated sample is drawn again";
        PressButton(dialog, IDCANCEL);
    });
    EXPECT_EQ(Run(), IDCANCEL);
    ASSERT_FALSE(seen.draws.empty());
    const DRAWITEMSTRUCT& d = seen.draws.front();
    EXPECT_EQ(d.CtlType, ODT_BUTTON);
    EXPECT_EQ(d.CtlID, 188u);
    EXPECT_EQ(d.hwndItem, sample);
    EXPECT_TRUE(d.hDC);
    EXPECT_TRUE(EqualRect(&d.rcItem, &sampleClient));
}

TEST_F(ControlsTest, ScreenshotOfTheColourDialog) {
    OnNextModal([](HWND dialog) {
        SetFocus(GetDlgItem(dialog, 101));
        RunUntilIdle();
        EXPECT_TRUE(SaveScreenPng(ArtefactPath("ui/tabletop_dialog.png")));
        EXPECT_TRUE(SaveWindowPng(dialog, ArtefactPath("ui/tabletop_dialog_window.png")));
        PressButton(dialog, IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
}

} // namespace
