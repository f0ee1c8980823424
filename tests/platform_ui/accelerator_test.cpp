// Accelerator tables: loaded from a resource or made in memory, and translated as a program's
// message loop translates them, keys injected through the headless driver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "ui_fixture.h"

namespace {

using namespace platform::testing;

// Sends keys through a message loop with an accelerator table and compares what the window heard
// with what was expected. The fixture builds a frame with a menu bar and a table; PressKey queues
// a key, Pump offers each message to TranslateAccelerator before normal dispatch, and
// FrameProcedure notes the result through g_heard. Some tests pass a hand-made message straight to
// TranslateAccelerator to see its return value. The last tests build table resources from bytes
// and load them without a window.
constexpr WORD CmdNew = 247;
constexpr WORD CmdQuit = 246;
constexpr WORD CmdAbout = 909;
constexpr WORD CmdSolitaire = 1400;

// What the frame heard, in order: "init menu", "popup N" (its place in the bar), "command C/N"
// (command and notification) and "key K" for a key that reached it.
std::vector<std::string>* g_heard = nullptr;
// The menu in which New is greyed as a popup opens. Null leaves the menus alone, and SetUp resets
// it so that one test's choice does not reach the next.
HMENU g_greyOnOpening;

LRESULT FrameProcedure(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    switch (m) {
    case WM_INITMENU: g_heard->push_back("init menu"); return 0;
    case WM_INITMENUPOPUP:
        g_heard->push_back("popup " + std::to_string(LOWORD(lp)));
        // Brings New's state up to date as the menu opens, the way a frame greys Undo.
        if (g_greyOnOpening) EnableMenuItem(g_greyOnOpening, CmdNew, MF_BYCOMMAND | MF_GRAYED);
        return 0;
    case WM_COMMAND:
        // The high word is 1 for a command from an accelerator and 0 for one chosen in a menu,
        // hence "command 247/1".
        g_heard->push_back("command " + std::to_string(LOWORD(wp)) + "/" +
                           std::to_string(HIWORD(wp)));
        return 0;
    case WM_KEYDOWN:
    // Keys pressed with Alt arrive as WM_SYSKEYDOWN, so both messages are noted.
    case WM_SYSKEYDOWN:
        g_heard->push_back("key " + std::to_string(wp));
        return 0;
    default: return DefWindowProc(w, m, wp, lp);
    }
}

class AcceleratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetHeadless();
        // Set before the window exists, because CreateWindow can already call FrameProcedure,
        // which writes through this pointer.
        g_heard = &heard;
        g_greyOnOpening = HMENU();
        WNDCLASS wc;
        wc.lpfnWndProc = FrameProcedure;
        wc.lpszClassName = "AcceleratorTestFrame";
        RegisterClass(&wc);
        bar = CreateMenu();
        game = CreatePopupMenu();
        AppendMenu(game, MF_STRING, CmdNew, "&New");
        AppendMenu(game, MF_STRING, CmdSolitaire, "Solitaire");
        AppendMenu(game, MF_STRING, CmdQuit, "Quit");
        HMENU help = CreatePopupMenu();
        AppendMenu(help, MF_STRING, CmdAbout, "&About");
        // The order of these three calls gives the popup numbers the tests expect: Game is 0,
        // Options 1 and Help 2.
        AppendMenu(bar, MF_POPUP, HandleToWParam(game), "&Game");
        AppendMenu(bar, MF_POPUP, HandleToWParam(CreatePopupMenu()), "&Options");
        AppendMenu(bar, MF_POPUP, HandleToWParam(help), "&Help");
        frame = CreateWindow("AcceleratorTestFrame", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50,
                             40, 640, 480, HWND(), bar, HINSTANCE(), nullptr);
        ASSERT_TRUE(frame);
        // New has two shortcuts, F2 and Ctrl+N. FVIRTKEY entries compare the key code and the
        // modifiers.
        const ACCEL entries[] = {
            {FVIRTKEY, VK_F2, CmdNew},
            {FVIRTKEY | FCONTROL, 'N', CmdNew},
            {FVIRTKEY | FALT, 'X', CmdQuit},
            {FVIRTKEY, VK_F1, CmdAbout},
            // A character entry: the letter the key makes, whatever the modifiers.
            {0, 's', CmdSolitaire},
        };
        table = CreateAcceleratorTable(entries, int(std::size(entries)));
        ASSERT_TRUE(table);
        // Handles what creating the window left in the queue, then forgets it, so a test sees just
        // what its own keys cause.
        Pump();
        heard.clear();
    }
    void TearDown() override { DestroyAcceleratorTable(table); }

    // The loop of a program with an accelerator table.
    void Pump() {
        RunUntilIdle([this](const MSG& m) {
            // A translated key must stop here; if it were dispatched as well, the window would
            // hear the key besides the command.
            if (TranslateAccelerator(frame, table, &m)) return;
            TranslateMessage(&m);
            DispatchMessage(&m);
        });
    }
    // Leaves out menu and key notes, so the key cases can state just the commands they expect.
    std::vector<std::string> Commands() const {
        std::vector<std::string> commands;
        for (const std::string& h : heard) {
            if (h.starts_with("command")) commands.push_back(h);
        }
        return commands;
    }

    std::vector<std::string> heard;
    HMENU bar, game;
    HWND frame;
    HACCEL table;
};

