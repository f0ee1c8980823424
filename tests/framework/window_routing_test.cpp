// How messages reach window objects: the command filter, default handling after an answer
// of 0, and what happens before and after an object is bound to its window.
#include <vector>

#include "framework/window_object.h"
#include "framework_test_support.h"
#include "platform/testing.h"

namespace {

// Sends real messages to windows created through OWindow and checks which ones reach the object's
// handlers, with what decoded arguments and what answer. Test windows derived from OWindow either
// record what they receive or paint their background. SendMessage returns only after the message
// is handled, so its effects can be checked at once, while injected input and painting need the
// message queue run until idle first. An object receives messages only between the end of Create
// and its own destruction, and the tests cover both ends of that span.
struct Call {
    UINT message;
    int first;
    int x;
    int y;
};

// Keeps two logs: seen takes every message on arrival, calls only those the base class routed to
// one of the handlers below. The handlers answer 1, which keeps the default procedure from running
// afterwards.
class RecordingWindow : public OWindow {
  public:
    LRESULT WndProc(UINT message, WPARAM first, LPARAM second) override {
        seen.push_back(message);
        // WM_CLOSE skips the base class, so closeAnswer alone decides whether the default
        // procedure goes on to destroy the window.
        if (message == WM_CLOSE) return closeAnswer;
        return OWindow::WndProc(message, first, second);
    }
    LRESULT OnCommand(std::uint16_t id) override {
        calls.push_back({WM_COMMAND, id, 0, 0});
        return 1;
    }
    LRESULT OnLButtonDown(WPARAM, std::int16_t x, std::int16_t y) override {
        calls.push_back({WM_LBUTTONDOWN, 0, x, y});
        return 1;
    }
    LRESULT OnMouseMove(WPARAM keys, std::int16_t x, std::int16_t y) override {
        calls.push_back({WM_MOUSEMOVE, int(keys), x, y});
        return 1;
    }
    LRESULT OnSize(WPARAM type, std::int16_t w, std::int16_t h) override {
        calls.push_back({WM_SIZE, int(type), w, h});
        return 1;
    }

    HWND CreateTopLevel() {
        return Create("Routing", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 40, 300, 200, HWND(),
                      HMENU(), ModuleInstance, nullptr);
    }

