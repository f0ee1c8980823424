// The one thread's message queue, as the window manager's other files see it.
#pragma once

#include "platform/user.h"

namespace platform {

// Input messages (made from the driver's events) wait here after posted messages.
void QueueInputMessage(const MSG& message);
// Nesting depth of DispatchMessage and SendMessage calls now running.
int DeliveryDepth();
void ResetMessageQueue();

} // namespace platform
