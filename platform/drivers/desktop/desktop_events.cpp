// SDL's input and window events as driver events, and the wait for them.
#include "platform/drivers/desktop/desktop_driver.h"
#include "platform/drivers/desktop/display_scale.h"
#include "platform/drivers/desktop/sdl_keys.h"

#include <malloc.h>

#include <algorithm>

namespace platform {

namespace {

using Type = DriverEvent::Type;

DriverEvent EventFor(Type type, Uint32 windowId, Uint16 modifiers) {
    DriverEvent event;
    event.type = type;
    event.window = windowId;
    event.shift = (modifiers & KMOD_SHIFT) != 0;
    event.control = (modifiers & KMOD_CTRL) != 0;
    event.alt = (modifiers & KMOD_ALT) != 0;
    return event;
}

// Decodes UTF-8 text into code points; a damaged sequence ends the text.
void AppendCharacters(const char* text, Uint32 windowId, std::vector<DriverEvent>& out) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    const Uint16 modifiers = static_cast<Uint16>(SDL_GetModState());
    while (*p) {
        std::uint32_t code = 0;
        int extra = 0;
        if (*p < 0x80) code = *p;
        else if ((*p & 0xE0) == 0xC0) { code = *p & 0x1F; extra = 1; }
        else if ((*p & 0xF0) == 0xE0) { code = *p & 0x0F; extra = 2; }
        else if ((*p & 0xF8) == 0xF0) { code = *p & 0x07; extra = 3; }
        else return;
        ++p;
        for (int i = 0; i < extra; ++i, ++p) {
            if ((*p & 0xC0) != 0x80) return;
            code = (code << 6) | (*p & 0x3F);
        }
        DriverEvent event = EventFor(Type::Char, windowId, modifiers);
        event.character = code;
        out.push_back(event);
    }
}

void TranslateWindowEvent(const SDL_WindowEvent& e, std::vector<DriverEvent>& out) {
    const Uint16 modifiers = static_cast<Uint16>(SDL_GetModState());
    auto simple = [&](Type type) { out.push_back(EventFor(type, e.windowID, modifiers)); };
    switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        DriverEvent event = EventFor(Type::Resized, e.windowID, modifiers);
        event.width = e.data1;
        event.height = e.data2;
        out.push_back(event);
        break;
    }
    case SDL_WINDOWEVENT_MOVED: {
        DriverEvent event = EventFor(Type::Moved, e.windowID, modifiers);
        event.x = e.data1;
        event.y = e.data2;
        out.push_back(event);
        break;
    }
    case SDL_WINDOWEVENT_MINIMIZED: simple(Type::Minimized); break;
    case SDL_WINDOWEVENT_MAXIMIZED: simple(Type::Maximized); break;
    case SDL_WINDOWEVENT_RESTORED: simple(Type::Restored); break;
    case SDL_WINDOWEVENT_CLOSE: simple(Type::CloseRequest); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: simple(Type::FocusLost); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: simple(Type::FocusGained); break;
    case SDL_WINDOWEVENT_EXPOSED: simple(Type::Expose); break;
    default: break;
    }
}

} // namespace

