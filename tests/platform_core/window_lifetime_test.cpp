// Classes, creation, window longs and texts, and destruction in every awkward place.
#include "core_test_support.h"

namespace core_test {
namespace {

using namespace platform::testing;

// Takes windows from creation to destruction through the window API, checking return values and
// the messages that reach the window procedure. Some tests put a lambda in OnMessage(): a pair
// whose first member is true settles the message with the second as its result, while false lets
// the usual handling go on. Sent messages are handled before the call returns, whereas posted ones
// wait for RunUntilIdle().
class WindowLifetimeTest : public CoreTest {};

TEST_F(WindowLifetimeTest, ClassNamesAreTakenOnceAndMatchWithoutCase) {
    WNDCLASS wc;
    wc.lpfnWndProc = &RecordingProc;
    // Differs from CoreTestPlain, the class created in the next test, in case alone, so the name
    // counts as taken and registration returns 0.
    wc.lpszClassName = "coretestplain";
    EXPECT_EQ(RegisterClass(&wc), 0);
    WNDCLASS info;
    ASSERT_TRUE(GetClassInfo(HINSTANCE(), "CORETESTDOUBLE", &info));
    EXPECT_EQ(info.style, CS_DBLCLKS);
    EXPECT_FALSE(CreateWindow("NoSuchClass", "", WS_OVERLAPPED, 0, 0, 10, 10, HWND(), HMENU(),
                              HINSTANCE(), nullptr));
    EXPECT_EQ(RegisterClass(nullptr), 0);
}

TEST_F(WindowLifetimeTest, CreationSendsMoveAndSizeBeforeItReturns) {
    // CreateWindow has not returned yet when these messages arrive, so the handle is caught inside
    // the hook and compared afterwards.
    HWND created;
    OnMessage() = [&](HWND w, UINT m, WPARAM, LPARAM) -> std::pair<bool, LRESULT> {
        if (m == WM_SIZE || m == WM_MOVE) created = w;
        return {false, 0};
    };
    HWND frame = CreateWindow("CoreTestPlain", "Frame", WS_OVERLAPPEDWINDOW, 10, 20, 300, 200,
                              HWND(), HMENU(), HINSTANCE(), nullptr);
    EXPECT_EQ(created, frame);
    const auto sizes = Only(WM_SIZE);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0].wParam, SIZE_RESTORED);
    // With no menu, the client area is the full 300 by 200 asked for.
    EXPECT_EQ(LOWORD(sizes[0].lParam), 300);
    EXPECT_EQ(HIWORD(sizes[0].lParam), 200);
    EXPECT_FALSE(IsWindowVisible(frame)) << "no WS_VISIBLE";
}

TEST_F(WindowLifetimeTest, ExtraBytesHoldAPointerEvenWhenTheClassAsksForFour) {
    HWND frame = Frame();
    int object = 0;
    const LONG_PTR address = reinterpret_cast<LONG_PTR>(&object);
    // The call returns the previous value, so 0 also shows that the storage starts cleared. An
    // address takes eight bytes on a 64-bit build, more than the four in the test's name.
    EXPECT_EQ(SetWindowLongPtr(frame, 0, address), 0);
    EXPECT_EQ(GetWindowLongPtr(frame, 0), address);
    EXPECT_EQ(GetWindowLongPtr(frame, 64), 0) << "beyond the storage";
    EXPECT_EQ(SetWindowLongPtr(frame, GWLP_USERDATA, 5), 0);
    EXPECT_EQ(GetWindowLongPtr(frame, GWLP_USERDATA), 5);
    EXPECT_EQ(GetWindowLong(frame, GWL_STYLE) & static_cast<LONG>(WS_VISIBLE), static_cast<LONG>(WS_VISIBLE));
    HWND child = Child(frame, 0, 0, 5, 5, 42);
    EXPECT_EQ(GetDlgCtrlID(child), 42);
    EXPECT_EQ(GetWindowLongPtr(child, GWLP_ID), 42);
    EXPECT_EQ(GetParent(child), frame);
}

