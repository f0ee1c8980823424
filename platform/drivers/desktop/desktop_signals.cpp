#include "platform/drivers/desktop/desktop_signals.h"

#include <signal.h>

namespace platform {

namespace {

using Handler = void (*)(int);

// SDL's handler for SIGTERM; it only notes that the quit event is due at the next look for
// events, which is safe from a signal handler.
volatile Handler terminateHandler = nullptr;

void OnHangUp(int) {
    if (Handler handler = terminateHandler) handler(SIGTERM);
}

} // namespace

void EndOnHangUpAsOnTerminate() {
    struct sigaction terminate {};
    if (sigaction(SIGTERM, nullptr, &terminate) != 0) return;
    // Without a handler of SDL's for SIGTERM there is nothing to pass the hang-up to.
    if ((terminate.sa_flags & SA_SIGINFO) || terminate.sa_handler == SIG_DFL ||
        terminate.sa_handler == SIG_IGN)
        return;
    struct sigaction hangUp {};
    if (sigaction(SIGHUP, nullptr, &hangUp) != 0 || (hangUp.sa_flags & SA_SIGINFO) ||
        hangUp.sa_handler != SIG_DFL)
        return;
    terminateHandler = terminate.sa_handler;
    struct sigaction ours {};
    ours.sa_handler = OnHangUp;
    sigemptyset(&ours.sa_mask);
    // No SA_RESTART: the event wait must wake up to fetch the quit event, as it does for
    // SIGTERM.
    ours.sa_flags = 0;
    sigaction(SIGHUP, &ours, nullptr);
}

} // namespace platform
