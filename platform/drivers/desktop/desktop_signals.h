// A hang-up (the terminal the program was started from closes) ends the program as a
// terminate request does: SDL turns SIGTERM and SIGINT into its quit event, which the
// program takes as the menu's Quit; SIGHUP would otherwise kill it with nothing saved.
#pragma once

namespace platform {

// Call once SDL's events are up, so that its own handlers are in place. A hang-up that was
// already ignored (nohup) stays ignored.
void EndOnHangUpAsOnTerminate();

} // namespace platform
