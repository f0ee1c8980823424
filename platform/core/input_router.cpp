// Driver events become messages here, one event at a time, when the queue reaches them.
#include "platform/core/input_router.h"

#include <array>
#include <cstdlib>
#include <deque>
#include <vector>

#include "platform/core/current_driver.h"
#include "platform/core/message_queue.h"
#include "platform/core/nonclient.h"
#include "platform/core/window.h"
#include "platform/core/window_target.h"

namespace platform {

namespace {

// The previous client-area press, which IsDoubleClick compares with the next one. A default value
// has no window, so after a reset the next press counts as a first click.
struct LastPress {
    HWND window;
    UINT message = 0;
    DWORD time = 0;
    POINT screen;
};

// Everything the router remembers between events. `events` holds what the driver delivered and
// nobody has routed yet; `scratch` is the buffer for one driver call. `keys` is indexed by virtual
// key and also holds the mouse buttons, at 1 (left), 2 (right) and 4 (middle). It changes as
// events are routed, not as they arrive, so it matches the event being handled.
struct InputState {
    std::deque<DriverEvent> events;
    std::vector<DriverEvent> scratch;
    POINT cursor;
    std::array<bool, 256> keys{};
    LastPress lastPress;
    bool altAlone = false;
    bool lastAltAlone = false;
};

InputState& Input() {
    static InputState state;
    return state;
}

// Each coordinate keeps its low 16 bits with the sign intact: x = -5 becomes 0xFFFB in the low
// word. Negative values do occur, since a window with the capture gets positions left of or above
// its client area, so readers must sign-extend each half.
LPARAM PackPoint(int x, int y) {
    return MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(x)), static_cast<WORD>(static_cast<SHORT>(y)));
}

// Reads the recorded key state, so the result depends on whether the caller has already noted the
// current button.
WPARAM MouseKeyFlags() {
    const InputState& in = Input();
    WPARAM flags = 0;
    if (in.keys[1]) flags |= MK_LBUTTON;
    if (in.keys[2]) flags |= MK_RBUTTON;
    if (in.keys[4]) flags |= MK_MBUTTON;
    if (in.keys[VK_SHIFT]) flags |= MK_SHIFT;
    if (in.keys[VK_CONTROL]) flags |= MK_CONTROL;
    return flags;
}

void Queue(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    QueueInputMessage(Stamp(window, message, wParam, lParam));
}

// The deepest shown child of `window` under the screen point (the window itself if none).
Window* DeepestAt(Window* window, POINT screen) {
    // Each pass goes down one level, measuring children against the client origin of the window
    // reached so far. The first child that contains the point wins, so the order of `children`
    // decides between overlapping siblings. Right and bottom edges are exclusive.
    for (;;) {
        const POINT origin = ClientScreenOrigin(*window);
        Window* hit = nullptr;
        for (HWND child : window->children) {
            Window* c = FindWindow(child);
            if (!c || !c->visible) continue;
            const int x = screen.x - origin.x, y = screen.y - origin.y;
            if (x >= c->x && y >= c->y && x < c->x + c->width && y < c->y + c->height) {
                hit = c;
                break;
            }
        }
        if (!hit) return window;
        window = hit;
    }
}

Window* TopLevelAt(POINT screen) {
    for (HWND top : TopLevelOrder()) {
        Window* w = FindWindow(top);
        // Hidden and minimized windows are passed over so that the point can reach a window
        // further down the order. The test uses the whole window, frame included.
        if (!w || !w->visible || w->minimized) continue;
        const POINT o = WindowScreenOrigin(*w);
        if (screen.x >= o.x && screen.y >= o.y && screen.x < o.x + w->width &&
            screen.y < o.y + w->height) {
            return w;
        }
    }
    return nullptr;
}

// True when this press completes a pair: same window, same button message, close enough in time
// and place, and a class that asked for double clicks with CS_DBLCLKS.
bool IsDoubleClick(const Window& target, UINT message, DWORD time, POINT screen) {
    const LastPress& last = Input().lastPress;
    if (!(target.windowClass && (target.windowClass->style & CS_DBLCLKS))) return false;
    if (last.window != target.handle || last.message != message) return false;
    // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10 gives
    // 32 milliseconds.
    if (time - last.time > GetDoubleClickTime()) return false;
    const int dx = std::abs(static_cast<int>(screen.x - last.screen.x));
    const int dy = std::abs(static_cast<int>(screen.y - last.screen.y));
    // The metrics are the full width and height of a box centred on the first press, so the
    // distance is doubled before comparing. With a width of 4, a shift of 2 pixels still counts
    // and 3 does not.
    return dx * 2 <= GetSystemMetrics(SM_CXDOUBLECLK) && dy * 2 <= GetSystemMetrics(SM_CYDOUBLECLK);
}

