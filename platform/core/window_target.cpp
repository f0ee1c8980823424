// Placeholder until the window manager lands: no window can be drawn on yet.
#include "platform/core/window_target.h"

namespace platform {

bool QueryDrawTarget(HWND, bool, WindowDrawTarget&) { return false; }
void NoteDrawn(HWND, const IntRect&) {}
void PresentPending() {}

} // namespace platform