struct KeyCase {
    const char* name;
    UINT key;
    bool alt, shift, control;
    // Empty when the key must give no command.
    std::vector<std::string> commands;
};

class AcceleratorKeys : public AcceleratorTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(AcceleratorKeys, GiveTheirCommandOnlyWithExactlyTheirModifiers) {
    const KeyCase& c = GetParam();
    PressKey(c.key, c.alt, c.shift, c.control);
    Pump();
    EXPECT_EQ(Commands(), c.commands);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AcceleratorKeys,
    ::testing::Values(KeyCase{"F2", VK_F2, false, false, false, {"command 247/1"}},
                      KeyCase{"CtrlN", 'N', false, false, true, {"command 247/1"}},
                      KeyCase{"AltX", 'X', true, false, false, {"command 246/1"}},
                      KeyCase{"F1", VK_F1, false, false, false, {"command 909/1"}},
                      KeyCase{"LetterS", 'S', false, false, false, {"command 1400/1"}},
                      KeyCase{"PlainN", 'N', false, false, false, {}},
                      KeyCase{"CtrlShiftN", 'N', false, true, true, {}},
                      KeyCase{"ShiftF2", VK_F2, false, true, false, {}},
                      KeyCase{"PlainX", 'X', false, false, false, {}},
                      KeyCase{"CtrlF1", VK_F1, false, false, true, {}}),
    CaseName<KeyCase>);

TEST_F(AcceleratorTest, TheMenuOpensForTheCommandFirstAndTheKeyGoesNoFurther) {
    PressKey(VK_F1);
    Pump();
    // About is in Help, the third popup, hence 2. The window can update the item's state before
    // the command is decided on.
    EXPECT_EQ(heard, (std::vector<std::string>{"init menu", "popup 2", "command 909/1"}));
}

TEST_F(AcceleratorTest, AKeyThatIsNoShortcutReachesTheWindow) {
    PressKey('N');
    Pump();
    // 78 is the key code of N. Without Ctrl no entry matches, so the menu is not asked either.
    EXPECT_EQ(heard, (std::vector<std::string>{"key 78"}));
}

TEST_F(AcceleratorTest, AShortcutWhoseItemIsGreyedAsTheMenuOpensGivesNothing) {
    // New is still enabled when the key is pressed and turns grey while WM_INITMENUPOPUP is
    // handled. The item's state must therefore be read after that message, or the command would
    // still be sent.
    g_greyOnOpening = game;
    PressKey(VK_F2);
    Pump();
    EXPECT_EQ(heard, (std::vector<std::string>{"init menu", "popup 0"}));
}

TEST_F(AcceleratorTest, AShortcutOfNoMenuItemStillGivesItsCommand) {
    // With the item gone there is no popup to open and no grey state to respect, so the command
    // comes without menu messages.
    DeleteMenu(game, CmdNew, MF_BYCOMMAND);
    PressKey(VK_F2);
    Pump();
    EXPECT_EQ(heard, (std::vector<std::string>{"command 247/1"}));
}

TEST_F(AcceleratorTest, WhileTheMouseIsCapturedTheMenuIsNotAsked) {
    // The same F2 on an enabled item would otherwise begin with "init menu" and "popup 0".
    SetCapture(frame);
    PressKey(VK_F2);
    Pump();
    ReleaseCapture();
    EXPECT_EQ(heard, (std::vector<std::string>{"command 247/1"}));
}

// A modal window disables its owner; the owner's shortcuts must not act under it.
TEST_F(AcceleratorTest, ADisabledWindowTranslatesNothing) {
    EnableWindow(frame, FALSE);
    MSG key;
    key.hwnd = frame;
    key.message = WM_KEYDOWN;
    key.wParam = VK_F2;
    EXPECT_EQ(TranslateAccelerator(frame, table, &key), 0);
    EnableWindow(frame, TRUE);
    EXPECT_TRUE(heard.empty());
    // The very same message is translated once the window is enabled, so its disabled state was
    // the reason for the 0 above.
    EXPECT_NE(TranslateAccelerator(frame, table, &key), 0);
}

