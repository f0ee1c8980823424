// The display gone for good under the program (a logout, a stopped X server, a dropped remote
// session). The program cannot leave its usual way then, since every window it would destroy
// on the way out lives on that display. So the top-level windows are told, through the notice
// the window manager gives, and may write what they keep; then the process ends at once, with
// no destructor run.
#pragma once

namespace platform {

// Tells every top-level window that the session ends; the window manager sets it as it makes
// its first window, so the driver that loses its display need not know of windows.
using SessionEndNotice = void (*)();
void SetSessionEndNotice(SessionEndNotice notice);

// Gives the notice, prints one line naming the display and ends the process with status 1.
// A call made while the windows are being told (one touching the display again) ends the
// process at once, with the same line.
[[noreturn]] void EndSessionForLostDisplay(const char* displayName);

} // namespace platform
