// The classic scroll bar: raised arrow buttons, a dithered track and a raised square thumb.
#pragma once

#include "platform/ui/scroll_bar_geometry.h"
#include "platform/user.h"

namespace platform::ui {

struct ScrollBarLook {
    ScrollGeometry geometry;
    bool vertical = false;
    int position = 0;
    ScrollPart pressed = ScrollPart::None;
    bool enabled = true;
    bool focused = false;
};

void PaintScrollBar(HDC dc, const ScrollBarLook& look);

} // namespace platform::ui
