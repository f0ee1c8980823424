// Work that the desktop driver runs while it opens the display. Opening a display takes a good
// part of the start; a part of the platform that has slow work of its own to do before the
// first frame (finding the faces of the first text) starts it from here, so both go on at once.
// The desktop driver knows nothing of that part, nor it of the driver: they meet here.
#pragma once

namespace platform {

// Set by the part with the work, at static initialisation; may stay empty.
inline void (*WhileTheDisplayOpens)() = nullptr;

} // namespace platform
