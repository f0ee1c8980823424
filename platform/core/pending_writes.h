// Work kept back while the program is busy and done before it next waits for the player:
// the settings store (a part above this one) gives its flush here when it first holds
// changes, and the message queue calls it each time it is about to block.
#pragma once

namespace platform {

using PendingWritesFlush = void (*)();
// One flush; a second call replaces the first, a null one removes it.
void SetPendingWritesFlush(PendingWritesFlush flush);
// Runs the flush if one is given; called just before waiting for input.
void FlushPendingWrites();

} // namespace platform
