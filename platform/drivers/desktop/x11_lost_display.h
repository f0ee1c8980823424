// A lost display connection (the X server stopped: a logout, a crash, a dropped remote
// session) ends the program through the platform's session end instead of Xlib's default,
// whose exit() would run every destructor against the connection that is gone.
#pragma once

namespace platform {

void EndSessionWhenDisplayIsLost();

} // namespace platform
