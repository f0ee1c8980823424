// Xlib's default error handler ends the process. SDL keeps a second connection through which
// it wakes its own event wait by sending an event to a window; when that window has just been
// destroyed on the way out, the server answers BadWindow, and the answer may only be read
// when SDL closes the display, after it has put back the handler it found at start. With
// Xlib's default there, the program would exit with status 1 instead of 0. A request refused
// for a window that is gone is harmless here.
#include "platform/drivers/desktop/x11_errors.h"

#include <X11/Xlib.h>

namespace platform {

namespace {

int IgnoreError(Display*, XErrorEvent*) { return 0; }

} // namespace

void IgnoreStrayX11Errors() { XSetErrorHandler(IgnoreError); }

} // namespace platform
