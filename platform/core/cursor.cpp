// The pointer shape the program asks for. Only the arrow exists on our desktops, so the
// shape is remembered for the answer and nothing else changes.
#include "platform/user.h"

namespace {
HCURSOR current;
}

HCURSOR SetCursor(HCURSOR cursor) {
    const HCURSOR previous = current;
    current = cursor;
    return previous;
}

// Every cursor the program asks for is the desktop's own arrow; the handle only has to be a
// recognisable, non-null value.
HCURSOR LoadCursor(HINSTANCE, ResName name) {
    if (name.IsNumber() && name.id == 0) return HCURSOR();
    return HCURSOR(static_cast<std::uint32_t>(IDC_ARROW));
}
