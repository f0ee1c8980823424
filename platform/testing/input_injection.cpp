// Scripted input: mouse, keys and the desktop's own window actions, queued on the headless
// driver and delivered when the queue reaches them.
#include <algorithm>
#include <cctype>
#include <map>

#include "platform/core/window.h"
#include "platform/testing.h"
#include "platform/testing/headless_access.h"

namespace platform::testing {

namespace {

// The last place MouseMoveTo set, in screen coordinates. Button events carry no place of their own
// and happen here, so a move must come before a press.
POINT pointer;

// The target window is chosen when the event is queued, not when it is delivered, so window
// changes still waiting in the queue do not count. With a grab, the holder gets the event even
// when the pointer is outside it, and the coordinates may then be negative or beyond its size.
void PushMouse(DriverEvent::Type type, int button) {
    HeadlessDriver& driver = Headless();
    DriverEvent e;
    e.type = type;
    e.button = button;
    // The pointer belongs to the window under it, or to the one holding the grab.
    const NativeWindowId grabbed = driver.GrabbedWindow();
    e.window = grabbed ? grabbed : driver.WindowAt(pointer.x, pointer.y);
    e.x = pointer.x;
    e.y = pointer.y;
    // Turns screen coordinates into ones relative to the window's own corner: pointer (130, 95)
    // over a window at (100, 80) becomes (30, 15). With no window found they stay screen
    // coordinates and the event names window 0.
    if (const auto* native = driver.Find(e.window)) {
        e.x -= native->request.x;
        e.y -= native->request.y;
    } else {
        e.window = 0;
    }
    driver.Push(e);
}

int ButtonNumber(Button button) { return button == Button::Right ? 3 : 1; }

void PushKey(DriverEvent::Type type, UINT key, bool alt, bool shift, bool control) {
    DriverEvent e;
    e.type = type;
    e.key = key;
    e.alt = alt;
    e.shift = shift;
    e.control = control;
    Headless().Push(e);
}

// Accepts a child as well, since the handle is resolved to its top-level window, and does nothing
// when that has no native window. The pair a, b is stored both as size and as position, so one
// helper serves Resized and Moved alike.
void PushWindowEvent(HWND topLevel, DriverEvent::Type type, int a = 0, int b = 0) {
    Window* window = TopLevelOf(FindWindow(topLevel));
    if (!window || !window->native) return;
    DriverEvent e;
    e.type = type;
    e.window = window->native;
    e.width = a;
    e.height = b;
    e.x = a;
    e.y = b;
    Headless().Push(e);
}

} // namespace

void MouseMoveTo(int screenX, int screenY) {
    pointer = POINT{screenX, screenY};
    PushMouse(DriverEvent::Type::MouseMove, 0);
}

void MouseDown(Button button) { PushMouse(DriverEvent::Type::ButtonDown, ButtonNumber(button)); }

void MouseUp(Button button) { PushMouse(DriverEvent::Type::ButtonUp, ButtonNumber(button)); }

void MouseMoveTo(HWND window, int clientX, int clientY) {
    POINT p{clientX, clientY};
    ClientToScreen(window, &p);
    MouseMoveTo(p.x, p.y);
}

void Click(HWND window, int clientX, int clientY, Button button) {
    MouseMoveTo(window, clientX, clientY);
    MouseDown(button);
    MouseUp(button);
}

void DoubleClick(HWND window, int clientX, int clientY) {
    Click(window, clientX, clientY);
    Click(window, clientX, clientY);
}

// Every move is queued before the program handles the first one.
void Drag(HWND window, POINT from, POINT to, int steps) {
    if (steps < 1) steps = 1;
    MouseMoveTo(window, from.x, from.y);
    MouseDown();
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing makes the last step land exactly on the target. From 10 to
        // 31 in 8 steps, the first gives 10 + 21 / 8 = 12 and the last 10 + 168 / 8 = 31; dividing
        // first would stop at 26.
        MouseMoveTo(window, from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
    }
    MouseUp();
}

void KeyDown(UINT key, bool alt, bool shift, bool control) {
    PushKey(DriverEvent::Type::KeyDown, key, alt, shift, control);
}

void KeyUp(UINT key, bool alt, bool shift, bool control) {
    PushKey(DriverEvent::Type::KeyUp, key, alt, shift, control);
}

void PressKey(UINT key, bool alt, bool shift, bool control) {
    // The modifiers go down first and come up last, as a person presses them.
    if (control) KeyDown(VK_CONTROL, false, false, true);
    if (shift) KeyDown(VK_SHIFT, false, true, control);
    // When the key is Alt itself, the main press below already stands for it, and a second pair
    // would press it twice.
    if (alt && key != VK_MENU) KeyDown(VK_MENU, true, shift, control);
    KeyDown(key, alt, shift, control);
    // A modifier's own release reports it as no longer held, so Alt's key-up has alt off, while
    // any other key comes up with Alt still down.
    KeyUp(key, alt && key != VK_MENU, shift, control);
    if (alt && key != VK_MENU) KeyUp(VK_MENU, false, shift, control);
    if (shift) KeyUp(VK_SHIFT, false, false, control);
    if (control) KeyUp(VK_CONTROL, false, false, false);
}

// Letters are sent as the key code of their capital, with shift telling the case: 'a' is key 'A'
// alone, 'A' is the same key with shift. Characters outside the cases below are skipped without
// notice, and "\r\n" presses Return twice.
void TypeText(const std::string& text) {
    for (char c : text) {
        // The character functions are undefined for negative values other than EOF, which a plain
        // char above 127 can be.
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isalpha(u)) {
            PressKey(static_cast<UINT>(std::toupper(u)), false, std::isupper(u) != 0);
        } else if (std::isdigit(u)) {
            PressKey(u);
        } else if (c == ' ') {
            PressKey(VK_SPACE);
        } else if (c == '\r' || c == '\n') {
            PressKey(VK_RETURN);
        } else if (c == '\t') {
            PressKey(VK_TAB);
        }
    }
}

