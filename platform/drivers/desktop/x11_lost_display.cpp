#include "platform/drivers/desktop/x11_lost_display.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <thread>

#include "platform/drivers/display_loss.h"

namespace platform {

namespace {

std::thread::id programThread;

// Xlib ends the process itself if this returns; it never does. Reading the display's name
// is a field of the structure, not a request.
int OnDisplayLost(Display* display) {
    // Another thread's connection (the one reading the display's settings at start) may
    // hear of it first. Only the program's thread may save and end; that thread's own
    // connection is about to fail as well, so this one waits here for good, holding nothing
    // the program's thread needs.
    while (std::this_thread::get_id() != programThread) pause();
    EndSessionForLostDisplay(display ? DisplayString(display) : nullptr);
}

} // namespace

void EndSessionWhenDisplayIsLost() {
    programThread = std::this_thread::get_id();
    XSetIOErrorHandler(OnDisplayLost);
}

} // namespace platform
