#include "platform/drivers/display_loss.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

SessionEndNotice& Notice() {
    static SessionEndNotice notice = nullptr;
    return notice;
}

} // namespace

void SetSessionEndNotice(SessionEndNotice notice) { Notice() = notice; }

void EndSessionForLostDisplay(const char* displayName) {
    static bool ending = false;
    if (!ending) {
        ending = true;
        if (const SessionEndNotice notice = Notice()) notice();
    }
    std::fprintf(stderr, "pellix: lost the connection to display %s\n",
                 displayName && *displayName ? displayName : "(unnamed)");
    std::fflush(stderr);
    // Not exit(): the destructors it runs would close windows and free surfaces that belong
    // to the dead display.
    std::_Exit(1);
}

} // namespace platform
