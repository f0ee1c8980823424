// A window class whose procedure records every message and can be told how to answer, for
// the window manager's tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "platform/kernel.h"
#include "platform/testing.h"
#include "platform/user.h"

namespace core_test {

// Messages reach RecordingProc, which logs the recorded kinds, offers each message to the handler
// in OnMessage, and falls back to DefWindowProc. The log and the handler are process-wide statics
// shared by the tests, so CoreTest empties both in SetUp before it registers the window classes. A
// test typically creates windows, calls Settle, scripts messages or input, runs the queue and
// reads the log through Messages or Only.
struct Received {
    HWND window;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// Messages the recorder keeps; the rest of the traffic (activation, focus) is left out so
// that tests read what they are about.
inline bool IsRecorded(UINT message) {
    // Kinds missing here still reach the handler; WM_ERASEBKGND, for example, can be answered but
    // leaves no trace in the log.
    switch (message) {
    case WM_USER:
    case WM_USER + 1:
    case WM_USER + 2:
    case WM_USER + 3:
    case WM_DESTROY:
    case WM_SIZE:
    case WM_MOVE:
    case WM_PAINT:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSCHAR:
    case WM_CLOSE: return true;
    default: return false;
    }
}

inline std::vector<Received>& Log() {
    static std::vector<Received> log;
    return log;
}

using Handler = std::function<std::pair<bool, LRESULT>(HWND, UINT, WPARAM, LPARAM)>;
// The handler returns a pair: true with the result to give back, or false to let DefWindowProc
// answer.
inline Handler& OnMessage() {
    static Handler handler;
    return handler;
}

inline LRESULT RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Logged before the handler runs, so handled messages appear too, and a message sent from
    // inside a handler follows the one that caused it.
    if (IsRecorded(message)) Log().push_back(Received{window, message, wParam, lParam});
    if (OnMessage()) {
        const auto [handled, result] = OnMessage()(window, message, wParam, lParam);
        if (handled) return result;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// A null window selects the messages of all windows, in order of arrival.
inline std::vector<UINT> Messages(HWND window = HWND()) {
    std::vector<UINT> out;
    for (const Received& r : Log()) {
        if (!window || r.window == window) out.push_back(r.message);
    }
    return out;
}

inline std::vector<Received> Only(UINT message) {
    std::vector<Received> out;
    for (const Received& r : Log()) {
        if (r.message == message) out.push_back(r);
    }
    return out;
}

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first: the same class names are registered for each test, and
        // RegisterClass refuses a name that is still taken.
        platform::testing::ResetHeadless();
        Log().clear();
        OnMessage() = nullptr;
        Register("CoreTestPlain", CS_HREDRAW | CS_VREDRAW);
        Register("CoreTestDouble", CS_DBLCLKS);
    }
    // Handlers often capture a test's locals by reference, so none may outlive the test.
    void TearDown() override { OnMessage() = nullptr; }

    static void Register(const char* name, UINT style) {
        WNDCLASS wc;
        wc.style = style;
        wc.lpfnWndProc = &RecordingProc;
        wc.cbWndExtra = 4;
        wc.hbrBackground = HBRUSH(GetStockObject(WHITE_BRUSH));
        wc.lpszClassName = name;
        // A failed ASSERT returns from Register alone; the caller carries on.
        ASSERT_NE(RegisterClass(&wc), 0);
    }

    static HWND Frame(const char* className = "CoreTestPlain", int x = 100, int y = 50,
                      int width = 400, int height = 300) {
        HWND frame = CreateWindow(className, "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, x, y,
                                  width, height, HWND(), HMENU(), GetModuleHandle(nullptr), nullptr);
        EXPECT_TRUE(frame);
        return frame;
    }

    static HWND Child(HWND parent, int x, int y, int width, int height, int id = 7,
                      const char* className = "CoreTestPlain", DWORD style = 0) {
        // For a child window the menu parameter carries its id.
        return CreateWindow(className, "Child", WS_CHILD | WS_VISIBLE | style, x, y, width, height,
                            parent, HMENU(static_cast<std::uint32_t>(id)), HINSTANCE(), nullptr);
    }

    // Runs the queue and starts the log afresh (creation and first paints out of the way).
    static void Settle() {
        // Run first, clear second; the other way round the creation messages would land in the
        // fresh log.
        platform::testing::RunUntilIdle();
        Log().clear();
    }
};

} // namespace core_test
