#include "platform/drivers/desktop/x11_lost_display.h"

#include <X11/Xlib.h>

#include "platform/core/session_end.h"

namespace platform {

namespace {

// Xlib ends the process itself if this returns; it never does. Reading the display's name
// is a field of the structure, not a request.
int OnDisplayLost(Display* display) {
    EndSessionForLostDisplay(display ? DisplayString(display) : nullptr);
}

} // namespace

void EndSessionWhenDisplayIsLost() { XSetIOErrorHandler(OnDisplayLost); }

} // namespace platform
