// The desktop session ending under the program: the display it shows on is gone for good.
// The program cannot leave its usual way then, since every window it would destroy on the way
// out lives on that display. So the top-level windows are told (WM_ENDSESSION, wParam TRUE)
// and may write what they keep; then the process ends at once, with no destructor run.
#pragma once

namespace platform {

// Sends WM_ENDSESSION with wParam TRUE to every top-level window, front to back.
void SendEndSession();

// Sends WM_ENDSESSION, prints one line naming the display and ends the process with status 1.
// A call made while the windows are being told (one touching the display again) ends the
// process at once, with the same line.
[[noreturn]] void EndSessionForLostDisplay(const char* displayName);

} // namespace platform
