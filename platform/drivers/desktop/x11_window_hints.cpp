/*
 * Talks to the window manager over the display connection SDL already has, and keeps no state
 * between calls. X11TargetOf turns an SDL window into the display and window pair that nearly
 * everything else here takes. What a window declares about itself is written straight into its
 * properties; what the window manager must do is sent to the root window as a client message, and
 * its answers are read back as properties. A missing or mistyped property reads as an empty list
 * or as not found, so without a window manager the queries give plain defaults.
 */
#include "platform/drivers/desktop/x11_window_hints.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace platform {

namespace {

Display* DisplayOf(const X11Target& target) { return static_cast<Display*>(target.display); }

// False lets the server make an atom it does not know yet, so the result serves for writing a
// property as well as for comparing.
Atom Intern(const X11Target& target, const char* name) {
    return XInternAtom(DisplayOf(target), name, False);
}

// The atoms of a property of type ATOM (none when it is missing).
std::vector<Atom> ReadAtoms(const X11Target& target, Window window, Atom property) {
    std::vector<Atom> atoms;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The length counts 32-bit units, so at most 1024 atoms are read; the False after it leaves
    // the property in place.
    if (XGetWindowProperty(DisplayOf(target), window, property, 0, 1024, False, XA_ATOM, &type,
                           &format, &count, &after, &data) == Success &&
        data) {
        // The request also succeeds when the property is missing or has another type, so type and
        // format decide whether there are values to take.
        if (type == XA_ATOM && format == 32) {
            // Xlib hands over format 32 items as C longs, 8 bytes each on 64-bit Linux, so they
            // must not be read as 32-bit integers.
            const auto* values = reinterpret_cast<const unsigned long*>(data);
            atoms.assign(values, values + count);
        }
        XFree(data);
    }
    return atoms;
}

bool Contains(const std::vector<Atom>& atoms, Atom wanted) {
    for (Atom atom : atoms) {
        if (atom == wanted) return true;
    }
    return false;
}

// Whether a window manager that follows EWMH runs and offers the given feature.
bool WindowManagerOffers(const X11Target& target, const char* feature) {
    Display* display = DisplayOf(target);
    return Contains(ReadAtoms(target, DefaultRootWindow(display), Intern(target, "_NET_SUPPORTED")),
                    Intern(target, feature));
}

// Leaves `out` untouched unless all four values are there, so callers keep their defaults on
// false.
bool ReadExtents(const X11Target& target, FrameExtents& out) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(DisplayOf(target), target.window, Intern(target, "_NET_FRAME_EXTENTS"),
                           0, 4, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        if (type == XA_CARDINAL && format == 32 && count == 4) {
            // For example, the values 1, 2, 30, 4 become FrameExtents{1, 30, 2, 4}: top moves to
            // second place.
            const auto* v = reinterpret_cast<const unsigned long*>(data);
            // Left, right, top, bottom, as the property orders them.
            out = FrameExtents{static_cast<int>(v[0]), static_cast<int>(v[2]),
                               static_cast<int>(v[1]), static_cast<int>(v[3])};
            found = true;
        }
        XFree(data);
    }
    return found;
}

// The event names our window but goes to the root, where the window manager listens through the
// substructure masks. Data words beyond the third stay zero. Nothing is flushed here; the callers
// do that.
void SendToRoot(const X11Target& target, Atom message, long a, long b, long c) {
    Display* display = DisplayOf(target);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = target.window;
    event.xclient.message_type = message;
    event.xclient.format = 32;
    event.xclient.data.l[0] = a;
    event.xclient.data.l[1] = b;
    event.xclient.data.l[2] = c;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

} // namespace

bool X11TargetOf(SDL_Window* window, X11Target& out) {
    if (!window) return false;
    SDL_SysWMinfo info;
    // SDL checks this version before filling the structure, so it must be set before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    out.display = info.info.x11.display;
    out.window = info.info.x11.window;
    return out.display != nullptr && out.window != 0;
}

void MarkAsDialog(const X11Target& target, bool decorated) {
    Display* display = DisplayOf(target);
    const Atom dialog = Intern(target, "_NET_WM_WINDOW_TYPE_DIALOG");
    XChangeProperty(display, target.window, Intern(target, "_NET_WM_WINDOW_TYPE"), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&dialog), 1);
    // Motif hints: functions move and close; decorations border, title and window menu.
    constexpr long kFunctions = 1L << 0, kDecorations = 1L << 1;
    constexpr long kMove = 1L << 2, kClose = 1L << 5;
    constexpr long kBorder = 1L << 1, kTitle = 1L << 3, kMenu = 1L << 4;
    // Both flags stay set for an undecorated dialog, so its decorations value of 0 means none at
    // all, not the window manager's choice. Decorated, the first three values are 3, 36 and 26.
    const long hints[5] = {kFunctions | kDecorations, kMove | kClose,
                           decorated ? kBorder | kTitle | kMenu : 0, 0, 0};
    const Atom motif = Intern(target, "_MOTIF_WM_HINTS");
    XChangeProperty(display, target.window, motif, motif, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(hints), 5);
}

