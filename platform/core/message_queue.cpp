// GetMessage and its companions. Posted messages come first, in posting order; then the quit
// message; then input made from the driver's events; then WM_PAINT for a window that needs
// painting; then WM_TIMER for a timer that is due; and only then does the queue wait for the
// driver, until the next timer is due.
#include "platform/core/message_queue.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <vector>

#include "platform/core/current_driver.h"
#include "platform/core/input_router.h"
#include "platform/core/modal_registry.h"
#include "platform/core/pending_writes.h"
#include "platform/core/timers.h"
#include "platform/core/window.h"
#include "platform/core/window_target.h"

namespace platform {

namespace {

struct QueueState {
    std::deque<MSG> posted;
    std::deque<MSG> input;
    bool hasChar = false; // the character TranslateMessage made, handed out next
    MSG character;
    bool quitPending = false;
    int quitCode = 0;
    int deliveryDepth = 0;
};

QueueState& Queue() {
    static QueueState queue;
    return queue;
}

// Messages other threads posted, waiting for the program's thread to take them in. Only this
// part of the queue is shared, under its lock; `waiting` lets the program's thread skip the
// lock when nothing came.
struct CrossThreadPosts {
    struct Post {
        HWND window;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::mutex lock;
    std::vector<Post> posts;
    std::atomic<bool> waiting{false};
};

CrossThreadPosts& CrossThread() {
    static CrossThreadPosts shared;
    return shared;
}

bool Matches(const MSG& m, HWND window, UINT low, UINT high) {
    if (window && m.hwnd != window) return false;
    if ((low != 0 || high != 0) && (m.message < low || m.message > high)) return false;
    return true;
}

// Takes the first message of the queue that matches; messages for windows that have been
// destroyed since they were queued are dropped on the way.
bool TakeFrom(std::deque<MSG>& queue, MSG* out, HWND window, UINT low, UINT high, bool remove) {
    if (!window && low == 0 && high == 0) {
        // The common case of a loop with no filter: the oldest message still addressed.
        while (!queue.empty()) {
            const MSG& front = queue.front();
            if (front.hwnd && !FindWindow(front.hwnd)) {
                queue.pop_front();
                continue;
            }
            *out = front;
            if (remove) queue.pop_front();
            return true;
        }
        return false;
    }
    for (auto it = queue.begin(); it != queue.end();) {
        if (it->hwnd && !FindWindow(it->hwnd)) {
            it = queue.erase(it);
            continue;
        }
        if (Matches(*it, window, low, high)) {
            *out = *it;
            if (remove) queue.erase(it);
            return true;
        }
        ++it;
    }
    return false;
}

// A character made for a window that has gone since (a dialog closed by the key itself) can
// never be handed out; kept, it would tell WaitMessage forever that something is ready.
void DropOrphanedCharacter(QueueState& q) {
    if (q.hasChar && q.character.hwnd && !FindWindow(q.character.hwnd)) q.hasChar = false;
}

// Other threads' posts join the posted messages, in the order they were made.
void TakeInCrossThreadPosts(QueueState& q) {
    CrossThreadPosts& shared = CrossThread();
    if (!shared.waiting.load(std::memory_order_acquire)) return;
    std::vector<CrossThreadPosts::Post> posts;
    {
        const std::lock_guard<std::mutex> hold(shared.lock);
        posts.swap(shared.posts);
        shared.waiting.store(false, std::memory_order_release);
    }
    for (const auto& p : posts) {
        if (p.window && !FindWindow(p.window)) continue;
        q.posted.push_back(Stamp(p.window, p.message, p.wParam, p.lParam));
    }
}

// One pass over everything that is ready now; false when nothing is.
bool TakeReady(MSG* out, HWND window, UINT low, UINT high, bool remove) {
    QueueState& q = Queue();
    DropOrphanedCharacter(q);
    TakeInCrossThreadPosts(q);
    for (;;) {
        if (q.hasChar && Matches(q.character, window, low, high) &&
            (!q.character.hwnd || FindWindow(q.character.hwnd))) {
            *out = q.character;
            if (remove) q.hasChar = false;
            return true;
        }
        if (!q.posted.empty() && TakeFrom(q.posted, out, window, low, high, remove)) return true;
        if (q.quitPending && Matches(Stamp(HWND(), WM_QUIT, 0, 0), window, low, high)) {
            *out = Stamp(HWND(), WM_QUIT, static_cast<WPARAM>(q.quitCode), 0);
            if (remove) q.quitPending = false;
            return true;
        }
        if (!q.input.empty() && TakeFrom(q.input, out, window, low, high, remove)) return true;
        // Turning one driver event into messages may run window procedures (a resize
        // sends WM_SIZE) which may post; so look at the queues again after each one.
        if (RouteNextDriverEvent()) continue;
        if (PollDriverEvents()) continue;
        if (HWND paint = FindWindowToPaint(window); paint && Matches(Stamp(paint, WM_PAINT, 0, 0), window, low, high)) {
            *out = Stamp(paint, WM_PAINT, 0, 0);
            return true;
        }
        return TakeDueTimer(out, window, low, high, remove);
    }
}

} // namespace

MSG Stamp(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG m;
    m.hwnd = window;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    m.time = CurrentDriver().Tick();
    m.pt = CursorScreenPosition();
    return m;
}

void QueueInputMessage(const MSG& message) { Queue().input.push_back(message); }

int DeliveryDepth() { return Queue().deliveryDepth; }

void ResetMessageQueue() {
    QueueState& q = Queue();
    q.posted.clear();
    q.input.clear();
    q.hasChar = false;
    q.quitPending = false;
    q.quitCode = 0;
    {
        const std::lock_guard<std::mutex> hold(CrossThread().lock);
        CrossThread().posts.clear();
        CrossThread().waiting.store(false);
    }
    ResetInputState();
    ResetTimers();
}

} // namespace platform

using namespace platform;

BOOL GetMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax) {
    if (!msg) return -1;
    if (window && !FindWindow(window)) return -1;
    if (DeliveryDepth() == 0) FreeRetiredSurfaces();
    for (;;) {
        if (TakeReady(msg, window, filterMin, filterMax, true)) {
            NoteProgress();
            return msg->message == WM_QUIT ? FALSE : TRUE;
        }
        PresentPending();
        // The player may take minutes now: what the burst of work before stored goes to disk.
        FlushPendingWrites();
        if (WaitForDriverEvents(NextTimerDue(window, filterMin, filterMax))) continue;
        // Nothing can ever arrive (headless, no input scripted). A modal loop gets the test
        // interface's answer; otherwise the caller is told to stop, as by WM_QUIT.
        if (ReportStarved()) continue;
        *msg = MSG{};
        msg->message = WM_QUIT;
        return FALSE;
    }
}

