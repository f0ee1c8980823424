// Keeps our windows' pictures on an X screen while the program's thread is busy. X keeps no
// pixels of a window that something covered: when a menu, a dialog or another program goes
// away, the window is told to draw that part again (an Expose event). The program's thread
// answers that only when it next reads events, and during a wait, a synchronous sound or a
// card flight it does not, so the screen would show what had been over the window. This
// keeper runs a thread with its own display connection that hears the same Expose events and
// puts back the last picture presented, at once, whatever the program's thread is doing. It
// touches neither SDL nor the program: no message or input is delivered by it. The picture it
// puts back is the one in SDL's window surface, read under the driver's lock, not a copy of
// its own: a window's worth of memory less, and no copy made on every present.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "platform/base/int_rect.h"

namespace platform {

class ExposeKeeper {
public:
    ExposeKeeper() = default;
    ExposeKeeper(const ExposeKeeper&) = delete;
    ExposeKeeper& operator=(const ExposeKeeper&) = delete;
    ~ExposeKeeper();

    // Xlib's own locks, which older versions of it take only when asked before any other
    // call: the keeper's thread talks to the display while the program's thread does.
    static void EnableXlibThreads();
    // Opens the keeper's own connection (the display SDL uses, from DISPLAY) and reads the
    // display's settings; false where that fails or the screen's pixels are not 32-bit
    // 0x00RRGGBB like ours. May run on another thread while SDL opens its own connection.
    bool Connect();
    // After a successful Connect: starts the keeper's thread; false where that fails.
    bool Start();
    // The Xft.dpi of the display's X resources, 0 when it is not set.
    int XftDpi() const { return xftDpi_; }

    void Track(unsigned long window);
    void Untrack(unsigned long window);

    // Held while SDL's window surface is asked for (SDL may make it anew, freeing the old
    // one), while a new picture is written into it and while it is sent, so the keeper never
    // reads freed pixels and the screen never disagrees with the picture for long; a part
    // drawn while a newer picture came is drawn again.
    std::unique_lock<std::mutex> Hold() { return std::unique_lock<std::mutex>(mutex_); }
    // Under Hold, after asking SDL for the window's surface: where the window's picture now
    // is (32-bit pixels of width x height, rows `pitch` bytes apart), or null for none. The
    // pixels must stay there until the next Keep or Untrack of the window.
    void Keep(unsigned long window, const std::uint8_t* pixels, int pitch, int width,
              int height);

    // Expose areas answered so far (for measuring).
    std::uint64_t Answered() const;

private:
    struct Picture {
        const std::uint8_t* pixels = nullptr; // SDL's, read under the lock only
        int pitch = 0, width = 0, height = 0;
        std::uint64_t generation = 0; // counts the presents taken
    };

    void Run();
    void Repaint(unsigned long window, const IntRect& area);
    void Wake();

    void* display_ = nullptr; // Display*, used by the keeper's thread only once it runs
    int xftDpi_ = 0;
    int wakeRead_ = -1, wakeWrite_ = -1;
    std::thread thread_;

    mutable std::mutex mutex_;
    bool stopping_ = false;
    std::map<unsigned long, Picture> pictures_;
    std::set<unsigned long> toSelect_;
    std::uint64_t answered_ = 0;
};

} // namespace platform
