// Drawing the menu bar and a drop-down in the classic look.
#pragma once

#include "platform/ui/menu_layout.h"

namespace platform::ui {

enum class BarHighlight { None, Raised, Sunken };

// Into a whole-window context: the bar across the top, `highlighted` item raised (the bar has
// the keyboard) or sunken (its drop-down is open).
void PaintMenuBar(HDC dc, HMENU menu, int width, int highlighted, BarHighlight look);
// Into the drop-down's client area.
void PaintDropDown(HDC dc, const Menu& menu, const DropDownLayout& layout, int selected);

} // namespace platform::ui
