// The desktop session ending under the program: the display it shows on is gone for good.
// The program cannot leave its usual way then, since every window it would destroy on the way
// out lives on that display. So the top-level windows are told (WM_ENDSESSION, wParam TRUE)
// and may write what they keep; then the process ends at once, with no destructor run.
#pragma once

namespace platform {

// Sends WM_ENDSESSION with wParam TRUE to every top-level window, front to back.
void SendEndSession();

// Sends WM_ENDSESSION, prints one line naming the display and ends the process with status 1.
// A second call while the first is running (a window touching the display again) ends it at
// once.
[[noreturn]] void EndSessionForLostDisplay(const char* displayName);

} // namespace platform
