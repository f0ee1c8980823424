#include "platform/core/session_end.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/core/window.h"
#include "platform/user.h"

namespace platform {

void SendEndSession() {
    // A copy: a window procedure may create or destroy windows while it is told.
    const std::vector<HWND> order = TopLevelOrder();
    for (HWND top : order) {
        if (FindWindow(top)) SendMessage(top, WM_ENDSESSION, TRUE, 0);
    }
}

void EndSessionForLostDisplay(const char* displayName) {
    static bool ending = false;
    if (!ending) {
        ending = true;
        SendEndSession();
    }
    std::fprintf(stderr, "pellix: lost the connection to display %s\n",
                 displayName && *displayName ? displayName : "(unnamed)");
    std::fflush(stderr);
    // Not exit(): the destructors it runs would close windows and free surfaces that belong
    // to the dead display.
    std::_Exit(1);
}

} // namespace platform
