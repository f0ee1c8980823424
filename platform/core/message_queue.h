// The one thread's message queue, as the window manager's other files see it.
#pragma once

#include "platform/user.h"

namespace platform {

// A message as the queue hands it out: with the time and the cursor's screen position now.
MSG Stamp(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Input messages (made from the driver's events) wait here after posted messages.
void QueueInputMessage(const MSG& message);
// Nesting depth of DispatchMessage and SendMessage calls now running.
int DeliveryDepth();
void ResetMessageQueue();

} // namespace platform