void TranslateSdlEvent(const SDL_Event& e, std::vector<DriverEvent>& out) {
    switch (e.type) {
    case SDL_MOUSEMOTION: {
        DriverEvent event = EventFor(Type::MouseMove, e.motion.windowID,
                                     static_cast<Uint16>(SDL_GetModState()));
        event.x = e.motion.x;
        event.y = e.motion.y;
        out.push_back(event);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // SDL numbers the buttons as we do (1 left, 2 middle, 3 right); others are dropped.
        if (e.button.button < SDL_BUTTON_LEFT || e.button.button > SDL_BUTTON_RIGHT) break;
        DriverEvent event = EventFor(e.type == SDL_MOUSEBUTTONDOWN ? Type::ButtonDown
                                                                   : Type::ButtonUp,
                                     e.button.windowID, static_cast<Uint16>(SDL_GetModState()));
        event.x = e.button.x;
        event.y = e.button.y;
        event.button = e.button.button;
        out.push_back(event);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const std::uint32_t vk = VirtualKeyFromSdl(e.key.keysym.sym);
        if (vk == 0) break;
        const bool down = e.type == SDL_KEYDOWN;
        DriverEvent event = EventFor(down ? Type::KeyDown : Type::KeyUp, e.key.windowID,
                                     e.key.keysym.mod);
        event.key = vk;
        out.push_back(event);
        break;
    }
    case SDL_TEXTINPUT: AppendCharacters(e.text.text, e.text.windowID, out); break;
    case SDL_WINDOWEVENT: TranslateWindowEvent(e.window, out); break;
    case SDL_QUIT: out.push_back(EventFor(Type::Quit, 0, 0)); break;
    default: break;
    }
}

void RedirectToGrab(DriverEvent& event, NativeWindowId grabWindow, SDL_Window* window) {
    if (!grabWindow || !window) return;
    if (event.type != Type::MouseMove && event.type != Type::ButtonDown &&
        event.type != Type::ButtonUp)
        return;
    // Inside the grabbing window SDL's own position is the true one; its global position is
    // a cache that can lag a whole drag behind (seen after the grab was let go and taken
    // again with the button held), so it is only asked at the edges, where SDL clamps.
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    if (event.window == grabWindow && event.x > 0 && event.y > 0 && event.x < width - 1 &&
        event.y < height - 1) {
        return;
    }
    int globalX = 0, globalY = 0, windowX = 0, windowY = 0;
    SDL_GetGlobalMouseState(&globalX, &globalY);
    SDL_GetWindowPosition(window, &windowX, &windowY);
    event.window = grabWindow;
    event.x = globalX - windowX;
    event.y = globalY - windowY;
}

bool DesktopDriver::ServerRepaints(const DriverEvent& event) {
    if (event.type != DriverEvent::Type::Expose || !pictures_) return false;
    const Details* details = DetailsOf(event.window);
    return details && details->onX11 && pictures_->Holds(details->x11.window);
}

int DesktopDriver::WatchEvent(void* self, SDL_Event* event) {
    auto* driver = static_cast<DesktopDriver*>(self);
    if (!event || event->type != SDL_WINDOWEVENT || event->window.event != SDL_WINDOWEVENT_SIZE_CHANGED ||
        !driver->pictures_) {
        return 0;
    }
    // The server shows a window's background where the program has not drawn yet; grown
    // during a wait, the window would show copies of its picture side by side until then.
    const Details* details = driver->DetailsOf(event->window.windowID);
    if (details && details->onX11) {
        driver->pictures_->Cover(details->x11, event->window.data1, event->window.data2);
    }
    return 0;
}

void DesktopDriver::TellStateBeforeSize(const SDL_Event& event, std::vector<DriverEvent>& out) {
    if (event.type != SDL_WINDOWEVENT) return;
    // The move comes first (a maximised window's frame may go past the screen's edge).
    if (event.window.event != SDL_WINDOWEVENT_MOVED && event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED)
        return;
    Details* details = DetailsOf(event.window.windowID);
    if (!details || !details->onX11 || details->kind != NativeWindowKind::Frame) return;
    const bool maximized = ReadMaximizedState(details->x11);
    if (maximized == details->maximized) return;
    out.push_back(EventFor(maximized ? Type::Maximized : Type::Restored, event.window.windowID,
                           static_cast<Uint16>(SDL_GetModState())));
}

