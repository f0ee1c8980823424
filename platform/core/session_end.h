// The desktop session ending under the program. Telling the windows is the window manager's
// part; ending the process is the drivers' (platform/drivers/display_loss.h), which tell the
// windows through this first.
#pragma once

#include "platform/drivers/display_loss.h"

namespace platform {

// Sends WM_ENDSESSION with wParam TRUE to every top-level window, front to back.
void SendEndSession();

} // namespace platform
