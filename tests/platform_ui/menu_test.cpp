/*
 * Opens and walks through a window's menus with simulated mouse and keys, and checks the messages,
 * the commands and the pixels. SetUp builds a frame with three drop-downs, and FrameProcedure
 * writes what it hears to g_log. An open menu runs its own loop, so a test queues steps in
 * idleSteps beforehand; each WM_ENTERIDLE runs the next one with the drop-down's window. The test
 * then clicks the bar, lets everything run until idle and checks the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

#include "platform/ui/menu_layout.h"
#include "ui_fixture.h"

namespace {

using namespace platform::testing;

struct FrameLog {
    struct Opened {
        HMENU popup;
        WORD index;
        WORD systemMenu;
    };
    std::vector<Opened> opened;
    std::vector<int> commands;
    std::vector<POINT> clientPresses;
    // Steps run in order, one for each WM_ENTERIDLE. A step still waiting at the end means that
    // the menu closed too early.
    std::deque<std::function<void(HWND dropDown)>> idleSteps;
};
FrameLog* g_log = nullptr;

LRESULT FrameProcedure(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    switch (m) {
    case WM_INITMENUPOPUP:
        // wParam is the pop-up, the low word of lParam its place on the bar, and the high word
        // tells whether it is the system menu.
        g_log->opened.push_back({HandleFromParam<HMENU>(wp), LOWORD(lp), HIWORD(lp)});
        // Place 0 is the Game menu. These changes come before the drop-down is shown and again at
        // each opening, so the tests can rely on 1401 being checked and 100 being greyed.
        if (LOWORD(lp) == 0) {
            HMENU game = HandleFromParam<HMENU>(wp);
            CheckMenuItem(game, 1401, MF_BYCOMMAND | MF_CHECKED);
            EnableMenuItem(game, 100, MF_BYCOMMAND | MF_GRAYED);
        }
        return 0;
    case WM_ENTERIDLE:
        if (!g_log->idleSteps.empty()) {
            // The step leaves the queue before it runs. It may send input that brings another
            // WM_ENTERIDLE, which must find the next step and not this one again.
            auto step = std::move(g_log->idleSteps.front());
            g_log->idleSteps.pop_front();
            step(HandleFromParam<HWND>(lp));
        }
        return 0;
    case WM_COMMAND:
        g_log->commands.push_back(LOWORD(wp));
        return 0;
    case WM_LBUTTONDOWN:
        g_log->clientPresses.push_back(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
        return 0;
    default:
        return DefWindowProc(w, m, wp, lp);
    }
}

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetHeadless();
        // Has to come before the frame can receive input, since its procedure uses g_log without a
        // check.
        g_log = &log;
        WNDCLASS wc;
        wc.style = CS_DBLCLKS; // as the game's frame: a press passed on must stay a press
        wc.lpfnWndProc = FrameProcedure;
        // The last test compares the screen with this colour once the drop-down has gone.
        wc.hbrBackground = SysColorBrushValue(COLOR_WINDOW);
        wc.lpszClassName = "MenuTestFrame";
        RegisterClass(&wc);
        bar = CreateMenu();
        game = CreatePopupMenu();
        // The tests name items by position with separators counted: 0 is New, 3 is Klondike, 5 is
        // Variations and 7 is Quit.
        AppendMenu(game, MF_STRING, 247, "&New");
        AppendMenu(game, MF_SEPARATOR, 0, nullptr);
        AppendMenu(game, MF_STRING, 1400, "Solitaire");
        AppendMenu(game, MF_STRING, 1401, "Klondike");
        AppendMenu(game, MF_SEPARATOR, 0, nullptr);
        AppendMenu(game, MF_STRING, 100, "Variations...");
        AppendMenu(game, MF_SEPARATOR, 0, nullptr);
        AppendMenu(game, MF_STRING, 246, "Quit");
        HMENU options = CreatePopupMenu();
        AppendMenu(options, MF_STRING | MF_CHECKED, 205, "&Sound effects");
        AppendMenu(options, MF_STRING, 207, "&Table top...");
        HMENU help = CreateMenu();
        AppendMenu(help, MF_STRING, 909, "&About Pellix Solitaire...");
        AppendMenu(bar, MF_POPUP, HandleToWParam(game), "&Game");
        AppendMenu(bar, MF_POPUP, HandleToWParam(options), "&Options");
        AppendMenu(bar, MF_POPUP, HandleToWParam(help), "&Help");
        frame = CreateWindow("MenuTestFrame", "Pellix Solitaire", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                             50, 40, 640, 480, HWND(), bar, HINSTANCE(), nullptr);
        ASSERT_TRUE(frame);
        RunUntilIdle();
    }

    // The screen point at the middle of bar item `index`.
    POINT BarItemCentre(int index) {
        RECT client{};
        GetClientRect(frame, &client);
        const platform::ui::BarLayout& layout = platform::ui::LayOutMenuBar(bar, client.right);
        const RECT& r = layout.items[static_cast<std::size_t>(index)];
        // The layout counts from the top of the bar, which lies above the client area. With a bar
        // 20 high, an item centred at 10 is at client row -10.
        POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2 - layout.height};
        ClientToScreen(frame, &p);
        return p;
    }
    // The screen point at the middle of item `index` of the open drop-down of `popup`.
    static POINT DropItemCentre(HWND dropDown, HMENU popup, int index) {
        // Lays the menu out afresh from its present items, so inserted ones are counted. The
        // handle must name a live menu, because the result of FindMenu is dereferenced.
        const platform::ui::DropDownLayout layout =
            platform::ui::LayOutDropDown(*platform::ui::FindMenu(popup));
        const RECT& r = layout.items[static_cast<std::size_t>(index)];
        POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ClientToScreen(dropDown, &p);
        return p;
    }
    static void ClickAt(POINT screen) {
        // The button calls take no position and act where the pointer is, so the move has to come
        // first.
        MouseMoveTo(screen.x, screen.y);
        MouseDown();
        MouseUp();
    }

    FrameLog log;
    HMENU bar, game;
    HWND frame;
};

TEST_F(MenuTest, TheBarLiesAboveTheClientArea) {
    RECT client{}, outer{};
    GetClientRect(frame, &client);
    GetWindowRect(frame, &outer);
    const int barHeight = platform::ui::LayOutMenuBar(bar, client.right).height;
    EXPECT_GT(barHeight, 12);
    // The client area and the bar together fill the whole window rectangle, so the rectangle holds
    // no caption or border.
    EXPECT_EQ(client.bottom + barHeight, outer.bottom - outer.top);
    POINT origin{0, 0};
    ClientToScreen(frame, &origin);
    EXPECT_EQ(origin.y - outer.top, barHeight);
}

TEST_F(MenuTest, OpeningTheFirstDropDownSendsInitMenuPopupAndItsChangesShow) {
    bool checkedShown = false;
    log.idleSteps.push_back([&](HWND dropDown) {
        ASSERT_TRUE(dropDown);
        EXPECT_TRUE(GetMenuState(game, 1401, MF_BYCOMMAND) & MF_CHECKED);
        EXPECT_TRUE(GetMenuState(game, 100, MF_BYCOMMAND) & MF_GRAYED);
        // A dark check mark in the check column of the Klondike item.
        POINT item = DropItemCentre(dropDown, game, 3);
        RECT dropRect{};
        GetWindowRect(dropDown, &dropRect);
        // Looks through twelve columns and nine rows, because the exact place of the mark's pixels
        // is not fixed. One black pixel is enough.
        for (int x = dropRect.left + 4; x < dropRect.left + 16 && !checkedShown; ++x) {
            for (int y = item.y - 4; y <= item.y + 4; ++y) {
                if (ScreenPixel(x, y) == RGB(0, 0, 0)) checkedShown = true;
            }
        }
        EXPECT_TRUE(SaveScreenPng(ArtefactPath("ui/menu_game_dropdown.png")));
        // The first Escape closes the drop-down, the second takes the bar out of menu mode.
        PressKey(VK_ESCAPE);
        PressKey(VK_ESCAPE);
    });
    ClickAt(BarItemCentre(0));
    RunUntilIdle();
    ASSERT_EQ(log.opened.size(), 1u);
    EXPECT_EQ(log.opened[0].popup, game);
    EXPECT_EQ(log.opened[0].index, 0);
    EXPECT_EQ(log.opened[0].systemMenu, 0);
    EXPECT_TRUE(checkedShown);
    EXPECT_TRUE(log.commands.empty());
}

// A tab splits an item's text: the label at the left, the shortcut after it at the right edge.
TEST_F(MenuTest, AShortcutAfterATabIsDrawnAtTheRightOfTheDropDown) {
    InsertMenu(game, 1, MF_BYPOSITION | MF_STRING, 248, "&Undo\tCtrl+Z");
    int leftInk = -1, rightInk = -1, widestGap = 0;
    RECT dropRect{};
    log.idleSteps.push_back([&](HWND dropDown) {
        // Kept outside the step, because the checks at the end need it after the drop-down has
        // gone.
        GetWindowRect(dropDown, &dropRect);
        RECT frameRect{};
        GetWindowRect(frame, &frameRect);
        const POINT item = DropItemCentre(dropDown, game, 1);
        int lastInk = -1;
        for (int x = dropRect.left; x < dropRect.right; ++x) {
            bool ink = false;
            for (int y = item.y - 4; y <= item.y + 4; ++y) {
                // The drop-down is read through the frame's own pixels, so screen positions are
                // shifted by the frame's outer corner.
                const COLORREF shown = WindowPixel(frame, x - frameRect.left, y - frameRect.top);
                if (shown != GetSysColor(COLOR_MENU)) ink = true;
            }
            // The raised border is not text.
            if (!ink || x < dropRect.left + 4 || x >= dropRect.right - 4) continue;
            // The first inked column is the left edge and the last one the right edge. Ink at
            // columns 30 and 50 with nothing between makes a gap of 20, wider than the space
            // between letters.
            if (leftInk < 0) leftInk = x;
            if (lastInk >= 0) widestGap = std::max(widestGap, x - lastInk);
            lastInk = rightInk = x;
        }
        PressKey(VK_ESCAPE);
        PressKey(VK_ESCAPE);
    });
    ClickAt(BarItemCentre(0));
    RunUntilIdle();
    ASSERT_GE(leftInk, 0);
    // The label starts just after the border and the check column, with two pixels to spare.
    EXPECT_LE(leftInk - dropRect.left,
              platform::ui::kDropDownBorder + platform::ui::kCheckColumn + 2);
    EXPECT_GE(rightInk, dropRect.right - 26) << "the shortcut ends at the right margin";
    EXPECT_GE(widestGap, 16) << "label and shortcut stand apart";
}

TEST_F(MenuTest, AGreyedItemIgnoresClicksAndAnEnabledOneIsChosen) {
    int idles = 0;
    // A click on the greyed item must leave the menu open. If it closed, the second step would
    // never run and idles would stay at 1.
    log.idleSteps.push_back([&](HWND dropDown) {
        ++idles;
        ClickAt(DropItemCentre(dropDown, game, 5)); // "Variations...", greyed when opened
    });
    log.idleSteps.push_back([&](HWND dropDown) {
        ++idles;
        EXPECT_TRUE(log.commands.empty());
        ClickAt(DropItemCentre(dropDown, game, 3)); // "Klondike"
    });
    ClickAt(BarItemCentre(0));
    RunUntilIdle();
    EXPECT_EQ(idles, 2) << "the menu stayed open after the greyed item's click";
    EXPECT_EQ(log.commands, (std::vector<int>{1401}));
}

TEST_F(MenuTest, MovingAlongTheBarSwitchesDropDowns) {
    // Only moves the pointer, without a press. The next step then gets the window of the Options
    // drop-down, which must have replaced the first.
    log.idleSteps.push_back([&](HWND) {
        const POINT options = BarItemCentre(1);
        MouseMoveTo(options.x, options.y);
    });
    log.idleSteps.push_back([&](HWND dropDown) {
        HMENU options = GetSubMenu(bar, 1);
        ClickAt(DropItemCentre(dropDown, options, 1));
    });
    ClickAt(BarItemCentre(0));
    RunUntilIdle();
    ASSERT_EQ(log.opened.size(), 2u);
    EXPECT_EQ(log.opened[1].index, 1);
    EXPECT_EQ(log.commands, (std::vector<int>{207}));
}

// Escape closes the drop-down but leaves its title lit on the bar; the player sees no menu
// and the next press on the table must reach the table, not just end the menu.
TEST_F(MenuTest, APressAfterEscapeClosedTheDropDownReachesTheWindow) {
    ClickAt(BarItemCentre(0));
    PressKey(VK_ESCAPE);
    POINT table{200, 150};
    ClientToScreen(frame, &table);
    ClickAt(table);
    RunUntilIdle();
    // A double-click message would not be logged, so this also shows that the press arrived as a
    // plain one, in spite of the click on the bar just before.
    ASSERT_EQ(log.clientPresses.size(), 1u) << "the press only ended the menu";
    EXPECT_EQ(log.clientPresses[0].x, 200);
    EXPECT_EQ(log.clientPresses[0].y, 150);
    // The menu must have let go of the mouse, or later presses would not go to the window under
    // the pointer.
    EXPECT_FALSE(GetCapture());
    EXPECT_TRUE(log.commands.empty());
}

struct KeyPath {
    const char* name;
    std::vector<std::pair<UINT, bool>> keys; // key, with Alt
    std::vector<int> expected;
};

class MenuKeys : public MenuTest, public ::testing::WithParamInterface<KeyPath> {};

TEST_P(MenuKeys, KeyboardNavigationChoosesAnItem) {
    // The keys are all sent before the log is read, and each case starts with a frame of its own.
    for (const auto& [key, alt] : GetParam().keys) PressKey(key, alt);
    RunUntilIdle();
    EXPECT_EQ(log.commands, GetParam().expected);
}

// Alt+G opens the menu with New selected. Two steps down skip the separator and reach Klondike,
// 1401. Two steps up wrap round to Quit and then reach the greyed Variations, where Enter chooses
// nothing and two Escapes leave the menu. After F10, Right goes on to Options and Down opens it at
// its first item, 205.
INSTANTIATE_TEST_SUITE_P(
    Paths, MenuKeys,
    ::testing::Values(
        KeyPath{"AltLetterArrowsEnter", {{'G', true}, {VK_DOWN, false}, {VK_DOWN, false}, {VK_RETURN, false}}, {1401}},
        KeyPath{"F10RightDownEnter", {{VK_F10, false}, {VK_RIGHT, false}, {VK_DOWN, false}, {VK_RETURN, false}}, {205}},
        KeyPath{"AltLetterThenMnemonic", {{'O', true}, {'T', false}}, {207}},
        KeyPath{"GreyedItemCannotBeChosen", {{'G', true}, {VK_UP, false}, {VK_UP, false}, {VK_RETURN, false}, {VK_ESCAPE, false}, {VK_ESCAPE, false}}, {}},
        KeyPath{"EscapeLeaves", {{'G', true}, {VK_ESCAPE, false}, {VK_ESCAPE, false}, {VK_RETURN, false}}, {}}),
    [](const ::testing::TestParamInfo<KeyPath>& info) { return std::string(info.param.name); });

} // namespace

namespace {

// Where the watching frame looks when a command arrives, and what it saw there.
POINT g_watchAt{};
COLORREF g_seenAtCommand = 0;

LRESULT WatchingFrameProcedure(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    // Reads the screen before passing the command on, so the colour is what the user sees at the
    // moment it arrives.
    if (m == WM_COMMAND) g_seenAtCommand = ScreenPixel(g_watchAt.x, g_watchAt.y);
    return FrameProcedure(w, m, wp, lp);
}

// A command that then blocks (a deal's waits, a sound) must find the drop-down gone from the
// screen already: what it covered is painted again before the command is heard.
TEST_F(MenuTest, WhatTheDropDownCoveredIsOnTheScreenBeforeTheCommandArrives) {
    log.idleSteps.push_back([&](HWND dropDown) {
        // The clicked point is one that the drop-down covers, so the frame's background can show
        // there only after a repaint.
        g_watchAt = DropItemCentre(dropDown, game, 3);
        ClickAt(g_watchAt);
    });
    // The procedure is swapped after SetUp has made the frame, and still calls the old one, so the
    // log and the idle steps go on working.
    SetWindowLongPtr(frame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WatchingFrameProcedure));
    ClickAt(BarItemCentre(0));
    RunUntilIdle();
    ASSERT_EQ(log.commands, std::vector<int>{1401});
    EXPECT_EQ(g_seenAtCommand, GetSysColor(COLOR_WINDOW));
}

} // namespace
