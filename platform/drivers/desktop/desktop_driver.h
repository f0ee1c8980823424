// The desktop driver: every top-level window is an SDL window showing our pixels (on X kept
// by the X server, elsewhere through SDL's window surface); SDL's input becomes driver events.
// Only this folder sees SDL's video and audio.
#pragma once

#include <SDL.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>

#include "platform/drivers/desktop/desktop_audio.h"
#include "platform/drivers/desktop/x11_window_hints.h"
#include "platform/drivers/desktop/x11_window_pictures.h"
#include "platform/drivers/driver.h"

namespace platform {

class DesktopDriver final : public Driver {
public:
    DesktopDriver();
    ~DesktopDriver() override;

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
    FrameExtents GetFrameExtents(NativeWindowId id) override;
    void Present(NativeWindowId id, Surface& surface, const IntRect& dirty) override;
    void SetPointerGrab(NativeWindowId id, bool grab) override;

    bool WaitEvents(std::vector<DriverEvent>& out, std::uint32_t untilTick) override;
    void Wake() override;
    std::uint32_t Tick() override;
    void SleepUntil(std::uint32_t tick) override;
    void PlayPcm(const PcmSound& sound) override;
    void ScreenSize(int& width, int& height) override;
    std::vector<ScreenArea> Screens() override; // desktop_screens.cpp
    int StartupShowCommand() override;

private:
    struct WindowDeleter {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    };
    using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;

    // What the driver knows of a window besides SDL's record of it.
    struct Details {
        NativeWindowKind kind = NativeWindowKind::Frame;
        bool modal = false;
        bool onX11 = false;
        X11Target x11;
        FrameExtents frame; // real pixels
        bool maximized = false; // as the program was last told
    };

    SDL_Window* Find(NativeWindowId id) const;
    Details* DetailsOf(NativeWindowId id);
    // Learns the frame again once the window manager has framed a shown window; true when
    // it changed.
    bool RefreshFrame(NativeWindowId id);
    void PrepareToShow(NativeWindowId id, SDL_Window* window);
    void Translate(const SDL_Event& event, std::vector<DriverEvent>& out);
    // An uncovered part of a window the X server puts back from the picture it holds.
    bool ServerRepaints(const DriverEvent& event);
    // Without a window manager nobody moves the keyboard between our windows: X drops it
    // when the focused window goes and a click does not bring it. These two do what a
    // window manager would.
    void PassKeyboardToOwner(NativeWindowId leaving);
    // While the program's thread waits (a deal's pause, a sound, a flight): the display's
    // events are taken in, so that SDL answers the window manager's pings, and kept for later.
    void TakeEventsWhileWaiting();
    // Sees every event as SDL queues it, waits included: a window grown meanwhile has the new
    // part of its picture filled at once.
    static int WatchEvent(void* self, SDL_Event* event);
    // A move or size change the window manager told before the state change that made it
    // (icewm does, both ways): the state change comes first to the program.
    void TellStateBeforeSize(const SDL_Event& event, std::vector<DriverEvent>& out);
    void TakeKeyboardForPress(NativeWindowId pressed);

    bool videoUp_ = false;
    bool watching_ = false;
    // How long a wait goes at most without taking in the display's events (ms): a window
    // manager's ping is answered well within 100 ms.
    static constexpr std::uint32_t kWaitSlice = 20;
    std::map<NativeWindowId, WindowPtr> windows_;
    std::map<NativeWindowId, NativeWindowId> owners_; // a window's owner, for those with one
    NativeWindowId grabWindow_ = 0; // holds the pointer while a button is down
    std::unique_ptr<DesktopAudio> audio_;
    std::map<NativeWindowId, Details> details_;
    std::unique_ptr<X11WindowPictures> pictures_; // X only, where it takes our pixels
    int scale_ = 1; // real pixels per program pixel
    // Before a wait with no end, at most this often (ms): gives freed memory back. Answers
    // how long until it may, when it may not yet, else -1.
    static constexpr std::uint32_t kLeftoversInterval = 2000;
    int FreeLeftoversBeforeWaiting();
    std::optional<std::uint32_t> leftoversFreedAt_;
    bool woken_ = false;           // a wake event came in through the event queue
    bool leftoversPending_ = true; // something was drawn or happened since they were freed
};

// Appends the driver events one SDL event stands for (none for events we do not use).
void TranslateSdlEvent(const SDL_Event& event, std::vector<DriverEvent>& out);

// While a window holds the pointer, mouse events belong to it wherever the pointer is, at
// their true position: SDL clamps positions to the window and drops the window once the
// pointer has left it.
void RedirectToGrab(DriverEvent& event, NativeWindowId grabWindow, SDL_Window* window);

// The show command asked for through PELLIX_SHOW ("normal", "maximized", "minimized").
int ShowCommandFromEnvironment();

} // namespace platform
