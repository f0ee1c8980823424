// A driver with no display: a virtual screen on which the top-level windows are composed from
// what was presented, a virtual clock that only moves when the program waits, a scripted
// input queue and a record of the sounds played. Tests drive it through platform/testing.h.
#pragma once

#include <deque>
#include <map>

#include "platform/drivers/driver.h"

namespace platform {

struct PlayedPcm {
    std::size_t frames = 0;
    int rate = 0;
    int channels = 0;
    std::uint32_t durationMs = 0;
    std::uint32_t atTick = 0;
};

class HeadlessDriver : public Driver {
public:
    HeadlessDriver(int screenWidth, int screenHeight);

    using Driver::Start;
    bool Start(void (*meanwhile)()) override;
    NativeWindowId CreateNativeWindow(const NativeWindowRequest& request) override;
    void DestroyNativeWindow(NativeWindowId id) override;
    void SetTitle(NativeWindowId id, const std::string& title) override;
    void SetIcon(NativeWindowId id, const Surface& icon) override;
    void SetSizeLimits(NativeWindowId id, int minWidth, int minHeight, int maxWidth,
                       int maxHeight) override;
    void SetPosition(NativeWindowId id, int x, int y) override;
    void SetSize(NativeWindowId id, int width, int height) override;
    void SetShowState(NativeWindowId id, ShowState state) override;
    // The window manager's own change of state (the player's buttons), which it tells itself.
    void SetShowStateByDesktop(NativeWindowId id, ShowState state);
    FrameExtents GetFrameExtents(NativeWindowId id) override;
    void Present(NativeWindowId id, Surface& surface, const IntRect& dirty) override;
    void SetPointerGrab(NativeWindowId id, bool grab) override;
    bool WaitEvents(std::vector<DriverEvent>& out, std::uint32_t untilTick) override;
    std::uint32_t Tick() override;
    void SleepUntil(std::uint32_t tick) override;
    void PlayPcm(const PcmSound& sound) override;
    void ScreenSize(int& width, int& height) override;
    std::vector<ScreenArea> Screens() override;
    int StartupShowCommand() override;

    // ---- For the test interface ----
    // Replaces the one screen of the configured size (and its size, by the first of them).
    void SetScreens(std::vector<ScreenArea> screens);
    void Push(const DriverEvent& event) { input_.push_back(event); }
    // Queues the event for the tick: it arrives at the first look for input at or after it,
    // as a signal caught during a wait is only seen once the wait is over.
    void PushAt(std::uint32_t tick, const DriverEvent& event);
    bool HasPendingInput() const { return !input_.empty() || !timed_.empty(); }
    void Advance(std::uint32_t milliseconds) { now_ += milliseconds; }
    const std::vector<PlayedPcm>& Sounds() const { return sounds_; }
    void ClearSounds() { sounds_.clear(); }
    // The screen as presented: the desktop colour with every shown window on it.
    Surface ComposeScreen() const;
    // The native window shown at a screen point (topmost first), 0 for none.
    NativeWindowId WindowAt(int x, int y) const;
    std::size_t PresentCount() const { return presents_; }
    NativeWindowId GrabbedWindow() const { return grabbed_; }
    struct NativeState {
        NativeWindowRequest request;
        ShowState state = ShowState::Hidden;
        int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
        int limitsTold = 0; // how often the size limits were given
        Surface shown; // what has been presented
        FrameExtents frame; // the window manager's frame around it now
    };
    const NativeState* Find(NativeWindowId id) const;
    // The frame a window manager would put around each decorated window made from now on
    // (none by default, as on a bare display); pop-ups stay undecorated. Many window managers
    // drop the borders of a maximised window: its frame can be another. A window gets the
    // frame of its state when a FrameChanged event pushed for it is delivered (and the event
    // only when the frame changes then); the events before it are delivered first, on their
    // own, as a window manager's word on a frame arrives after what it said before.
    void SetFrameExtents(const FrameExtents& extents) { frame_ = maximizedFrame_ = extents; }
    void SetFrameExtents(const FrameExtents& extents, const FrameExtents& maximized) {
        frame_ = extents;
        maximizedFrame_ = maximized;
    }

private:
    int screenWidth_, screenHeight_;
    std::vector<ScreenArea> screens_; // empty: one screen of the size above
    std::uint32_t now_ = 0;
    std::deque<DriverEvent> input_;
    std::deque<std::pair<std::uint32_t, DriverEvent>> timed_; // in tick order
    std::vector<PlayedPcm> sounds_;
    std::map<NativeWindowId, NativeState> windows_;
    std::vector<NativeWindowId> stacking_; // topmost first
    // The frame the window manager gives the window in its present state.
    FrameExtents FrameForState(const NativeState& window) const;
    void DeliverInput(std::vector<DriverEvent>& out);

    NativeWindowId nextId_ = 1;
    NativeWindowId grabbed_ = 0;
    std::size_t presents_ = 0;
    FrameExtents frame_;
    FrameExtents maximizedFrame_;
};

// Reads PELLIX_SCREEN=WxH; the fallback size when it is missing or unusable.
void ScreenSizeFromEnvironment(int& width, int& height);

} // namespace platform