void SetModalStateBeforeMapping(const X11Target& target) {
    // An unmapped window carries its state as the property itself (SDL's skip-taskbar
    // state is kept).
    const Atom property = Intern(target, "_NET_WM_STATE");
    const Atom modal = Intern(target, "_NET_WM_STATE_MODAL");
    // The write below replaces the whole list, so the present states are read first and written
    // back with the modal one added.
    std::vector<Atom> states = ReadAtoms(target, target.window, property);
    if (Contains(states, modal)) return;
    states.push_back(modal);
    XChangeProperty(DisplayOf(target), target.window, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(states.data()),
                    static_cast<int>(states.size()));
}

void SetSizeHints(const X11Target& target, int minWidth, int minHeight, int maxWidth,
                  int maxHeight) {
    Display* display = DisplayOf(target);
    XSizeHints* hints = XAllocSizeHints();
    if (!hints) return;
    long supplied = 0;
    // SDL's position hints stay as they are.
    XGetWMNormalHints(display, target.window, hints, &supplied);
    // Clearing both flags drops a maximum set by an earlier call when this one gives none.
    hints->flags &= ~(PMinSize | PMaxSize);
    hints->min_width = std::max(1, minWidth);
    hints->min_height = std::max(1, minHeight);
    hints->flags |= PMinSize;
    // A maximum counts only when both sides are positive, and is raised to the minimum where
    // smaller: a minimum of 300 x 200 with a maximum of 250 x 400 gives 300 x 400.
    if (maxWidth > 0 && maxHeight > 0) {
        hints->max_width = std::max(hints->min_width, maxWidth);
        hints->max_height = std::max(hints->min_height, maxHeight);
        hints->flags |= PMaxSize;
    }
    XSetWMNormalHints(display, target.window, hints);
    XFree(hints);
    XFlush(display);
}

FrameExtents RequestFrameExtents(const X11Target& target) {
    FrameExtents extents;
    // Without this check, a desktop that never answers would cost the full wait below.
    if (!WindowManagerOffers(target, "_NET_REQUEST_FRAME_EXTENTS")) return extents;
    SendToRoot(target, Intern(target, "_NET_REQUEST_FRAME_EXTENTS"), 0, 0, 0);
    XFlush(DisplayOf(target));
    // Reading the property leaves SDL's own events queued for it. A window manager answers
    // within a millisecond or two; one that is stuck costs at most this once per window.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    // The property is read before the clock is looked at, so there is at least one try. When time
    // runs out, the extents are still the defaults.
    while (!ReadExtents(target, extents) && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return extents;
}

FrameExtents ReadFrameExtents(const X11Target& target) {
    FrameExtents extents;
    ReadExtents(target, extents);
    return extents;
}

// With a frame 4 wide at the left and 30 high at the top, asking for (100, 100) moves the window
// to (96, 70), which puts its inside at (100, 100).
void MoveInside(const X11Target& target, int x, int y, const FrameExtents& frame) {
    // The window manager puts the frame's corner where the window is asked to go (the
    // default north-west gravity).
    XMoveWindow(DisplayOf(target), target.window, x - frame.left, y - frame.top);
    XFlush(DisplayOf(target));
}

// CurrentTime is 0, so the request carries no time of a user action, and the last 0 names no
// active window of ours.
void RequestActivation(const X11Target& target) {
    // Source 1: an application asks, for its own dialog.
    SendToRoot(target, Intern(target, "_NET_ACTIVE_WINDOW"), 1, CurrentTime, 0);
    XFlush(DisplayOf(target));
}

bool WindowManagerMaximizes(const X11Target& target) {
    return WindowManagerOffers(target, "_NET_WM_STATE_MAXIMIZED_VERT");
}

// A window maximised in one direction only, or without the property, gives false.
bool ReadMaximizedState(const X11Target& target) {
    const std::vector<Atom> states = ReadAtoms(target, target.window, Intern(target, "_NET_WM_STATE"));
    return Contains(states, Intern(target, "_NET_WM_STATE_MAXIMIZED_VERT")) &&
           Contains(states, Intern(target, "_NET_WM_STATE_MAXIMIZED_HORZ"));
}

unsigned long KeyboardGrabbedFrom(const SDL_Event& event) {
    // The order matters: the message pointer is valid only for this event type, and its X11 part
    // only for this subsystem.
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg ||
        event.syswm.msg->subsystem != SDL_SYSWM_X11) {
        return 0;
    }
    const XEvent& x = event.syswm.msg->msg.x11.event;
    // SDL passes over focus changes made by grabs; they still end a key held meanwhile.
    if (x.type != FocusOut || x.xfocus.mode != NotifyGrab) return 0;
    return x.xfocus.window;
}

} // namespace platform