void LoseFocus(HWND topLevel) { PushWindowEvent(topLevel, DriverEvent::Type::FocusLost); }

void GainFocus(HWND topLevel) { PushWindowEvent(topLevel, DriverEvent::Type::FocusGained); }

void DesktopTakesKeys(HWND topLevel) { PushWindowEvent(topLevel, DriverEvent::Type::KeysTaken); }

void RequestClose(HWND topLevel) { PushWindowEvent(topLevel, DriverEvent::Type::CloseRequest); }

void RequestQuitAt(DWORD tick) {
    DriverEvent e;
    e.type = DriverEvent::Type::Quit;
    Headless().PushAt(tick, e);
}

// The desktop changes its own window first, then tells the program, as a real one does. It
// remembers where a window was before it maximised it.
struct DesktopPlacement {
    int x = 0, y = 0, width = 0, height = 0;
};
// Filled by DesktopMaximize and emptied by DesktopRestore when the window comes back from
// maximised.
static std::map<NativeWindowId, DesktopPlacement> placementsBeforeMaximize;

static NativeWindowId NativeOf(HWND topLevel) {
    Window* window = TopLevelOf(FindWindow(topLevel));
    return window ? window->native : 0;
}

// The driver's window has its new size as soon as this returns; the program learns of it only when
// the queue delivers the event.
void DesktopResize(HWND topLevel, int width, int height) {
    if (NativeWindowId id = NativeOf(topLevel)) Headless().SetSize(id, width, height);
    PushWindowEvent(topLevel, DriverEvent::Type::Resized, width, height);
}

void DesktopMinimize(HWND topLevel) {
    if (NativeWindowId id = NativeOf(topLevel)) {
        Headless().SetShowStateByDesktop(id, ShowState::Minimized);
    }
    PushWindowEvent(topLevel, DriverEvent::Type::Minimized);
}

void DesktopMaximize(HWND topLevel) {
    const NativeWindowId id = NativeOf(topLevel);
    const auto* native = Headless().Find(id);
    if (!native) return;
    // Must be taken before the calls below move and resize the window, or the restore would return
    // to the maximised placement.
    placementsBeforeMaximize[id] = {native->request.x, native->request.y, native->request.width, native->request.height};
    int width = 0, height = 0;
    Headless().ScreenSize(width, height);
    Headless().SetShowStateByDesktop(id, ShowState::Maximized);
    Headless().SetPosition(id, 0, 0);
    Headless().SetSize(id, width, height);
    PushWindowEvent(topLevel, DriverEvent::Type::Maximized);
    PushWindowEvent(topLevel, DriverEvent::Type::Moved, 0, 0);
    PushWindowEvent(topLevel, DriverEvent::Type::Resized, width, height);
    // Comes last, so the new state, place and size are all handled with the old frame.
    // DesktopRestore differs: there the frame changes before the move and resize.
    PushWindowEvent(topLevel, DriverEvent::Type::FrameChanged);
}

void DesktopRestore(HWND topLevel) {
    const NativeWindowId id = NativeOf(topLevel);
    const auto* native = Headless().Find(id);
    if (!native) return;
    // Read before the state is set to Normal. A window that was only minimised gets the state and
    // frame events, and its place and size are left alone.
    const bool wasMaximized = native->state == ShowState::Maximized;
    Headless().SetShowStateByDesktop(id, ShowState::Normal);
    PushWindowEvent(topLevel, DriverEvent::Type::Restored);
    PushWindowEvent(topLevel, DriverEvent::Type::FrameChanged);
    const auto it = placementsBeforeMaximize.find(id);
    if (wasMaximized) {
        // A window the program maximised itself goes back to the placement the desktop
        // knew for it before.
        DesktopPlacement p = it != placementsBeforeMaximize.end()
                                 ? it->second
                                 : DesktopPlacement{native->request.x, native->request.y,
                                                    native->request.width, native->request.height};
        // The placement was copied into p above, so the entry can go; a later restore will not
        // find an outdated one.
        if (it != placementsBeforeMaximize.end()) placementsBeforeMaximize.erase(it);
        // The window manager gives the size back within the limits it holds then.
        if (native->limitsTold > 0) {
            // A saved width of 300 with a minimum now at 400 comes back as 400. The events below
            // report these raised values, matching what the driver was given.
            p.width = std::max(p.width, native->minWidth);
            p.height = std::max(p.height, native->minHeight);
        }
        Headless().SetPosition(id, p.x, p.y);
        Headless().SetSize(id, p.width, p.height);
        PushWindowEvent(topLevel, DriverEvent::Type::Moved, p.x, p.y);
        PushWindowEvent(topLevel, DriverEvent::Type::Resized, p.width, p.height);
    }
}

void SetDesktopFrame(const RECT& sides, const RECT& maximizedSides) {
    // The RECT holds four thicknesses, not two corners, so the fields pass straight across: {4,
    // 24, 4, 4} is a frame 24 thick at the top and 4 elsewhere.
    const auto extents = [](const RECT& r) {
        return FrameExtents{static_cast<int>(r.left), static_cast<int>(r.top),
                            static_cast<int>(r.right), static_cast<int>(r.bottom)};
    };
    Headless().SetFrameExtents(extents(sides), extents(maximizedSides));
}

} // namespace platform::testing