// Updates the cursor and button state first, then picks a target and queues its messages. The
// early returns below therefore still leave CursorScreenPosition and IsKeyDown up to date.
void RouteMouse(const DriverEvent& e) {
    InputState& in = Input();
    Window* native = FindByNative(e.window);
    POINT screen{e.x, e.y};
    // Positions from a native window are relative to it and are moved to screen coordinates.
    // Without one, as for events made by RoutePressAgain, they are on the screen already.
    if (native) {
        const POINT o = WindowScreenOrigin(*native);
        screen = POINT{o.x + e.x, o.y + e.y};
    }
    const bool moved = screen.x != in.cursor.x || screen.y != in.cursor.y;
    in.cursor = screen;
    // Driver buttons 1, 2 and 3 (left, middle, right) map to key slots 1, 4 and 2.
    const int buttonKey = e.button == 3 ? 2 : e.button == 2 ? 4 : 1;
    // Taken before the button is recorded, so a move queued ahead of a press does not claim that
    // the button is already down.
    const WPARAM flagsBefore = MouseKeyFlags();
    if (e.type == DriverEvent::Type::ButtonDown) {
        in.keys[buttonKey] = true;
        in.altAlone = false;
    }
    if (e.type == DriverEvent::Type::ButtonUp) in.keys[buttonKey] = false;

    // A window holding the capture skips hit testing and gets client messages wherever the pointer
    // is, even outside its own area.
    Window* target = FindWindow(Focus().capture);
    bool nonClient = false;
    WPARAM hit = HTMENU;
    if (!target) {
        Window* top = TopLevelAt(screen);
        if (!top) return;
        const POINT o = WindowScreenOrigin(*top);
        const IntRect client = ClientRectInWindow(*top);
        const int x = screen.x - o.x, y = screen.y - o.y;
        if (x < client.left || x >= client.right || y < client.top || y >= client.bottom) {
            target = top;
            nonClient = true;
            // The menu bar lies just above the client area; the rest is our dialog frame.
            const bool inMenu = x >= client.left && x < client.right && y < client.top &&
                                y >= client.top - MenuBarHeight(*top);
            hit = static_cast<WPARAM>(inMenu ? HTMENU : HTBORDER);
        } else {
            target = DeepestAt(top, screen);
        }
    }
    // Input for a disabled window is dropped here, not passed on to a window behind it.
    if (!IsEnabledChain(*target)) return;
    const HWND handle = target->handle;

    if (nonClient) {
        // Non-client messages carry screen coordinates, unlike the client messages below, which
        // are relative to the target's client area.
        const LPARAM at = PackPoint(screen.x, screen.y);
        if (e.type == DriverEvent::Type::MouseMove) Queue(handle, WM_NCMOUSEMOVE, hit, at);
        if (e.type == DriverEvent::Type::ButtonDown && e.button == 1) {
            Queue(handle, WM_NCLBUTTONDOWN, hit, at);
        }
        if (e.type == DriverEvent::Type::ButtonUp && e.button == 1) {
            Queue(handle, WM_NCLBUTTONUP, hit, at);
        }
        return;
    }
    const POINT origin = ClientScreenOrigin(*target);
    const LPARAM at = PackPoint(screen.x - origin.x, screen.y - origin.y);
    // A button event at a new position first yields a WM_MOUSEMOVE there, so the window knows the
    // pointer's place before it handles the button.
    if (e.type == DriverEvent::Type::MouseMove || moved) {
        Queue(handle, WM_MOUSEMOVE, flagsBefore, at);
        if (e.type == DriverEvent::Type::MouseMove) return;
    }
    if (e.button == 2) return; // the middle button has no messages in this program
    const bool left = e.button != 3;
    if (e.type == DriverEvent::Type::ButtonDown) {
        // A press on another top-level window brings it forward.
        if (Window* top = TopLevelOf(target); top && top->handle != Focus().active) {
            SetActiveWindow(top->handle);
        }
        const UINT down = left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
        const DWORD time = CurrentDriver().Tick();
        // Activation can run window procedures that destroy the target, so it is looked up again
        // by handle and the old pointer is not used past this point.
        Window* again = FindWindow(handle);
        if (!again) return;
        if (IsDoubleClick(*again, down, time, screen)) {
            // Forgetting the pair makes a third quick press a plain one: down, double click, down.
            in.lastPress = LastPress{};
            Queue(handle, left ? WM_LBUTTONDBLCLK : WM_RBUTTONDBLCLK, MouseKeyFlags(), at);
        } else {
            in.lastPress = LastPress{handle, down, time, screen};
            Queue(handle, down, MouseKeyFlags(), at);
        }
    } else if (e.type == DriverEvent::Type::ButtonUp) {
        Queue(handle, left ? WM_LBUTTONUP : WM_RBUTTONUP, MouseKeyFlags(), at);
    }
}

