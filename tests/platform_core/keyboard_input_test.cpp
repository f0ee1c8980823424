// Keys: the focus window gets them; Alt and F10 go to the menu code through the default
// window procedure; Alt+F4 closes.
#include <functional>

#include "core_test_support.h"
#include "platform/core/nonclient.h"

namespace core_test {
namespace {

using namespace platform::testing;

// Checks where key presses end up: in the focus window, in the menu hook, or as a request to
// close. The fixture swaps the global non-client hooks for ones that record each menu key in this
// static list, which the capture-free hook can reach, and puts the old hooks back afterwards.
// Tests send keys, run the queue until idle, then compare this list or the message log.
std::vector<unsigned>& MenuKeys() {
    static std::vector<unsigned> keys;
    return keys;
}

class KeyboardInputTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The hooks are shared by the whole process, so they are copied before being changed;
        // TearDown restores them before the base class cleans up.
        saved_ = platform::NonClient();
        MenuKeys().clear();
        platform::NonClient().menuKey = [](HWND, HMENU, unsigned key) {
            MenuKeys().push_back(key);
            return true;
        };
        platform::NonClient().menuBarHeight = [](HWND, HMENU, int) { return 20; };
    }
    void TearDown() override {
        platform::NonClient() = saved_;
        CoreTest::TearDown();
    }
    // The menu handle is only a number; the replaced hooks never look at it.
    HWND FrameWithMenu() {
        HWND frame = CreateWindow("CoreTestPlain", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                  300, 200, HWND(), HMENU(0x999u), HINSTANCE(), nullptr);
        return frame;
    }

private:
    platform::NonClientHooks saved_;
};

TEST_F(KeyboardInputTest, KeysGoToTheFocusWindow) {
    HWND frame = FrameWithMenu();
    HWND child = Child(frame, 0, 0, 50, 50);
    Settle();
    EXPECT_EQ(GetFocus(), frame) << "showing the frame activated it and gave it the focus";
    // SetFocus returns the window that had the focus before.
    EXPECT_EQ(SetFocus(child), frame);
    // Drops the messages caused by the focus change, so that only the key's own remain.
    Log().clear();
    PressKey(VK_LEFT);
    RunUntilIdle();
    EXPECT_EQ(Messages(child), (std::vector<UINT>{WM_KEYDOWN, WM_KEYUP}));
    EXPECT_EQ(Only(WM_KEYDOWN).at(0).wParam, VK_LEFT);
}

TEST_F(KeyboardInputTest, AltF10AndAltLetterReachTheMenuCode) {
    HWND frame = FrameWithMenu();
    Settle();
    PressKey(VK_MENU);
    PressKey(VK_F10);
    PressKey('G', true);
    RunUntilIdle();
    // A tap of Alt alone is reported as 0, F10 and the letter by their key codes.
    EXPECT_EQ(MenuKeys(), (std::vector<unsigned>{0, VK_F10, 'G'}));
    const auto sys = Only(WM_SYSKEYDOWN);
    ASSERT_FALSE(sys.empty());
    // Only Alt+G yields a character, and it comes as WM_SYSCHAR, never as WM_CHAR.
    EXPECT_EQ(Only(WM_SYSCHAR).size(), 1u);
    EXPECT_EQ(Only(WM_CHAR).size(), 0u);
    EXPECT_TRUE(IsWindow(frame));
}

TEST_F(KeyboardInputTest, AltWithAnotherKeyIsNotAMenuTap) {
    FrameWithMenu();
    Settle();
    KeyDown(VK_MENU, true);
    KeyDown(VK_LEFT, true);
    // Left goes down and up while Alt is held, so the release of Alt no longer counts as a tap.
    KeyUp(VK_LEFT, true);
    KeyUp(VK_MENU);
    RunUntilIdle();
    EXPECT_TRUE(MenuKeys().empty());
}

// Alt+Tab away and back, a shortcut the desktop keeps for itself (Alt+F10 under some window
// managers), a click with Alt held: the release that follows is no menu tap.
TEST_F(KeyboardInputTest, AltWhoseReleaseFollowsSomethingElseIsNotAMenuTap) {
    struct Case {
        const char* what;
        std::function<void(HWND)> between;
    };
    const Case cases[] = {
        {"the focus went and came back", [](HWND frame) { LoseFocus(frame); GainFocus(frame); }},
        {"the desktop took the keys", [](HWND frame) { DesktopTakesKeys(frame); }},
        {"a click", [](HWND frame) { Click(frame, 50, 50); }},
        {"another key, released first", [](HWND) { PressKey(VK_F2, true); }},
    };
    for (const Case& c : cases) {
        HWND frame = FrameWithMenu();
        Settle();
        MenuKeys().clear();
        KeyDown(VK_MENU, true);
        // The press of Alt is handled before the interruption begins, and the interruption before
        // the release.
        RunUntilIdle();
        c.between(frame);
        RunUntilIdle();
        KeyUp(VK_MENU);
        RunUntilIdle();
        EXPECT_TRUE(MenuKeys().empty()) << c.what;
        // A spoiled tap must not spoil the next one. The repeated press still gives a single 0.
        KeyDown(VK_MENU, true);
        KeyDown(VK_MENU, true); // held: the key repeats
        KeyUp(VK_MENU);
        RunUntilIdle();
        EXPECT_EQ(MenuKeys(), std::vector<unsigned>{0}) << c.what << ", then a tap of its own";
        DestroyWindow(frame);
    }
}

TEST_F(KeyboardInputTest, AltF4AndTheDesktopsCloseButtonCloseTheWindow) {
    for (bool byKey : {true, false}) {
        HWND frame = FrameWithMenu();
        Settle();
        if (byKey) {
            PressKey(VK_F4, true);
        } else {
            RequestClose(frame);
        }
        RunUntilIdle();
        // Expecting one again on the second pass relies on the log being empty after Settle.
        EXPECT_EQ(Only(WM_CLOSE).size(), 1u);
        EXPECT_EQ(Only(WM_DESTROY).size(), 1u);
        EXPECT_FALSE(IsWindow(frame));
    }
}

} // namespace
} // namespace core_test