    std::vector<UINT> seen;
    std::vector<Call> calls;
    LRESULT closeAnswer = 0;
};

class PaintedWindow : public OWindow {
  public:
    LRESULT OnEraseBackground(HDC dc) override {
        // An answer of 0 leaves the erasing to the default procedure, which fills with the class's
        // background brush; 1 says the background is done.
        if (!paintOwnBackground) return 0;
        RECT client{};
        GetClientRect(Handle, &client);
        const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        FillRect(dc, &client, red);
        DeleteObject(red);
        return 1;
    }
    bool paintOwnBackground = false;
};

class WindowRoutingTest : public FrameworkTest {};

TEST_F(WindowRoutingTest, OnlyMenuAndAcceleratorCommandsReachOnCommand) {
    RecordingWindow window;
    ASSERT_TRUE(window.CreateTopLevel());
    struct Case {
        WORD notification;
        bool reachesOnCommand;
    };
    // The high word of the first parameter is 0 for a menu choice and 1 for an accelerator; higher
    // values are notifications from controls. The cases cover both sides of that boundary and the
    // largest word.
    const Case cases[] = {{0, true}, {1, true}, {2, false}, {0x300, false}, {0xFFFF, false}};
    for (const Case& c : cases) {
        // The same window serves all cases, so calls left from an earlier one would spoil the
        // count.
        window.calls.clear();
        const LRESULT answer =
            SendMessage(window.Handle, WM_COMMAND, MAKEWPARAM(321, c.notification), 0);
        if (c.reachesOnCommand) {
            ASSERT_EQ(window.calls.size(), 1u) << "notification " << c.notification;
            EXPECT_EQ(window.calls[0].first, 321);
            EXPECT_EQ(answer, 1);
        } else {
            EXPECT_TRUE(window.calls.empty()) << "notification " << c.notification;
            // The default procedure answered: a plain window has nothing to say to it.
            EXPECT_EQ(answer, 0);
        }
    }
}

TEST_F(WindowRoutingTest, AnAnswerOfZeroLetsTheDefaultProcedureRun) {
    // The default handling of WM_CLOSE destroys the window; a nonzero answer prevents it.
    RecordingWindow keeps;
    ASSERT_TRUE(keeps.CreateTopLevel());
    keeps.closeAnswer = 1;
    SendMessage(keeps.Handle, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(keeps.Handle));

    RecordingWindow closes;
    ASSERT_TRUE(closes.CreateTopLevel());
    SendMessage(closes.Handle, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(closes.Handle));
}

TEST_F(WindowRoutingTest, ErasingFallsBackToTheWindowColourUnlessTheObjectPaints) {
    for (const bool own : {false, true}) {
        PaintedWindow window;
        window.paintOwnBackground = own;
        ASSERT_TRUE(window.Create("Erase", WS_POPUP | WS_VISIBLE, 0, 0, 80, 60, HWND(), HMENU(),
                                  ModuleInstance, nullptr));
        // Lets the pending erase and paint happen before a pixel is read.
        platform::testing::RunUntilIdle();
        POINT inside{40, 30};
        ClientToScreen(window.Handle, &inside);
        RECT outer{};
        GetWindowRect(window.Handle, &outer);
        // WindowPixel is given positions from the window's outer corner, so the client point goes
        // to screen coordinates and the corner is subtracted.
        const COLORREF pixel = platform::testing::WindowPixel(window.Handle, inside.x - outer.left,
                                                              inside.y - outer.top);
        EXPECT_EQ(pixel, own ? RGB(255, 0, 0) : GetSysColor(COLOR_WINDOW)) << "own " << own;
        DestroyWindow(window.Handle);
    }
}

TEST_F(WindowRoutingTest, MessagesDuringCreationGetDefaultHandlingOnly) {
    RecordingWindow window;
    ASSERT_TRUE(window.CreateTopLevel());
    // WM_CREATE, the first WM_SIZE and WM_MOVE arrive before the object is bound.
    EXPECT_TRUE(window.seen.empty());
    EXPECT_TRUE(window.calls.empty());

    // The same kind of message sent after Create does arrive, so the empty logs above come from
    // timing and not from a handler that never runs. The low word carries the width, the high word
    // the height.
    SendMessage(window.Handle, WM_SIZE, SIZE_RESTORED, MAKELPARAM(120, 90));
    ASSERT_EQ(window.calls.size(), 1u);
    EXPECT_EQ(window.calls[0].x, 120);
    EXPECT_EQ(window.calls[0].y, 90);
}

TEST_F(WindowRoutingTest, MousePositionsOutsideTheClientAreaArriveNegative) {
    RecordingWindow window;
    ASSERT_TRUE(window.CreateTopLevel());
    // Each coordinate travels as a 16-bit word: -5 becomes 0xFFFB, which read as unsigned would
    // give 65531. The handlers must therefore get the words sign-extended.
    SendMessage(window.Handle, WM_MOUSEMOVE, MK_LBUTTON,
                MAKELPARAM(WORD(std::int16_t(-5)), WORD(std::int16_t(-12))));
    ASSERT_EQ(window.calls.size(), 1u);
    EXPECT_EQ(window.calls[0].first, int(MK_LBUTTON));
    EXPECT_EQ(window.calls[0].x, -5);
    EXPECT_EQ(window.calls[0].y, -12);
}

TEST_F(WindowRoutingTest, InjectedClickReachesTheObjectAtClientCoordinates) {
    RecordingWindow window;
    ASSERT_TRUE(window.CreateTopLevel());
    platform::testing::RunUntilIdle();
    platform::testing::Click(window.Handle, 30, 25);
    platform::testing::RunUntilIdle();
    bool pressed = false;
    // Searches the log instead of checking its size, since mouse moves and sizing are recorded in
    // it too.
    for (const Call& call : window.calls)
        if (call.message == WM_LBUTTONDOWN) {
            pressed = true;
            EXPECT_EQ(call.x, 30);
            EXPECT_EQ(call.y, 25);
        }
    EXPECT_TRUE(pressed);
}

TEST_F(WindowRoutingTest, AWindowOutlivingItsObjectGetsDefaultHandling) {
    HWND handle;
    {
        RecordingWindow window;
        handle = window.CreateTopLevel();
        ASSERT_TRUE(handle);
    }
    // The object's end must clear its pointer from the window's slot, or the messages below would
    // be dispatched through a dangling pointer.
    EXPECT_EQ(GetWindowLongPtr(handle, OWindowObjectSlot), 0);
    // Reaches no freed object; the default procedure closes the window.
    SendMessage(handle, WM_COMMAND, 5, 0);
    SendMessage(handle, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(handle));
}

TEST_F(WindowRoutingTest, TheSharedClassIsRegisteredAsTheProgramNeedsIt) {
    WNDCLASS info;
    ASSERT_TRUE(GetClassInfo(ModuleInstance, OWindowClassName, &info));
    EXPECT_EQ(info.style, 11u);
    EXPECT_EQ(info.lpfnWndProc, &OWindowProc);
    // The extra window bytes hold the pointer to the bound object, so there must be room for at
    // least one pointer.
    EXPECT_GE(info.cbWndExtra, int(sizeof(void*)));
    EXPECT_EQ(info.hbrBackground, SysColorBrushValue(COLOR_WINDOW));
}

} // namespace