// SDL's event queue takes events from any thread; this one only ends a wait.
void DesktopDriver::Wake() {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

void DesktopDriver::Translate(const SDL_Event& event, std::vector<DriverEvent>& out) {
    if (event.type == SDL_USEREVENT) {
        woken_ = true;
        return;
    }
    if (event.type == SDL_MOUSEBUTTONDOWN) TakeKeyboardForPress(event.button.windowID);
    const std::size_t first = out.size();
    if (const unsigned long grabbedFrom = KeyboardGrabbedFrom(event)) {
        for (const auto& [id, details] : details_) {
            if (details.onX11 && details.x11.window == grabbedFrom) {
                out.push_back(EventFor(Type::KeysTaken, id, 0));
            }
        }
    }
    TellStateBeforeSize(event, out);
    TranslateSdlEvent(event, out);
    for (std::size_t i = first; i < out.size(); ++i) {
        Details* details = DetailsOf(out[i].window);
        if (!details) continue;
        if (out[i].type == Type::Maximized) details->maximized = true;
        if (out[i].type == Type::Restored) details->maximized = false;
    }
    if (grabWindow_) {
        SDL_Window* window = Find(grabWindow_);
        for (std::size_t i = first; i < out.size(); ++i) RedirectToGrab(out[i], grabWindow_, window);
    }
    std::vector<NativeWindowId> reframed;
    for (std::size_t i = first; i < out.size(); ++i) {
        // The window manager has framed the window by the time it is shown or placed. Its
        // word on a new frame can come after the state change that brought it (openbox says
        // a window is restored, then that its borders are back), so a change is told.
        const auto type = out[i].type;
        if ((type == DriverEvent::Type::Moved || type == DriverEvent::Type::Resized ||
             type == DriverEvent::Type::Expose) &&
            RefreshFrame(out[i].window)) {
            reframed.push_back(out[i].window);
        }
        EventToProgram(out[i], scale_);
    }
    // The X server has put back by itself what was uncovered of a window whose picture it
    // holds: nothing to send again.
    out.erase(std::remove_if(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                             [this](const DriverEvent& e) { return ServerRepaints(e); }),
              out.end());
    for (NativeWindowId id : reframed) out.push_back(EventFor(Type::FrameChanged, id, 0));
}

int DesktopDriver::FreeLeftoversBeforeWaiting() {
    // What a deal, a flight or the start gave back stays resident in the allocator's arenas,
    // between the blocks still in use, unless handed back (some hundreds of kilobytes); and
    // the server holds the windows' pictures, so the rows kept of them can go as well. Done
    // when the program is about to wait for the player anyway, at most every few seconds:
    // a wait that comes sooner ends when they are due, once.
    if (!leftoversPending_) return -1;
    const std::uint32_t now = Tick();
    if (leftoversFreedAt_ && now - *leftoversFreedAt_ < kLeftoversInterval) {
        return static_cast<int>(kLeftoversInterval - (now - *leftoversFreedAt_));
    }
    if (pictures_) pictures_->LetGoOfKeptRows();
    malloc_trim(0);
    leftoversFreedAt_ = now;
    leftoversPending_ = false;
    return -1;
}

bool DesktopDriver::WaitEvents(std::vector<DriverEvent>& out, std::uint32_t untilTick) {
    if (!videoUp_) return false;
    const std::size_t before = out.size();
    SDL_Event event;
    for (;;) {
        while (SDL_PollEvent(&event)) Translate(event, out);
        if (out.size() > before || woken_) {
            woken_ = false;
            leftoversPending_ = true;
            return true;
        }
        int timeout = -1;
        if (untilTick != UINT32_MAX) {
            const auto left = static_cast<std::int32_t>(untilTick - Tick());
            if (left <= 0) return true;
            timeout = left;
        }
        // A wait with no end may first wait until the leftovers are due.
        const int leftovers = timeout < 0 ? FreeLeftoversBeforeWaiting() : -1;
        const int wait = leftovers > 0 ? leftovers : timeout;
        // Blocks on the display connection: no polling loop while the player thinks.
        if (SDL_WaitEventTimeout(&event, wait)) {
            Translate(event, out);
        } else if (wait < 0) {
            return false; // the event system itself failed
        }
    }
}

} // namespace platform
