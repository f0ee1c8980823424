// The card-game frame: its menus, Exit and closing, the new-game flow and its bounds.
#include <string>

#include "framework/window_helpers.h"
#include "framework_test_support.h"
#include "platform/testing.h"

namespace {

using platform::testing::OnNextModal;
using platform::testing::RunUntilIdle;

// The flags decide how item is read: a zero-based position with MF_BYPOSITION, a command id with
// MF_BYCOMMAND. The buffer starts zeroed, so a lookup that finds nothing gives an empty string,
// and a text of more than 127 characters comes back cut.
std::string ItemText(HMENU menu, UINT item, UINT flags) {
    char buffer[128] = {};
    GetMenuString(menu, item, buffer, sizeof buffer, flags);
    return buffer;
}

class BaseFrameTest : public FrameworkTest {};

TEST_F(BaseFrameTest, MenusComeFromTheStringTableWithTheAboutItemNamedAfterTheApplication) {
    auto app = MakeApplication<TestApp>();
    TestFrame& frame = app->Frame();
    EXPECT_EQ(GetMenu(frame.Handle), frame.MenuBar);
    // A wrong count stops the test here, because the checks below address items by position.
    ASSERT_EQ(GetMenuItemCount(frame.MenuBar), 2);
    EXPECT_EQ(ItemText(frame.MenuBar, 0, MF_BYPOSITION), "&Game");
    EXPECT_EQ(ItemText(frame.MenuBar, 1, MF_BYPOSITION), "&Help");
    EXPECT_EQ(GetSubMenu(frame.MenuBar, frame.GameMenuPosition()), frame.GameMenu);
    EXPECT_EQ(GetSubMenu(frame.MenuBar, 1), frame.HelpMenu);

    ASSERT_EQ(GetMenuItemCount(frame.GameMenu), 2);
    EXPECT_EQ(GetMenuItemID(frame.GameMenu, 0), UINT(CM_NEW));
    EXPECT_EQ(ItemText(frame.GameMenu, CM_NEW, MF_BYCOMMAND), "&New");
    EXPECT_EQ(GetMenuItemID(frame.GameMenu, 1), UINT(CM_EXIT));
    EXPECT_EQ(ItemText(frame.GameMenu, CM_EXIT, MF_BYCOMMAND), "E&xit");
    EXPECT_EQ(ItemText(frame.HelpMenu, CM_ABOUT, MF_BYCOMMAND), "&About Pellix Solitaire...");
}

TEST_F(BaseFrameTest, ExitEndsTheLoopWithTheWindowStillThere) {
    auto app = MakeApplication<TestApp>();
    const HWND window = app->Frame().Handle;
    // Posted, not sent: the command waits in the queue until Run takes it out, so it is the
    // running loop that Exit has to end.
    PostMessage(window, WM_COMMAND, CM_EXIT, 0);
    app->Run();
    EXPECT_TRUE(IsWindow(window));
    EXPECT_EQ(app->Frame().destroyMessages, 0);
}

TEST_F(BaseFrameTest, ClosingTheWindowEndsTheLoopAfterItsDestruction) {
    auto app = MakeApplication<TestApp>();
    const HWND window = app->Frame().Handle;
    RunUntilIdle();
    platform::testing::RequestClose(window);
    // Run returning is part of the check, since a loop that outlived its window would hang the
    // test here.
    app->Run();
    EXPECT_FALSE(IsWindow(window));
    // The frame object outlives its window, so its counter can still be read once the handle is
    // dead.
    EXPECT_EQ(app->Frame().destroyMessages, 1);
}

TEST_F(BaseFrameTest, NewStartsAGameWithoutAskingWhenTheGameMayBeAbandoned) {
    auto app = MakeApplication<TestApp>();
    // Set beforehand so that finding it false afterwards shows the new game cleared it.
    app->GameOver = true;
    SendMessage(app->Frame().Handle, WM_COMMAND, CM_NEW, 0);
    EXPECT_EQ(app->newGames, 1);
    EXPECT_FALSE(app->GameOver);
    EXPECT_TRUE(platform::testing::UnansweredModals().empty());
}

class StubbornFrame : public TestFrame {
  public:
    using TestFrame::TestFrame;
    // A fixed refusal sends CM_NEW down the path that asks, whatever state the game is in.
    bool CanAbandonGame() override { return false; }
};

class StubbornApp : public TestApp {
  public:
    void InitMainWindow() override {
        auto frame = std::make_unique<StubbornFrame>(this, Name.c_str());
        // Create comes before the move into MainWindow, which leaves the local pointer null.
        // MenuBar is read as an argument here, so the constructor must already have made it.
        frame->Create("MainFrame", WS_OVERLAPPEDWINDOW, 100, 80, 640, 480, HWND(), frame->MenuBar,
                      ModuleInstance, nullptr);
        MainWindow = std::move(frame);
    }
};

TEST_F(BaseFrameTest, NewAsksFirstWhenTheGameMustNotBeAbandonedLightly) {
    auto app = MakeApplication<StubbornApp>();
    struct Case {
        const char* button;
        int expectedGames;
    };
    for (const Case& c : {Case{"No", 0}, Case{"Yes", 1}}) {
        // Both rounds share one application, so the count restarts and "Yes" expects 1 whatever
        // "No" did.
        app->newGames = 0;
        std::string caption;
        std::vector<std::string> texts;
        // Registered before the command is sent: the box runs inside SendMessage, which returns
        // only after a button has closed it. The captured strings are therefore filled by the time
        // they are checked.
        OnNextModal([&](HWND box) {
            caption = platform::testing::WindowText(box);
            texts = platform::testing::ChildTexts(box);
            platform::testing::PressButton(box, c.button);
        });
        SendMessage(app->Frame().Handle, WM_COMMAND, CM_NEW, 0);
        EXPECT_EQ(caption, "Start a New Game");
        bool questionShown = false;
        // The child texts include more than the question, such as the button labels, so one text
        // beginning with the phrase is enough.
        for (const std::string& text : texts)
            if (text.find("Are you sure?") == 0) questionShown = true;
        EXPECT_TRUE(questionShown);
        EXPECT_EQ(app->newGames, c.expectedGames) << c.button;
    }
}

TEST_F(BaseFrameTest, DrawingBoundsAreTheMainWindowsClientSizeLessOne) {
    auto app = MakeApplication<TestApp>();
    RECT client{};
    GetClientRect(app->Frame().Handle, &client);
    EXPECT_EQ(GetMaxX(), client.right - 1);
    EXPECT_EQ(GetMaxY(), client.bottom - 1);
    EXPECT_EQ(MainWindowHandle(), app->Frame().Handle);
    EXPECT_EQ(app->Frame().MinX(), 0);
    EXPECT_EQ(app->Frame().MinY(), 0);
}

TEST_F(BaseFrameTest, MaxXOfA640PixelClientAreaIs639) {
    auto app = MakeApplication<TestApp>();
    const HWND window = app->Frame().Handle;
    RECT client{};
    GetClientRect(window, &client);
    RECT outer{};
    GetWindowRect(window, &outer);
    // The width that borders take from the client area. With an outer width of 640 and a client
    // width of 624 it is 16, so the window is resized to 656, its client area becomes 640 and MaxX
    // answers 639.
    const int decoration = (outer.right - outer.left) - client.right;
    SetWindowPos(window, HWND(), 0, 0, 640 + decoration, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(app->Frame().MaxX(), 639);
}

TEST_F(BaseFrameTest, ApplicationNamesAreKeptToSixtyFourCharacters) {
    class LongNamedApp : public BaseApp {
      public:
        // Eighty characters are sixteen over the limit, so a name kept whole would fail the
        // comparison.
        LongNamedApp() : BaseApp(std::string(80, 'n').c_str()) {}
        const char* Title() override { return ""; }
    } app;
    EXPECT_EQ(app.Name, std::string(64, 'n'));
}

TEST_F(BaseFrameTest, TheApplicationIsReachableOnlyWhileItLives) {
    {
        // The inner scope destroys the application before the last two checks, which need both
        // globals to answer null instead of a stale pointer or handle.
        auto app = MakeApplication<TestApp>();
        EXPECT_EQ(Application, app.get());
    }
    EXPECT_EQ(Application, nullptr);
    EXPECT_EQ(MainWindowHandle(), HWND());
}

} // namespace
