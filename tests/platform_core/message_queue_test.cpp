// The one message queue: posting order, direct sends, the quit message, bad handles.
#include <thread>

#include "core_test_support.h"

namespace core_test {
namespace {

using namespace platform::testing;

// Checks the order in which queued and sent messages reach a window, how the quit message ends the
// loop, and what calls answer for dead or made-up handles. Most tests create a frame, let it
// settle, install a handler through OnMessage or rely on the message log, then run the queue and
// compare. Posts from a second thread are joined before the queue runs, which keeps the expected
// order fixed.
class MessageQueueTest : public CoreTest {};

TEST_F(MessageQueueTest, PostedMessageArrivesAfterTheOneBeingHandled) {
    HWND frame = Frame();
    Settle();
    std::vector<std::string> order;
    // The first half of the returned pair says whether the handler dealt with the message, the
    // second is the answer for the sender.
    OnMessage() = [&](HWND w, UINT m, WPARAM wp, LPARAM) -> std::pair<bool, LRESULT> {
        if (m == WM_USER) {
            order.push_back("first begins");
            PostMessage(w, WM_USER + 1, 11, 0);
            PostMessage(w, WM_USER + 1, 12, 0);
            // Called after both posts, yet handled first: a send runs the handler nested inside
            // this one, while the posts wait for the loop.
            SendMessage(w, WM_USER + 2, 0, 0);
            order.push_back("first ends");
            return {true, 0};
        }
        if (m == WM_USER + 1) order.push_back("posted " + std::to_string(wp));
        if (m == WM_USER + 2) order.push_back("sent");
        return {false, 0};
    };
    PostMessage(frame, WM_USER, 0, 0);
    RunUntilIdle();
    EXPECT_EQ(order, (std::vector<std::string>{"first begins", "sent", "first ends", "posted 11",
                                               "posted 12"}));
}

TEST_F(MessageQueueTest, SendMessageReturnsTheHandlersAnswerAtOnce) {
    HWND frame = Frame();
    Settle();
    OnMessage() = [](HWND, UINT m, WPARAM wp, LPARAM lp) -> std::pair<bool, LRESULT> {
        // With wp 4 and lp 2 this gives 402, which shows that both parameters arrive and the
        // answer comes back.
        if (m == WM_USER + 3) return {true, static_cast<LRESULT>(wp * 100 + lp)};
        return {false, 0};
    };
    EXPECT_EQ(SendMessage(frame, WM_USER + 3, 4, 2), 402);
    EXPECT_EQ(Messages(), (std::vector<UINT>{WM_USER + 3}));
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) << "nothing was queued";
}

TEST_F(MessageQueueTest, QuitMessageEndsGetMessageWithItsCode) {
    HWND frame = Frame();
    Settle();
    PostMessage(frame, WM_USER, 0, 0);
    // Posted after WM_USER, so the first GetMessage still returns TRUE with that message and only
    // the second returns FALSE.
    PostQuitMessage(3);
    MSG msg;
    ASSERT_EQ(GetMessage(&msg, HWND(), 0, 0), TRUE);
    EXPECT_EQ(msg.message, WM_USER);
    EXPECT_EQ(GetMessage(&msg, HWND(), 0, 0), FALSE);
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(MessageQueueTest, RunUntilIdleLeavesTheQuitMessageForTheLoop) {
    PostQuitMessage(0);
    // A false result reports the quit message, which stays queued for the GetMessage below.
    EXPECT_FALSE(RunUntilIdle());
    MSG msg;
    EXPECT_EQ(GetMessage(&msg, HWND(), 0, 0), FALSE);
}

TEST_F(MessageQueueTest, BadAndStaleHandlesFailQuietly) {
    HWND frame = Frame();
    Settle();
    ASSERT_TRUE(DestroyWindow(frame));
    // One handle was valid until its window was destroyed, the other never was; both must fail
    // alike.
    const HWND forged(0x12345u);
    for (HWND bad : {frame, forged}) {
        EXPECT_FALSE(PostMessage(bad, WM_USER, 0, 0));
        EXPECT_EQ(SendMessage(bad, WM_USER, 0, 0), 0);
        EXPECT_FALSE(IsWindow(bad));
        EXPECT_FALSE(DestroyWindow(bad));
        RECT r{1, 2, 3, 4};
        EXPECT_FALSE(GetClientRect(bad, &r));
        EXPECT_FALSE(ShowWindow(bad, SW_SHOW));
        EXPECT_FALSE(InvalidateRect(bad, nullptr, TRUE));
        EXPECT_EQ(GetWindowLongPtr(bad, 0), 0);
        EXPECT_FALSE(SetWindowText(bad, "x"));
        EXPECT_FALSE(GetDC(bad));
    }
    MSG msg;
    // The error answer is -1, which is not zero, so a loop that tests only for non-zero would run
    // on; it has to test for more than 0.
    EXPECT_EQ(GetMessage(nullptr, HWND(), 0, 0), -1);
    EXPECT_EQ(GetMessage(&msg, forged, 0, 0), -1);
}

TEST_F(MessageQueueTest, MessagesQueuedForAWindowThatDiesAreDropped) {
    HWND frame = Frame();
    HWND other = Frame();
    Settle();
    PostMessage(frame, WM_USER, 0, 0);
    PostMessage(other, WM_USER + 1, 0, 0);
    DestroyWindow(frame);
    // Cleared after the destruction, so the messages that DestroyWindow itself caused are not
    // counted.
    Log().clear();
    RunUntilIdle();
    EXPECT_EQ(Messages(), (std::vector<UINT>{WM_USER + 1}));
}

TEST_F(MessageQueueTest, TranslateMessageMakesCharactersFromKeys) {
    HWND frame = Frame();
    Settle();
    // The key is a virtual key code and the character is what it should produce: the A key gives a
    // small a, or a capital with shift.
    const struct {
        UINT key;
        bool shift;
        WPARAM character;
    } cases[] = {{'A', false, 'a'}, {'A', true, 'A'}, {'7', false, '7'}, {VK_RETURN, false, '\r'},
                 {VK_ESCAPE, false, 0x1B}, {VK_SPACE, false, ' '}};
    for (const auto& c : cases) {
        Log().clear();
        PressKey(c.key, false, c.shift);
        RunUntilIdle();
        const auto chars = Only(WM_CHAR);
        // Stops the test before chars[0] is read from an empty list.
        ASSERT_EQ(chars.size(), 1u) << c.key;
        EXPECT_EQ(chars[0].wParam, c.character);
        EXPECT_EQ(chars[0].window, frame);
    }
    Log().clear();
    PressKey(VK_F1);
    RunUntilIdle();
    EXPECT_TRUE(Only(WM_CHAR).empty()) << "a function key makes no character";
}

// Another thread's posts come in order after what was posted before them, and one for a
// window that has gone by then is dropped.
TEST_F(MessageQueueTest, PostsFromAnotherThreadJoinTheQueue) {
    HWND frame = Frame();
    Settle();
    std::vector<WPARAM> seen;
    OnMessage() = [&](HWND, UINT m, WPARAM wp, LPARAM) -> std::pair<bool, LRESULT> {
        if (m == WM_USER + 1) seen.push_back(wp);
        return {false, 0};
    };
    PostMessage(frame, WM_USER + 1, 1, 0);
    std::thread worker([frame] {
        for (WPARAM k = 2; k <= 50; ++k) PostMessageFromAnyThread(frame, WM_USER + 1, k, 0);
    });
    // Joining first puts all 49 posts in the queue behind the one made above, and seen is filled
    // only on this thread.
    worker.join();
    RunUntilIdle();
    ASSERT_EQ(seen.size(), 50u);
    // Values run from 1 to 50, so index 0 holds 1 and index 49 holds 50.
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], i + 1);

    HWND gone = CreateWindowEx(0, "STATIC", "", WS_CHILD, 0, 0, 1, 1, frame, HMENU(), HINSTANCE(), nullptr);
    std::thread late([gone] { PostMessageFromAnyThread(gone, WM_USER + 1, 99, 0); });
    // The post is made while the window still exists; it is destroyed before the queue runs, so 99
    // must never be seen.
    late.join();
    DestroyWindow(gone);
    RunUntilIdle();
    EXPECT_EQ(seen.size(), 50u);
}

} // namespace
} // namespace core_test