TEST_F(WindowLifetimeTest, WindowTextsRoundTripAndTruncate) {
    HWND frame = Frame();
    EXPECT_TRUE(SetWindowText(frame, "Pellix Solitaire"));
    EXPECT_EQ(GetWindowTextLength(frame), 16);
    // Room for six characters and the terminating null; the returned count leaves the null out.
    char small[7];
    EXPECT_EQ(GetWindowText(frame, small, sizeof small), 6);
    EXPECT_STREQ(small, "Pellix");
    EXPECT_EQ(FindWindowByCaption("Pellix Solitaire"), frame);
}

TEST_F(WindowLifetimeTest, DestroyWindowTakesChildrenFirstWithDestroyToEach) {
    HWND frame = Frame();
    HWND a = Child(frame, 0, 0, 10, 10, 1);
    HWND b = Child(frame, 20, 0, 10, 10, 2);
    HWND inner = Child(a, 0, 0, 5, 5, 3);
    Settle();
    std::vector<HWND> destroyed;
    OnMessage() = [&](HWND w, UINT m, WPARAM, LPARAM) -> std::pair<bool, LRESULT> {
        if (m == WM_DESTROY) {
            destroyed.push_back(w);
            // Still a window while it hears of its destruction.
            EXPECT_TRUE(IsWindow(w));
        }
        return {false, 0};
    };
    EXPECT_TRUE(DestroyWindow(frame));
    // Depth first: inner goes before its parent a, then b follows in creation order, and frame
    // comes last.
    EXPECT_EQ(destroyed, (std::vector<HWND>{inner, a, b, frame}));
    for (HWND w : {frame, a, b, inner}) EXPECT_FALSE(IsWindow(w));
    EXPECT_TRUE(TopLevelWindows().empty());
}

TEST_F(WindowLifetimeTest, WindowDestroyedInsideItsOwnHandlerIsSafe) {
    HWND frame = Frame();
    Settle();
    OnMessage() = [&](HWND w, UINT m, WPARAM, LPARAM) -> std::pair<bool, LRESULT> {
        if (m == WM_USER) {
            DestroyWindow(w);
            // Every call on it now fails quietly, inside the handler too.
            EXPECT_FALSE(IsWindow(w));
            EXPECT_EQ(SendMessage(w, WM_USER + 1, 0, 0), 0);
            EXPECT_FALSE(InvalidateRect(w, nullptr, TRUE));
            return {true, 0};
        }
        if (m == WM_LBUTTONDOWN) {
            DestroyWindow(w);
            return {true, 0};
        }
        return {false, 0};
    };
    SendMessage(frame, WM_USER, 0, 0);
    EXPECT_FALSE(IsWindow(frame));

    HWND other = Frame();
    Settle();
    // The press destroys the window halfway through the run, so the click's release and WM_USER +
    // 2 find a handle that no longer names a window.
    PostMessage(other, WM_USER + 1, 0, 0);
    Click(other, 10, 10);
    PostMessage(other, WM_USER + 2, 0, 0);
    RunUntilIdle();
    EXPECT_FALSE(IsWindow(other));
    EXPECT_EQ(Only(WM_LBUTTONUP).size(), 0u) << "the release had no window left";
}

TEST_F(WindowLifetimeTest, CloseByDefaultDestroysAndCanBeRefused) {
    HWND frame = Frame();
    Settle();
    // True for WM_CLOSE alone, which holds off the default handling that would destroy the window;
    // clearing the hook later lets the same message through.
    OnMessage() = [](HWND, UINT m, WPARAM, LPARAM) -> std::pair<bool, LRESULT> {
        return {m == WM_CLOSE, 0};
    };
    SendMessage(frame, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(frame));
    OnMessage() = nullptr;
    SendMessage(frame, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(frame));
}

TEST_F(WindowLifetimeTest, DestroyingTheCaptureAndFocusHolderLetsGoOfThem) {
    HWND frame = Frame();
    HWND child = Child(frame, 0, 0, 10, 10);
    Settle();
    SetCapture(child);
    SetFocus(child);
    DestroyWindow(child);
    EXPECT_FALSE(GetCapture());
    // Focus passes to the parent, while capture ends up with no window.
    EXPECT_EQ(GetFocus(), frame);
}

} // namespace
} // namespace core_test
