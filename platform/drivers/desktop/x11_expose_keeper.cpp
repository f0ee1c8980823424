#include "platform/drivers/desktop/x11_expose_keeper.h"

// Before X's headers, whose macros take names the driver's own headers use.
#include "platform/drivers/desktop/display_scale.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <system_error>

namespace platform {

namespace {

// Our pixels are 0x00RRGGBB words; the screen must take them as they are.
bool TakesOurPixels(Display* display) {
    const int screen = DefaultScreen(display);
    const Visual* visual = DefaultVisual(display, screen);
    const int depth = DefaultDepth(display, screen);
    if (!visual || (depth != 24 && depth != 32)) return false;
    if (visual->red_mask != 0xFF0000 || visual->green_mask != 0xFF00 || visual->blue_mask != 0xFF)
        return false;
    int count = 0;
    XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
    bool thirtyTwo = false;
    for (int i = 0; formats && i < count; ++i) {
        if (formats[i].depth == depth) thirtyTwo = formats[i].bits_per_pixel == 32;
    }
    if (formats) XFree(formats);
    return thirtyTwo;
}

} // namespace

ExposeKeeper::~ExposeKeeper() {
    if (thread_.joinable()) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        Wake();
        thread_.join();
    }
    if (display_) XCloseDisplay(static_cast<Display*>(display_));
    if (wakeRead_ >= 0) close(wakeRead_);
    if (wakeWrite_ >= 0) close(wakeWrite_);
}

void ExposeKeeper::EnableXlibThreads() { XInitThreads(); }

bool ExposeKeeper::Connect() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    display_ = display;
    xftDpi_ = XftDpiFromResources(XResourceManagerString(display));
    return TakesOurPixels(display);
}

bool ExposeKeeper::Start() {
    if (!display_) return false;
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    wakeRead_ = pipeEnds[0];
    wakeWrite_ = pipeEnds[1];
    try {
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        return false; // no thread to be had: exposed parts wait for the program to repaint
    }
    return true;
}

void ExposeKeeper::Wake() {
    if (wakeWrite_ < 0) return;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(wakeWrite_, &byte, 1);
}

void ExposeKeeper::Track(unsigned long window) {
    if (!thread_.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pictures_[window];
        toSelect_.insert(window);
    }
    Wake();
}

void ExposeKeeper::Untrack(unsigned long window) {
    std::lock_guard<std::mutex> lock(mutex_);
    pictures_.erase(window);
    toSelect_.erase(window);
}

void ExposeKeeper::Keep(unsigned long window, const std::uint8_t* pixels, int pitch, int width,
                        int height) {
    auto found = pictures_.find(window);
    if (found == pictures_.end()) return;
    Picture& picture = found->second;
    picture.pixels = pixels;
    picture.pitch = pixels ? pitch : 0;
    picture.width = pixels ? width : 0;
    picture.height = pixels ? height : 0;
    ++picture.generation;
}

std::uint64_t ExposeKeeper::Answered() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return answered_;
}

void ExposeKeeper::Repaint(unsigned long window, const IntRect& area) {
    auto* display = static_cast<Display*>(display_);
    // The area is copied under the lock and drawn outside it: a call on a connection that has
    // gone never returns, and must not leave the program's thread waiting for the lock.
    std::vector<std::uint32_t> copy;
    IntRect clipped;
    for (;;) {
        std::uint64_t generation = 0;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            auto found = pictures_.find(window);
            if (found == pictures_.end()) return;
            const Picture& picture = found->second;
            if (!picture.pixels) return;
            clipped = Intersect(area, IntRect{0, 0, picture.width, picture.height});
            if (clipped.Empty()) return;
            generation = picture.generation;
            copy.resize(static_cast<std::size_t>(clipped.Width()) * clipped.Height());
            for (int y = clipped.top; y < clipped.bottom; ++y) {
                std::memcpy(&copy[static_cast<std::size_t>(y - clipped.top) * clipped.Width()],
                            picture.pixels + static_cast<std::size_t>(y) * picture.pitch +
                                static_cast<std::size_t>(clipped.left) * 4,
                            sizeof(std::uint32_t) * clipped.Width());
            }
        }
        const int screen = DefaultScreen(display);
        XImage* image = XCreateImage(display, DefaultVisual(display, screen),
                                     DefaultDepth(display, screen), ZPixmap, 0,
                                     reinterpret_cast<char*>(copy.data()), clipped.Width(),
                                     clipped.Height(), 32, clipped.Width() * 4);
        if (!image) return;
        XPutImage(display, window, DefaultGC(display, screen), image, 0, 0, clipped.left,
                  clipped.top, clipped.Width(), clipped.Height());
        image->data = nullptr; // the pixels stay ours
        XDestroyImage(image);
        XSync(display, False);
        std::lock_guard<std::mutex> lock(mutex_);
        ++answered_;
        // A newer picture presented meanwhile may have reached the screen before our older
        // copy did: put the newer one back over it.
        auto found = pictures_.find(window);
        if (found == pictures_.end() || found->second.generation == generation) return;
    }
}

void ExposeKeeper::Run() {
    auto* display = static_cast<Display*>(display_);
    pollfd waits[2] = {{ConnectionNumber(display), POLLIN, 0}, {wakeRead_, POLLIN, 0}};
    for (;;) {
        std::set<unsigned long> selecting;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) return;
            selecting.swap(toSelect_);
        }
        // A window destroyed meanwhile through SDL's connection only earns an error, which
        // the driver ignores.
        for (unsigned long window : selecting) XSelectInput(display, window, ExposureMask);
        if (!selecting.empty()) XSync(display, False);
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != Expose) continue;
            const XExposeEvent& e = event.xexpose;
            Repaint(e.window, IntRect{e.x, e.y, e.x + e.width, e.y + e.height});
        }
        waits[0].revents = waits[1].revents = 0;
        if (poll(waits, 2, -1) < 0) continue;
        // The display has gone: the program's own connection will hear of it; stop quietly.
        if (waits[0].revents & (POLLHUP | POLLERR | POLLNVAL)) return;
        if (waits[1].revents & POLLIN) {
            char drained[64];
            while (read(wakeRead_, drained, sizeof drained) > 0) {
            }
        }
    }
}

} // namespace platform
