#include "platform/core/session_end.h"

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

} // namespace platform
