// Turns the driver's events into window messages: mouse routing with capture and double
// clicks, keys to the focus window, and the desktop's resize, move, close and focus events.
#pragma once

#include <cstdint>

#include "platform/user.h"

namespace platform {

// Asks the driver for events that have arrived, without waiting; true if any did.
bool PollDriverEvents();
// Waits for the driver's next events, or until the tick (UINT32_MAX: no limit); false when
// nothing can ever arrive.
bool WaitForDriverEvents(std::uint32_t untilTick = UINT32_MAX);
// Handles the oldest event the driver delivered; false when none is waiting.
bool RouteNextDriverEvent();

// Routes a mouse press once more, from the screen point where it happened, ahead of any
// input still waiting. A loop that held the capture and took the press only to stop uses
// it once it has let go, so the press reaches the window under the pointer.
void RoutePressAgain(const MSG& press);

POINT CursorScreenPosition();
bool IsKeyDown(UINT virtualKey);
// The Alt key went down and up with no other key pressed in between.
bool AltPressedAlone();
// The character a key makes (0 for none), with the shift state now.
std::uint32_t CharacterForKey(UINT virtualKey);
void ResetInputState();

} // namespace platform
