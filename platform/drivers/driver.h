// The small interface between the window manager and a driver that shows top-level windows,
// delivers input, keeps the clock and plays sound. Two drivers: desktop (SDL2) and headless.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/int_rect.h"
#include "platform/base/surface.h"

namespace platform {

using NativeWindowId = std::uint32_t; // 0 is none

enum class NativeWindowKind {
    Frame,  // resizable, with the desktop's decorations
    Dialog, // fixed size, decorated, transient and modal for its owner
    Popup,  // no decorations (a caption-less pop-up)
};

enum class ShowState { Hidden, Normal, Minimized, Maximized };

struct NativeWindowRequest {
    NativeWindowKind kind = NativeWindowKind::Frame;
    std::string title;
    int x = 0, y = 0;          // screen position of the surface's top-left
    int width = 0, height = 0; // the surface's size (our whole window, menu bar included)
    NativeWindowId owner = 0;
    // A modal dialog or message box: typed and kept as one by the desktop, of fixed size.
    bool modal = false;
};

struct DriverEvent {
    enum class Type {
        MouseMove,
        ButtonDown,
        ButtonUp,
        KeyDown,
        KeyUp,
        Char,         // `character`: a Unicode code point typed
        CloseRequest, // the desktop's close button
        Resized,      // the desktop resized the window: width, height
        Moved,        // x, y: the surface's new screen position
        Minimized,
        Maximized,
        Restored,
        FocusLost,    // the window lost keyboard focus / the pointer grab
        FocusGained,
        Expose,       // the desktop needs the window's pixels again
        Quit,         // the session is ending
        FrameChanged, // the desktop framed the window anew: another outer rectangle, same surface
        KeysTaken,    // the desktop took the keyboard for a shortcut of its own, keys held meanwhile
    };
    Type type = Type::MouseMove;
    NativeWindowId window = 0;
    int x = 0, y = 0;           // mouse: relative to the window's surface; Moved: screen
    int width = 0, height = 0;  // Resized
    int button = 0;             // 1 left, 2 middle, 3 right
    std::uint32_t key = 0;      // virtual-key code (VK_xxx, 'A'..'Z', '0'..'9')
    std::uint32_t character = 0;
    bool shift = false, control = false, alt = false;
};

// Frame extents the desktop adds around a surface (caption, borders), where known.
struct FrameExtents {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// One display of the desktop, in screen coordinates: all of it, and the part left to windows
// once panels and docks have taken theirs.
struct ScreenArea {
    IntRect bounds;
    IntRect work;
};

// Signed 16-bit PCM, interleaved, at the given rate and channel count.
struct PcmSound {
    int rate = 22050;
    int channels = 1;
    std::vector<std::int16_t> samples;
};

class Driver {
public:
    virtual ~Driver() = default;

    // False when the driver cannot start (no display). `meanwhile`, when given, runs while
    // the display opens, which takes a good part of the start: slow work of the platform's
    // own that the first frame waits for (finding the faces of the first text) goes on then.
    virtual bool Start(void (*meanwhile)()) = 0;
    bool Start() { return Start(nullptr); }

    virtual NativeWindowId CreateNativeWindow(const NativeWindowRequest& request) = 0;
    virtual void DestroyNativeWindow(NativeWindowId id) = 0;
    virtual void SetTitle(NativeWindowId id, const std::string& title) = 0;
    virtual void SetIcon(NativeWindowId id, const Surface& icon) = 0;
    // The smallest and largest sizes of the window's surface the desktop may give it (a
    // largest size of 0 sets no limit); told before the window first shows and on change.
    virtual void SetSizeLimits(NativeWindowId id, int minWidth, int minHeight, int maxWidth,
                               int maxHeight) = 0;
    virtual void SetPosition(NativeWindowId id, int x, int y) = 0;
    virtual void SetSize(NativeWindowId id, int width, int height) = 0;
    virtual void SetShowState(NativeWindowId id, ShowState state) = 0;
    // What the desktop's frame adds around the surface; known from the window's creation on
    // where the desktop says so in advance.
    virtual FrameExtents GetFrameExtents(NativeWindowId id) = 0;
    // Shows the given rectangle of the window's surface now. The driver may take the surface
    // into its keeping (a SurfaceKeeper) while the window lives.
    virtual void Present(NativeWindowId id, Surface& surface, const IntRect& dirty) = 0;
    // Asks the pointer and keyboard to stay with the window while a button is held.
    virtual void SetPointerGrab(NativeWindowId id, bool grab) = 0;

    // Appends input that has arrived; waits until some arrives or the tick `untilTick` is
    // reached (UINT32_MAX = no limit). Answers false when nothing can ever arrive (headless
    // with no input scripted and no limit), so the caller does not block forever.
    virtual bool WaitEvents(std::vector<DriverEvent>& out, std::uint32_t untilTick) = 0;
    virtual std::uint32_t Tick() = 0;
    // Called from any thread: a WaitEvents under way returns (true) soon. The headless
    // driver never blocks, so it has nothing to wake.
    virtual void Wake() {}
    // Returns no earlier than the tick; the headless clock jumps there.
    virtual void SleepUntil(std::uint32_t tick) = 0;
    // Plays to the end before returning; nothing plays without a device.
    virtual void PlayPcm(const PcmSound& sound) = 0;
    virtual void ScreenSize(int& width, int& height) = 0;
    // Every display, the primary one first; never empty.
    virtual std::vector<ScreenArea> Screens() = 0;
    // The show state the launcher asked for (SW_xxx).
    virtual int StartupShowCommand() = 0;
};

std::unique_ptr<Driver> MakeHeadlessDriver();
std::unique_ptr<Driver> MakeDesktopDriver();

} // namespace platform