void NoteModifiers(const DriverEvent& e, bool down) {
    InputState& in = Input();
    in.keys[VK_SHIFT] = e.shift || (e.key == VK_SHIFT && down);
    in.keys[VK_CONTROL] = e.control || (e.key == VK_CONTROL && down);
    in.keys[VK_MENU] = e.alt || (e.key == VK_MENU && down);
}

Window* KeyboardTarget() {
    Window* target = FindWindow(Focus().focus);
    if (!target) target = FindWindow(Focus().active);
    if (!target || !IsEnabledChain(*target)) return nullptr;
    return target;
}

void RouteKey(const DriverEvent& e) {
    InputState& in = Input();
    const UINT key = e.key & 0xFF;
    const bool down = e.type == DriverEvent::Type::KeyDown;
    // Must be read before NoteModifiers, which already marks Alt, Shift or Control as held.
    const bool repeat = down && in.keys[key];
    NoteModifiers(e, down);
    // Comes after NoteModifiers so that the key's own event has the last word: releasing Shift
    // clears its slot even if the event's shift flag is still set.
    in.keys[key] = down;
    // Alt alone opens the menu: pressed while the keyboard was ours, with nothing else
    // pressed before its release (another key, a button, the focus going or the desktop
    // taking the keys for a shortcut of its own, as Alt+Tab does).
    if (down && !(repeat && key == VK_MENU)) in.altAlone = key == VK_MENU;
    if (!down && key == VK_MENU) {
        // The result is kept apart from the running flag because AltPressedAlone is asked later,
        // when the queued release is handled. It stays until the next Alt release.
        in.lastAltAlone = in.altAlone;
        in.altAlone = false;
    }
    Window* target = KeyboardTarget();
    if (!target) return;
    const bool system = e.alt || key == VK_MENU || key == VK_F10;
    // The low word is a repeat count of 1; bit 29 says Alt is held, and bits 30 and 31 mark a
    // release. Alt+F pressed gives 0x20000001, while F10 alone is a system key with plain 1.
    LPARAM flags = 1;
    if (e.alt || (key == VK_MENU && down)) flags |= LPARAM(1) << 29;
    if (!down) flags |= (LPARAM(1) << 30) | (LPARAM(1) << 31);
    const UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    Queue(target->handle, message, key, flags);
}

void RouteWindowEvent(const DriverEvent& e) {
    // Done before the window lookup, so it applies even when the event's native window is not one
    // of ours.
    if (e.type == DriverEvent::Type::FocusLost || e.type == DriverEvent::Type::FocusGained ||
        e.type == DriverEvent::Type::KeysTaken) {
        Input().altAlone = false;
    }
    Window* top = FindByNative(e.window);
    if (!top) return;
    switch (e.type) {
    case DriverEvent::Type::CloseRequest:
        if (IsEnabledChain(*top)) Queue(top->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case DriverEvent::Type::Resized: {
        // QueryMinMax may run the window's procedure, so the window is found again by handle
        // before it is resized.
        const HWND handle = top->handle;
        const MINMAXINFO limits = QueryMinMax(*top);
        Window* again = FindWindow(handle);
        if (!again) return;
        int w = e.width, h = e.height;
        if (!again->maximized) {
            // The limits are outer sizes; the event gives the surface's.
            const FrameExtents ext = OuterExtents(*again);
            // A minimum outer width of 200 with 8 pixels of frame on each side allows a surface no
            // narrower than 184. The maximum is applied last and wins if the two conflict.
            const int frameWidth = ext.left + ext.right, frameHeight = ext.top + ext.bottom;
            w = std::max<int>(w, limits.ptMinTrackSize.x - frameWidth);
            h = std::max<int>(h, limits.ptMinTrackSize.y - frameHeight);
            w = std::min<int>(w, limits.ptMaxTrackSize.x - frameWidth);
            h = std::min<int>(h, limits.ptMaxTrackSize.y - frameHeight);
        }
        const bool clamped = w != e.width || h != e.height;
        ApplyPlacement(*again, again->x, again->y, w, h, false, true, clamped);
        break;
    }
    case DriverEvent::Type::Moved: {
        ApplyPlacement(*top, e.x, e.y, top->width, top->height, true, false, false);
        break;
    }
    case DriverEvent::Type::Minimized: DesktopMinimized(*top); break;
    case DriverEvent::Type::Maximized:
        if (!top->maximized || top->minimized) MaximizeWindowState(*top);
        break;
    case DriverEvent::Type::Restored: RestoreWindowState(*top, false); break;
    case DriverEvent::Type::FocusLost: {
        Window* holder = FindWindow(Focus().capture);
        // The capture is released only if its holder belongs to the window losing focus; another
        // top-level window keeps its own.
        if (holder && TopLevelOf(holder) == top) ReleaseCapture();
        // A button let go while another program has the focus may never be reported, and would
        // otherwise seem held.
        Input().keys[1] = Input().keys[2] = Input().keys[4] = false;
        // If another of our windows has become active meanwhile, this loss must not undo that.
        if (Focus().active == top->handle) SetActiveWindow(HWND());
        break;
    }
    case DriverEvent::Type::FocusGained:
        if (IsEnabledChain(*top)) SetActiveWindow(top->handle);
        break;
    case DriverEvent::Type::FrameChanged: WindowFrameChanged(*top); break;
    case DriverEvent::Type::Expose:
        if (top->surface) NoteDrawn(top->handle, IntRect{0, 0, top->surface->width, top->surface->height});
        PresentPending();
        break;
    default: break;
    }
}

} // namespace