TEST_F(AcceleratorTest, AKeyUpAndAForeignMessageAreNotTranslated) {
    MSG up;
    up.message = WM_KEYUP;
    // F2 is in the table, so it is the message kind that must rule this out.
    up.wParam = VK_F2;
    EXPECT_EQ(TranslateAccelerator(frame, table, &up), 0);
    MSG paint;
    paint.message = WM_PAINT;
    EXPECT_EQ(TranslateAccelerator(frame, table, &paint), 0);
    EXPECT_TRUE(heard.empty());
}

TEST_F(AcceleratorTest, ADestroyedTableTranslatesNothing) {
    MSG key;
    key.message = WM_KEYDOWN;
    key.wParam = VK_F2;
    // The list of one entry lives until the end of this statement, which is long enough for the
    // call to read it.
    const HACCEL gone = CreateAcceleratorTable(std::data({ACCEL{FVIRTKEY, VK_F2, CmdNew}}), 1);
    ASSERT_TRUE(DestroyAcceleratorTable(gone));
    // F2 was in the table while it existed, so a result of 0 shows that the handle is no longer
    // accepted. Destroying and copying must refuse it too.
    EXPECT_EQ(TranslateAccelerator(frame, gone, &key), 0);
    EXPECT_FALSE(DestroyAcceleratorTable(gone));
    EXPECT_EQ(CopyAcceleratorTable(gone, nullptr, 0), 0);
}

// ---- Tables from resources ----

void RegisterTable(const char* name, std::vector<unsigned char> bytes) {
    // Static, because the registered entry points at these bytes after the function returns.
    // Reserving 16 places keeps the elements where they are as long as no more than 16 tables are
    // added; the tests below need four.
    static std::vector<std::vector<unsigned char>> kept;
    static std::vector<platform::EmbeddedResource> entries;
    kept.reserve(16);
    entries.reserve(16);
    kept.push_back(std::move(bytes));
    platform::EmbeddedResource entry;
    entry.type = RT_ACCELERATOR;
    entry.name = name;
    entry.data = kept.back().data();
    entry.size = kept.back().size();
    entries.push_back(entry);
    platform::RegisterResources(&entries.back(), 1);
}

TEST(AcceleratorResources, ATableResourceLoadsOnceAndReadsBackItsEntries) {
    platform::ClearRegisteredResources();
    // Ctrl+Q 246, then F1 909 marked last.
    RegisterTable("KEYS", {0x09, 0x00, 'Q', 0x00, 246, 0x00, 0, 0,   //
                           0x81, 0x00, 0x70, 0x00, 0x8D, 0x03, 0, 0});
    const HACCEL table = LoadAccelerators(HINSTANCE(), "keys");
    ASSERT_TRUE(table);
    // The name is matched without regard to case, and a second load gives the same handle instead
    // of a new table.
    EXPECT_EQ(LoadAccelerators(HINSTANCE(), "KEYS"), table);
    // Without a buffer the call returns the number of entries.
    ASSERT_EQ(CopyAcceleratorTable(table, nullptr, 0), 2);
    ACCEL got[2];
    ASSERT_EQ(CopyAcceleratorTable(table, got, 2), 2);
    EXPECT_EQ(got[0].fVirt, FVIRTKEY | FCONTROL);
    EXPECT_EQ(got[0].key, 'Q');
    EXPECT_EQ(got[0].cmd, 246);
    // The end mark belongs to the resource format and must not show in the flags: 0x81 reads back
    // as FVIRTKEY.
    EXPECT_EQ(got[1].fVirt, FVIRTKEY);
    EXPECT_EQ(got[1].key, VK_F1);
    EXPECT_EQ(got[1].cmd, 909);
    platform::ClearRegisteredResources();
}

TEST(AcceleratorResources, AMissingOrDamagedTableLoadsAsNone) {
    platform::ClearRegisteredResources();
    // A complete entry, but without the end mark, so the table has no last entry.
    RegisterTable("UNMARKED", {0x01, 0x00, 0x71, 0x00, 247, 0x00, 0, 0});
    // Marked as last, but its 5 bytes are fewer than the 8 of an entry.
    RegisterTable("SHORT", {0x81, 0x00, 0x71, 0x00, 247});
    RegisterTable("EMPTY", {});
    for (const char* name : {"UNMARKED", "SHORT", "EMPTY", "ABSENT"}) {
        EXPECT_FALSE(LoadAccelerators(HINSTANCE(), name)) << name;
    }
    platform::ClearRegisteredResources();
}

} // namespace
