// The headless driver: everything a desktop would do, kept in memory and on a virtual clock.
#include "platform/drivers/headless/headless_driver.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/show_commands.h"

namespace platform {

namespace {

// Shows in ComposeScreen wherever no shown window covers the screen.
constexpr std::uint32_t kDesktopPixel = 0x00306090;

bool SameFrame(const FrameExtents& a, const FrameExtents& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Whether `tick` lies after `now` on a clock that wraps.
bool IsLater(std::uint32_t tick, std::uint32_t now) {
    // The signed difference keeps the order right across the wrap: with now 0xFFFFFFF0 and tick
    // 0x10 it is 32, so the tick is later. Equal ticks are not later. This holds while the two lie
    // less than 2^31 ticks apart.
    return static_cast<std::int32_t>(tick - now) > 0;
}

} // namespace

// Leaves width and height as they were when the variable is unset or refused, so the caller sets
// its defaults first.
void ScreenSizeFromEnvironment(int& width, int& height) {
    const char* text = std::getenv("PELLIX_SCREEN");
    if (!text) return;
    int w = 0, h = 0;
    char extra = 0;
    // The trailing %c catches anything after the height: "800x600" converts two items and passes,
    // "800x600a" converts three and is refused.
    if (std::sscanf(text, "%dx%d%c", &w, &h, &extra) == 2 && w >= 64 && h >= 64 && w <= 16384 &&
        h <= 16384) {
        width = w;
        height = h;
    }
}

// Each side falls back on its own: 0 x 600 becomes 1024 x 600.
HeadlessDriver::HeadlessDriver(int screenWidth, int screenHeight)
    : screenWidth_(screenWidth > 0 ? screenWidth : 1024),
      screenHeight_(screenHeight > 0 ? screenHeight : 768) {}

// Nothing opens, so nothing is done meanwhile.
bool HeadlessDriver::Start(void (*)()) { return true; }

NativeWindowId HeadlessDriver::CreateNativeWindow(const NativeWindowRequest& request) {
    const NativeWindowId id = nextId_++;
    NativeState& state = windows_[id];
    state.request = request;
    state.shown = Surface(request.width, request.height);
    if (request.kind != NativeWindowKind::Popup) state.frame = frame_;
    // The front of stacking_ is the top window: WindowAt searches from there and ComposeScreen
    // paints towards it. Both look ids up with at(), which throws on a missing one, so every id
    // here must also be in windows_.
    stacking_.insert(stacking_.begin(), id);
    return id;
}

// Input already queued for the window stays queued; of it, DeliverInput drops only the
// FrameChanged events.
void HeadlessDriver::DestroyNativeWindow(NativeWindowId id) {
    windows_.erase(id);
    std::erase(stacking_, id);
    if (grabbed_ == id) grabbed_ = 0;
}

void HeadlessDriver::SetTitle(NativeWindowId id, const std::string& title) {
    if (auto it = windows_.find(id); it != windows_.end()) it->second.request.title = title;
}

void HeadlessDriver::SetIcon(NativeWindowId, const Surface&) {}

void HeadlessDriver::SetSizeLimits(NativeWindowId id, int minWidth, int minHeight, int maxWidth,
                                   int maxHeight) {
    if (auto it = windows_.find(id); it != windows_.end()) {
        it->second.minWidth = minWidth;
        it->second.minHeight = minHeight;
        it->second.maxWidth = maxWidth;
        it->second.maxHeight = maxHeight;
        // Counts every call, also one that repeats the same limits.
        ++it->second.limitsTold;
    }
}

void HeadlessDriver::SetPosition(NativeWindowId id, int x, int y) {
    if (auto it = windows_.find(id); it != windows_.end()) {
        it->second.request.x = x;
        it->second.request.y = y;
    }
}

// Changes only the requested size, a negative side becoming 0; the shown pixels keep their old
// size until the next Present brings a surface of another one.
void HeadlessDriver::SetSize(NativeWindowId id, int width, int height) {
    if (auto it = windows_.find(id); it != windows_.end()) {
        it->second.request.width = std::max(0, width);
        it->second.request.height = std::max(0, height);
    }
}

void HeadlessDriver::SetShowState(NativeWindowId id, ShowState state) {
    auto it = windows_.find(id);
    if (it == windows_.end()) return;
    // Read before the call below overwrites the state.
    const bool wasMaximized = it->second.state == ShowState::Maximized;
    SetShowStateByDesktop(id, state);
    // The window manager frames a window anew when the program maximises or restores it.
    if (wasMaximized != (state == ShowState::Maximized)) {
        DriverEvent reframe;
        reframe.type = DriverEvent::Type::FrameChanged;
        reframe.window = id;
        input_.push_back(reframe);
    }
}

// Queues no event, unlike SetShowState, which goes through here and then adds its FrameChanged.
void HeadlessDriver::SetShowStateByDesktop(NativeWindowId id, ShowState state) {
    auto it = windows_.find(id);
    if (it == windows_.end()) return;
    const bool wasShown =
        it->second.state == ShowState::Normal || it->second.state == ShowState::Maximized;
    it->second.state = state;
    const bool shown = state == ShowState::Normal || state == ShowState::Maximized;
    // Only a window that was hidden or minimized comes to the top; going between normal and
    // maximized keeps its place in the stack.
    if (shown && !wasShown) {
        std::erase(stacking_, id);
        stacking_.insert(stacking_.begin(), id);
    }
}

FrameExtents HeadlessDriver::GetFrameExtents(NativeWindowId id) {
    auto it = windows_.find(id);
    return it == windows_.end() ? FrameExtents{} : it->second.frame;
}

// The frame the present state calls for. The stored one, which GetFrameExtents answers, lags
// behind it until DeliverInput hands over the FrameChanged.
FrameExtents HeadlessDriver::FrameForState(const NativeState& window) const {
    if (window.request.kind == NativeWindowKind::Popup) return {};
    return window.state == ShowState::Maximized ? maximizedFrame_ : frame_;
}

// Hands over queued input up to the next real change of frame. With a move, a FrameChanged and a
// button-up queued, the first call gives the move alone, and the second switches the frame and
// gives the other two.
void HeadlessDriver::DeliverInput(std::vector<DriverEvent>& out) {
    bool first = true;
    while (!input_.empty()) {
        const DriverEvent event = input_.front();
        if (event.type == DriverEvent::Type::FrameChanged) {
            auto it = windows_.find(event.window);
            // Compares with the state at delivery, not at queuing: a normal window maximized and
            // restored before its events are read has both of them dropped.
            if (it == windows_.end() || SameFrame(FrameForState(it->second), it->second.frame)) {
                input_.pop_front(); // nothing changed: nothing to tell
                continue;
            }
            // The event stays at the front of the queue, to come first in the next call.
            if (!first) return; // what came before is handled with the frame it had
            it->second.frame = FrameForState(it->second);
        }
        out.push_back(event);
        input_.pop_front();
        first = false;
    }
}

// Copies the pixels and keeps no hold on the surface.
void HeadlessDriver::Present(NativeWindowId id, Surface& surface, const IntRect& dirty) {
    auto it = windows_.find(id);
    if (it == windows_.end()) return;
    ++presents_;
    Surface& shown = it->second.shown;
    // A surface of a new size keeps the overlapping top-left part of the old picture, since only
    // the dirty rectangle is copied below.
    if (shown.width != surface.width || shown.height != surface.height) {
        Surface resized(surface.width, surface.height);
        for (int y = 0; y < std::min(shown.height, surface.height); ++y) {
            std::memcpy(resized.Row(y), shown.Row(y),
                        sizeof(std::uint32_t) * std::min(shown.width, surface.width));
        }
        shown = std::move(resized);
    }
    const IntRect area = Intersect(dirty, IntRect{0, 0, surface.width, surface.height});
    for (int y = area.top; y < area.bottom; ++y) {
        std::memcpy(shown.Row(y) + area.left, surface.Row(y) + area.left,
                    sizeof(std::uint32_t) * area.Width());
    }
}

void HeadlessDriver::SetPointerGrab(NativeWindowId id, bool grab) {
    if (grab) {
        grabbed_ = id;
    } else if (grabbed_ == id) {
        // A release from a window that has since lost the grab to another leaves the other's grab
        // alone.
        grabbed_ = 0;
    }
}

// Keeps timed_ sorted by tick; events of the same tick stay in the order they were pushed, as the
// search passes equal ones.
void HeadlessDriver::PushAt(std::uint32_t tick, const DriverEvent& event) {
    auto at = timed_.begin();
    while (at != timed_.end() && !IsLater(at->first, tick)) ++at;
    timed_.insert(at, {tick, event});
}

// No real time passes here. With the clock at 100 and an event timed for 150, a wait until 200
// jumps to 150 and delivers it, while a wait until 120 ends at 120 with nothing.
bool HeadlessDriver::WaitEvents(std::vector<DriverEvent>& out, std::uint32_t untilTick) {
    // Nothing else to deliver: the clock runs on to the next timed event if the wait lasts
    // that long.
    if (input_.empty() && !timed_.empty() && IsLater(timed_.front().first, now_) &&
        (untilTick == UINT32_MAX || !IsLater(timed_.front().first, untilTick))) {
        now_ = timed_.front().first;
    }
    // Also picks up events whose tick was passed while a sound played or SleepUntil moved the
    // clock.
    while (!timed_.empty() && !IsLater(timed_.front().first, now_)) {
        input_.push_back(timed_.front().second);
        timed_.pop_front();
    }
    if (!input_.empty()) {
        DeliverInput(out);
        // True even if DeliverInput dropped everything, so the caller may find nothing added.
        return true;
    }
    // No timed event is left at this point: without a limit, the jump above would have reached it.
    if (untilTick == UINT32_MAX) return false; // nothing can ever arrive
    if (IsLater(untilTick, now_)) now_ = untilTick;
    return true;
}

std::uint32_t HeadlessDriver::Tick() { return now_; }

void HeadlessDriver::SleepUntil(std::uint32_t tick) {
    if (IsLater(tick, now_)) now_ = tick;
}

// Playing to the end is imitated by moving the clock on by the sound's length.
void HeadlessDriver::PlayPcm(const PcmSound& sound) {
    PlayedPcm played;
    played.channels = std::max(1, sound.channels);
    played.rate = sound.rate;
    // Samples are interleaved, so 10 samples in 2 channels make 5 frames; taking at least one
    // channel keeps the division from being by zero.
    played.frames = sound.samples.size() / static_cast<std::size_t>(played.channels);
    if (sound.rate > 0) {
        // Rounded up: a sound of any length takes at least a tick.
        played.durationMs = static_cast<std::uint32_t>(
            (played.frames * 1000 + static_cast<std::size_t>(sound.rate) - 1) /
            static_cast<std::size_t>(sound.rate));
    }
    // The tick the sound starts at, so it is taken before the clock moves.
    played.atTick = now_;
    sounds_.push_back(played);
    now_ += played.durationMs;
}

void HeadlessDriver::ScreenSize(int& width, int& height) {
    width = screenWidth_;
    height = screenHeight_;
}

std::vector<ScreenArea> HeadlessDriver::Screens() {
    if (!screens_.empty()) return screens_;
    const IntRect whole{0, 0, screenWidth_, screenHeight_};
    return {ScreenArea{whole, whole}};
}

// The first display's size also becomes that of ScreenSize and ComposeScreen. An empty list goes
// back to a single display, of the size last in force.
void HeadlessDriver::SetScreens(std::vector<ScreenArea> screens) {
    screens_ = std::move(screens);
    if (screens_.empty()) return;
    screenWidth_ = screens_.front().bounds.Width();
    screenHeight_ = screens_.front().bounds.Height();
}

int HeadlessDriver::StartupShowCommand() { return SW_SHOWNORMAL; }

Surface HeadlessDriver::ComposeScreen() const {
    Surface screen(screenWidth_, screenHeight_, kDesktopPixel);
    // From the bottom window up, so that higher ones paint over lower ones.
    for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it) {
        const NativeState& w = windows_.at(*it);
        if (w.state != ShowState::Normal && w.state != ShowState::Maximized) continue;
        const IntRect on = Intersect(
            IntRect{w.request.x, w.request.y, w.request.x + w.shown.width, w.request.y + w.shown.height},
            IntRect{0, 0, screen.width, screen.height});
        for (int y = on.top; y < on.bottom; ++y) {
            // Turns screen positions into the window's own: for a window at x = -10, screen column
            // 0 takes its column 10.
            std::memcpy(screen.Row(y) + on.left, w.shown.Row(y - w.request.y) + (on.left - w.request.x),
                        sizeof(std::uint32_t) * on.Width());
        }
    }
    return screen;
}

// The first hit from the top wins, and 0 means bare desktop. It tests the requested size, where
// ComposeScreen uses that of the pixels last presented.
NativeWindowId HeadlessDriver::WindowAt(int x, int y) const {
    for (NativeWindowId id : stacking_) {
        const NativeState& w = windows_.at(id);
        if (w.state != ShowState::Normal && w.state != ShowState::Maximized) continue;
        if (x >= w.request.x && y >= w.request.y && x < w.request.x + w.request.width &&
            y < w.request.y + w.request.height) {
            return id;
        }
    }
    return 0;
}

const HeadlessDriver::NativeState* HeadlessDriver::Find(NativeWindowId id) const {
    const auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : &it->second;
}

std::unique_ptr<Driver> MakeHeadlessDriver() {
    int width = 1024, height = 768;
    ScreenSizeFromEnvironment(width, height);
    return std::make_unique<HeadlessDriver>(width, height);
}

} // namespace platform