bool PollDriverEvents() {
    InputState& in = Input();
    in.scratch.clear();
    Driver& driver = CurrentDriver();
    // Passing the current tick as the deadline makes the driver return without waiting.
    driver.WaitEvents(in.scratch, driver.Tick());
    for (const DriverEvent& e : in.scratch) in.events.push_back(e);
    return !in.scratch.empty();
}

bool WaitForDriverEvents(std::uint32_t untilTick) {
    InputState& in = Input();
    in.scratch.clear();
    const bool any = CurrentDriver().WaitEvents(in.scratch, untilTick);
    for (const DriverEvent& e : in.scratch) in.events.push_back(e);
    // The driver's answer counts even when no event came, so a wait that ends at its deadline lets
    // GetMessage look for due timers.
    return any || !in.scratch.empty();
}

bool RouteNextDriverEvent() {
    InputState& in = Input();
    if (in.events.empty()) return false;
    // Copied and removed before routing, because a window procedure run from here may pump
    // messages and call this function again; the nested call must then find the next event.
    const DriverEvent e = in.events.front();
    in.events.pop_front();
    switch (e.type) {
    case DriverEvent::Type::MouseMove:
    case DriverEvent::Type::ButtonDown:
    case DriverEvent::Type::ButtonUp: RouteMouse(e); break;
    case DriverEvent::Type::KeyDown:
    case DriverEvent::Type::KeyUp: RouteKey(e); break;
    case DriverEvent::Type::Char: break; // TranslateMessage makes characters from keys
    case DriverEvent::Type::Quit: PostQuitMessage(0); break;
    default: RouteWindowEvent(e); break;
    }
    return true;
}

// Rebuilds a driver event from the message and lets RouteMouse choose the target afresh. Messages
// other than the listed presses are ignored.
void RoutePressAgain(const MSG& press) {
    const bool right = press.message == WM_RBUTTONDOWN || press.message == WM_RBUTTONDBLCLK;
    const bool left = press.message == WM_LBUTTONDOWN || press.message == WM_LBUTTONDBLCLK ||
                      press.message == WM_NCLBUTTONDOWN;
    if (!left && !right) return;
    DriverEvent e;
    e.type = DriverEvent::Type::ButtonDown;
    e.window = 0; // no native window: the position is on the screen
    e.x = press.pt.x;
    e.y = press.pt.y;
    e.button = right ? 3 : 1;
    // The press already counted once, for the window that held the capture; counted again
    // it would pair with itself into a double click.
    InputState& in = Input();
    if (in.lastPress.time == press.time && in.lastPress.screen.x == press.pt.x &&
        in.lastPress.screen.y == press.pt.y) {
        in.lastPress = LastPress{};
    }
    // At the front, the press is routed before events that followed it, such as its own release.
    in.events.push_front(e); // the modifier keys are read from the key state as routed
}

// The position from the last routed mouse event; moves still waiting in `events` do not show yet.
POINT CursorScreenPosition() { return Input().cursor; }

bool IsKeyDown(UINT virtualKey) { return virtualKey < 256 && Input().keys[virtualKey]; }

bool AltPressedAlone() { return Input().lastAltAlone; }

// Letter keys arrive as their capital codes, so 'A' (0x41) without Shift becomes 'a' (0x61).
// TranslateMessage makes no character message when the answer is 0.
std::uint32_t CharacterForKey(UINT key) {
    const bool shift = Input().keys[VK_SHIFT];
    if (key >= 'A' && key <= 'Z') return shift ? key : key - 'A' + 'a';
    if (key >= '0' && key <= '9' && !shift) return key;
    switch (key) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return '\r';
    case VK_ESCAPE: return 0x1B;
    case VK_BACK: return 0x08;
    case VK_TAB: return '\t';
    default: return 0;
    }
}

// Also discards driver events that were waiting to be routed.
void ResetInputState() { Input() = InputState{}; }

} // namespace platform
