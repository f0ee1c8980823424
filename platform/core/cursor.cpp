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
