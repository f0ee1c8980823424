// The message boxes' icons (stop, warning, question, information), drawn by the platform
// itself as 32 x 32 pictures with smooth edges.
#pragma once

#include "platform/types.h"

namespace platform::ui {

// IDI_HAND, IDI_EXCLAMATION, IDI_QUESTION or IDI_ASTERISK; 0 for anything else. The icon is
// made at first use and kept.
HICON StandardMessageIcon(int which);

} // namespace platform::ui