BOOL PeekMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags) {
    if (!msg) return FALSE;
    if (DeliveryDepth() == 0) FreeRetiredSurfaces();
    const bool remove = (removeFlags & PM_REMOVE) != 0;
    if (!TakeReady(msg, window, filterMin, filterMax, remove)) return FALSE;
    if (remove) NoteProgress();
    return TRUE;
}

BOOL WaitMessage() {
    QueueState& q = Queue();
    DropOrphanedCharacter(q);
    if (!q.posted.empty() || !q.input.empty() || q.hasChar || q.quitPending) return TRUE;
    PresentPending();
    FlushPendingWrites();
    return WaitForDriverEvents(NextTimerDue(HWND(), 0, 0)) ? TRUE : FALSE;
}

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window && !FindWindow(window)) return FALSE;
    Queue().posted.push_back(Stamp(window, message, wParam, lParam));
    return TRUE;
}

BOOL PostMessageFromAnyThread(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CrossThreadPosts& shared = CrossThread();
    {
        const std::lock_guard<std::mutex> hold(shared.lock);
        shared.posts.push_back({window, message, wParam, lParam});
        shared.waiting.store(true, std::memory_order_release);
    }
    // The driver was chosen when the program's thread made its first window.
    CurrentDriver().Wake();
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    Queue().quitPending = true;
    Queue().quitCode = exitCode;
}

LRESULT DispatchMessage(const MSG* msg) {
    if (!msg) return 0;
    Window* window = FindWindow(msg->hwnd);
    if (!window) return 0;
    if (msg->message == WM_TIMER && msg->lParam != 0) {
        // The timer's own procedure instead of the window's.
        const auto procedure = reinterpret_cast<TIMERPROC>(msg->lParam);
        ++Queue().deliveryDepth;
        procedure(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
        --Queue().deliveryDepth;
        return 0;
    }
    if (msg->message != WM_PAINT) {
        ++Queue().deliveryDepth;
        const LRESULT result = CallProcedure(*window, msg->message, msg->wParam, msg->lParam);
        --Queue().deliveryDepth;
        return result;
    }
    // A WM_PAINT handler that neither begins painting nor validates would be asked again
    // forever; the area counts as painted once the handler returns.
    const unsigned serial = window->paintSerial;
    const HWND handle = window->handle;
    ++Queue().deliveryDepth;
    const LRESULT result = CallProcedure(*window, WM_PAINT, msg->wParam, msg->lParam);
    --Queue().deliveryDepth;
    if (Window* after = FindWindow(handle); after && after->paintSerial == serial) {
        ValidateWindowArea(*after);
    }
    return result;
}

BOOL TranslateMessage(const MSG* msg) {
    if (!msg) return FALSE;
    if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) {
        return msg->message == WM_KEYUP || msg->message == WM_SYSKEYUP;
    }
    const std::uint32_t character = CharacterForKey(static_cast<UINT>(msg->wParam));
    if (character == 0) return TRUE;
    QueueState& q = Queue();
    q.character = *msg;
    q.character.message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    q.character.wParam = character;
    q.hasChar = true;
    return TRUE;
}
