#include "platform/drivers/desktop/desktop_driver.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <string>
#include <system_error>
#include <thread>

#include <unistd.h>

#include "platform/base/process_environment.h"
#include "platform/drivers/desktop/desktop_signals.h"
#include "platform/drivers/desktop/display_scale.h"
#include "platform/drivers/desktop/x11_errors.h"
#include "platform/drivers/desktop/x11_lost_display.h"
#include "platform/show_commands.h"

namespace platform {

namespace {

// libdbus looks for the session bus in DBUS_SESSION_BUS_ADDRESS, then at the user's runtime
// folder, and else launches one; an address it cannot use ends the search instead. Set for
// this process only: a program we start gets the environment we were given.
void StayOffAbsentSessionBus() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        const std::string bus = std::string(runtime) + "/bus";
        if (access(bus.c_str(), F_OK) == 0) return;
    }
    SetForThisProcessOnly("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

} // namespace

DesktopDriver::DesktopDriver() = default;

DesktopDriver::~DesktopDriver() {
    if (watching_) SDL_DelEventWatch(WatchEvent, this);
    // The audio device, the pictures and the windows go before SDL itself.
    audio_.reset();
    pictures_.reset();
    windows_.clear();
    if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

bool DesktopDriver::Start(void (*meanwhile)()) {
    if (videoUp_) return true;
    // The window surface without a GL context shows the first frame within milliseconds;
    // the accelerated path loads a software GL first.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Closing the last window is the program's decision (WM_CLOSE), not SDL's.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // A card game has no business keeping the screen saver away.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The click that activates a window also reaches it, as players expect.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Without a desktop to talk to, SDL would fall back to its invisible offscreen driver
    // and the program would run unseen; refuse instead, before any library prints noise.
    // The program is shown through X (Xwayland on a Wayland desktop): SDL's Wayland start
    // can crash where no X server runs beside the compositor, so it is never tried unless
    // the user asks for it.
    const bool chosenByUser = std::getenv("SDL_VIDEODRIVER") != nullptr;
    const bool x11 = std::getenv("DISPLAY") != nullptr;
    const bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
    if (!chosenByUser) {
        if (!x11) {
            if (wayland) {
                std::fputs("pellix: this Wayland desktop runs no X server (DISPLAY is not set); "
                           "Pellix Solitaire needs Xwayland to show its window\n",
                           stderr);
            }
            return false;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    // Without a session bus SDL's start would have libdbus launch one (dbus-launch), whose
    // daemon outlives the program; nothing here needs a bus that is not already running.
    StayOffAbsentSessionBus();
    // The program takes no typed text, so X's input method needs no compose table; reading
    // it costs more start-up time than everything else SDL does to open the display. A
    // user's own setting is kept, and the browser we may start keeps the player's compose key.
    SetForThisProcessOnly("XCOMPOSEFILE", "/dev/null");
    if (meanwhile) meanwhile();
    if (x11) EnableXlibThreads();
    // Installed before SDL opens the display, so that SDL keeps it as the handler it falls
    // back on and puts back when it closes the display on the way out.
    if (x11) IgnoreStrayX11Errors();
    // What the display says of its scale is read meanwhile, on a connection of its own; it is
    // used only if SDL settles on X.
    std::future<X11DisplaySettings> reading;
    if (x11) {
        try {
            reading = std::async(std::launch::async, ReadX11DisplaySettings);
        } catch (const std::system_error&) {
            reading = std::async(std::launch::deferred, ReadX11DisplaySettings); // after SDL
        }
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    videoUp_ = true;
    // The raw X events, for the one SDL passes over (the keyboard taken by a grab).
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_AddEventWatch(WatchEvent, this);
    watching_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool desktop = driver && (!std::strcmp(driver, "x11") || !std::strcmp(driver, "wayland"));
    if (!desktop && !chosenByUser) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoUp_ = false;
        return false;
    }
    int xftDpi = 0;
    if (driver && !std::strcmp(driver, "x11")) {
        IgnoreStrayX11Errors();
        EndSessionWhenDisplayIsLost();
        const X11DisplaySettings settings = reading.valid() ? reading.get() : X11DisplaySettings{};
        xftDpi = settings.xftDpi;
        pictures_ = std::make_unique<X11WindowPictures>();
    }
    SDL_DisplayMode mode{};
    const bool known = SDL_GetDesktopDisplayMode(0, &mode) == 0;
    scale_ = DisplayScaleFromEnvironment(xftDpi, known ? mode.w : 0, known ? mode.h : 0);
    EndOnHangUpAsOnTerminate();
    return true;
}

SDL_Window* DesktopDriver::Find(NativeWindowId id) const {
    auto found = windows_.find(id);
    return found == windows_.end() ? nullptr : found->second.get();
}

DesktopDriver::Details* DesktopDriver::DetailsOf(NativeWindowId id) {
    auto found = details_.find(id);
    return found == details_.end() ? nullptr : &found->second;
}

bool DesktopDriver::RefreshFrame(NativeWindowId id) {
    Details* details = DetailsOf(id);
    if (!details || !details->onX11 || details->kind == NativeWindowKind::Popup) return false;
    const FrameExtents now = ReadFrameExtents(details->x11);
    // A window manager that has not said anything keeps what was known.
    if (!now.left && !now.top && !now.right && !now.bottom) return false;
    const FrameExtents before = details->frame;
    details->frame = now;
    return now.left != before.left || now.top != before.top || now.right != before.right ||
           now.bottom != before.bottom;
}

NativeWindowId DesktopDriver::CreateNativeWindow(const NativeWindowRequest& request) {
    if (!videoUp_) return 0;
    Uint32 flags = SDL_WINDOW_HIDDEN;
    switch (request.kind) {
    case NativeWindowKind::Frame: flags |= SDL_WINDOW_RESIZABLE; break;
    case NativeWindowKind::Dialog: flags |= SDL_WINDOW_SKIP_TASKBAR; break;
    case NativeWindowKind::Popup: flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR; break;
    }
    const int width = ToReal(request.width > 0 ? request.width : 1, scale_);
    const int height = ToReal(request.height > 0 ? request.height : 1, scale_);
    WindowPtr window(SDL_CreateWindow(request.title.c_str(), ToReal(request.x, scale_),
                                      ToReal(request.y, scale_), width, height, flags));
    if (!window) return 0;
    if (request.kind != NativeWindowKind::Frame) {
        // Transient for the owner: the desktop keeps it above the owner and centres it there.
        if (SDL_Window* owner = Find(request.owner)) SDL_SetWindowModalFor(window.get(), owner);
    }
    const NativeWindowId id = SDL_GetWindowID(window.get());
    if (id == 0) return 0;
    Details details;
    details.kind = request.kind;
    details.modal = request.modal;
    details.onX11 = X11TargetOf(window.get(), details.x11);
    if (details.onX11) {
        if (request.modal) {
            MarkAsDialog(details.x11, request.kind != NativeWindowKind::Popup);
            SetSizeHints(details.x11, width, height, width, height);
        }
        // Known before the window shows, so the outer size asked for is the outer size seen.
        if (request.kind != NativeWindowKind::Popup) {
            details.frame = RequestFrameExtents(details.x11);
            MoveInside(details.x11, ToReal(request.x, scale_), ToReal(request.y, scale_),
                       details.frame);
        }
    }
    details_[id] = details;
    windows_[id] = std::move(window);
    if (request.owner) owners_[id] = request.owner;
    return id;
}

void DesktopDriver::DestroyNativeWindow(NativeWindowId id) {
    if (id == grabWindow_) SetPointerGrab(id, false);
    PassKeyboardToOwner(id);
    if (Details* details = DetailsOf(id); details && details->onX11 && pictures_) {
        pictures_->Forget(details->x11);
    }
    windows_.erase(id);
    owners_.erase(id);
    details_.erase(id);
}

void DesktopDriver::SetTitle(NativeWindowId id, const std::string& title) {
    if (SDL_Window* window = Find(id)) SDL_SetWindowTitle(window, title.c_str());
}

void DesktopDriver::SetIcon(NativeWindowId id, const Surface& icon) {
    SDL_Window* window = Find(id);
    if (!window || icon.width <= 0 || icon.height <= 0) return;
    // Our pixels carry no alpha unless the top byte says so; then it is the coverage.
    std::vector<std::uint32_t> argb(icon.pixels.begin(), icon.pixels.end());
    bool hasAlpha = false;
    for (std::uint32_t p : argb) hasAlpha = hasAlpha || (p >> 24) != 0;
    if (!hasAlpha) {
        for (std::uint32_t& p : argb) p |= 0xFF000000u;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        argb.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void DesktopDriver::SetSizeLimits(NativeWindowId id, int minWidth, int minHeight, int maxWidth,
                                  int maxHeight) {
    SDL_Window* window = Find(id);
    Details* details = DetailsOf(id);
    // A dialog keeps its fixed size.
    if (!window || !details || details->modal) return;
    if (details->onX11) {
        SetSizeHints(details->x11, ToReal(minWidth, scale_), ToReal(minHeight, scale_),
                     ToReal(maxWidth, scale_), ToReal(maxHeight, scale_));
        return;
    }
    SDL_SetWindowMinimumSize(window, ToReal(minWidth, scale_), ToReal(minHeight, scale_));
    if (maxWidth > 0 && maxHeight > 0) {
        SDL_SetWindowMaximumSize(window, ToReal(maxWidth, scale_), ToReal(maxHeight, scale_));
    }
}

void DesktopDriver::SetPosition(NativeWindowId id, int x, int y) {
    SDL_Window* window = Find(id);
    if (!window) return;
    Details* details = DetailsOf(id);
    if (details && details->onX11) {
        RefreshFrame(id);
        MoveInside(details->x11, ToReal(x, scale_), ToReal(y, scale_), details->frame);
        return;
    }
    SDL_SetWindowPosition(window, ToReal(x, scale_), ToReal(y, scale_));
}

void DesktopDriver::SetSize(NativeWindowId id, int width, int height) {
    if (SDL_Window* window = Find(id)) {
        const int w = ToReal(width > 0 ? width : 1, scale_), h = ToReal(height > 0 ? height : 1, scale_);
        SDL_SetWindowSize(window, w, h);
        Details* details = DetailsOf(id);
        if (details && details->modal && details->onX11) SetSizeHints(details->x11, w, h, w, h);
    }
}

void DesktopDriver::PrepareToShow(NativeWindowId id, SDL_Window* window) {
    Details* details = DetailsOf(id);
    if (!details || !details->onX11 || !details->modal) return;
    if (!(SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN)) SetModalStateBeforeMapping(details->x11);
}

void DesktopDriver::SetShowState(NativeWindowId id, ShowState state) {
    SDL_Window* window = Find(id);
    if (!window) return;
    const Uint32 flags = SDL_GetWindowFlags(window);
    switch (state) {
    case ShowState::Hidden:
        PassKeyboardToOwner(id);
        SDL_HideWindow(window);
        break;
    case ShowState::Normal:
        if (Details* details = DetailsOf(id)) details->maximized = false;
        PrepareToShow(id, window);
        SDL_ShowWindow(window);
        if (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) SDL_RestoreWindow(window);
        if (Details* details = DetailsOf(id); details && details->modal && details->onX11) {
            // A dialog opens with the keyboard, as the player expects to answer it at once.
            RequestActivation(details->x11);
        }
        RefreshFrame(id);
        break;
    case ShowState::Minimized:
        SDL_ShowWindow(window);
        SDL_MinimizeWindow(window);
        break;
    case ShowState::Maximized: {
        // Asked before mapping, the desktop maps it maximised instead of resizing it later.
        // The window manager gives it the size and keeps the size it has now as the one to
        // restore; without a window manager nobody does, so it is done here.
        Details* details = DetailsOf(id);
        if (details) details->maximized = true;
        SDL_MaximizeWindow(window);
        SDL_ShowWindow(window);
        if (details && details->onX11 && !WindowManagerMaximizes(details->x11)) {
            SDL_Rect usable{};
            if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable) == 0) {
                SDL_SetWindowPosition(window, usable.x, usable.y);
                SDL_SetWindowSize(window, usable.w, usable.h);
            }
        }
        RefreshFrame(id);
        break;
    }
    }
}

FrameExtents DesktopDriver::GetFrameExtents(NativeWindowId id) {
    FrameExtents extents;
    SDL_Window* window = Find(id);
    if (!window) return extents;
    if (Details* details = DetailsOf(id); details && details->onX11) {
        return FrameToProgram(details->frame, scale_);
    }
    int top = 0, left = 0, bottom = 0, right = 0;
    // Fails where the desktop does not tell (no window manager): no decorations then.
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0) {
        extents = FrameToProgram(FrameExtents{left, top, right, bottom}, scale_);
    }
    return extents;
}

void DesktopDriver::Present(NativeWindowId id, Surface& surface, const IntRect& dirty) {
    SDL_Window* window = Find(id);
    if (!window) return;
    leftoversPending_ = true;
    Details* details = DetailsOf(id);
    if (pictures_ && details && details->onX11 &&
        pictures_->Present(details->x11, surface, dirty, scale_)) {
        return;
    }
    // Elsewhere through SDL's window surface, which SDL makes anew after a resize.
    SDL_Surface* target = SDL_GetWindowSurface(window);
    const bool ours = target && target->format->format == SDL_PIXELFORMAT_RGB888;
    if (!target) return;
    // The window may already have another size than our surface (a resize on its way).
    const IntRect area = Intersect(dirty, IntRect{0, 0, surface.width, surface.height});
    if (area.Empty()) return;

    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
    IntRect shown;
    if (ours) {
        // Our pixel layout already: straight copies, each pixel a block at a larger scale.
        shown = ScalePixels(surface, area, scale_, static_cast<std::uint8_t*>(target->pixels),
                            target->w, target->h, target->pitch);
    } else {
        // Scaled in our layout first, then converted to the window's.
        const IntRect real = Intersect(IntRect{area.left * scale_, area.top * scale_,
                                               area.right * scale_, area.bottom * scale_},
                                       IntRect{0, 0, target->w, target->h});
        if (!real.Empty()) {
            std::vector<std::uint8_t> scaled(static_cast<std::size_t>(target->w) * target->h * 4);
            shown = ScalePixels(surface, area, scale_, scaled.data(), target->w, target->h,
                                target->w * 4);
            const std::uint8_t* source = scaled.data() +
                                         (static_cast<std::size_t>(shown.top) * target->w + shown.left) * 4;
            auto* destination = static_cast<std::uint8_t*>(target->pixels) +
                                static_cast<std::size_t>(shown.top) * target->pitch +
                                static_cast<std::size_t>(shown.left) * target->format->BytesPerPixel;
            SDL_ConvertPixels(shown.Width(), shown.Height(), SDL_PIXELFORMAT_RGB888, source,
                              target->w * 4, target->format->format, destination, target->pitch);
        }
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    if (shown.Empty()) return;

    const SDL_Rect rect{shown.left, shown.top, shown.Width(), shown.Height()};
    SDL_UpdateWindowSurfaceRects(window, &rect, 1);
}

void DesktopDriver::SetPointerGrab(NativeWindowId id, bool grab) {
    if (!Find(id)) return;
    if (!grab && id != grabWindow_) return;
    grabWindow_ = grab ? id : 0;
    // Fails when no window has the keyboard; the redirection of events still holds then,
    // and the display's own grab of a held button delivers the moves.
    SDL_CaptureMouse(grab ? SDL_TRUE : SDL_FALSE);
}

// Milliseconds since the machine started, wrapping after 49 days, as the platform's tick
// count does. Counting from the program's own start instead would make the tick at start-up
// nearly the same every time, and the deck is shuffled from a seed taken from it.
std::uint32_t DesktopDriver::Tick() {
    const auto uptime = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(uptime).count());
}

void DesktopDriver::TakeEventsWhileWaiting() {
    // SDL answers a ping as it reads it; the rest waits in its queue for the program.
    if (videoUp_) SDL_PumpEvents();
}

void DesktopDriver::SleepUntil(std::uint32_t tick) {
    // Signed difference so the comparison survives the clock wrapping after 49 days.
    for (;;) {
        TakeEventsWhileWaiting();
        const auto left = static_cast<std::int32_t>(tick - Tick());
        if (left <= 0) return;
        const auto slice = std::min<std::uint32_t>(static_cast<std::uint32_t>(left), kWaitSlice);
        std::this_thread::sleep_for(std::chrono::milliseconds(slice));
    }
}

void DesktopDriver::PlayPcm(const PcmSound& sound) {
    if (!audio_) audio_ = std::make_unique<DesktopAudio>();
    audio_->Play(sound, [this] { TakeEventsWhileWaiting(); });
}

void DesktopDriver::ScreenSize(int& width, int& height) {
    SDL_DisplayMode mode{};
    if (videoUp_ && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        width = ToProgram(mode.w, scale_);
        height = ToProgram(mode.h, scale_);
        return;
    }
    width = 1024;
    height = 768;
}

int ShowCommandFromEnvironment() {
    const char* asked = std::getenv("PELLIX_SHOW");
    if (!asked) return SW_SHOWNORMAL;
    if (!std::strcmp(asked, "maximized") || !std::strcmp(asked, "maximised")) return SW_SHOWMAXIMIZED;
    if (!std::strcmp(asked, "minimized") || !std::strcmp(asked, "minimised")) return SW_SHOWMINIMIZED;
    return SW_SHOWNORMAL;
}

int DesktopDriver::StartupShowCommand() { return ShowCommandFromEnvironment(); }

std::unique_ptr<Driver> MakeDesktopDriver() { return std::make_unique<DesktopDriver>(); }

} // namespace platform
