// Where the items of a menu bar and of a drop-down lie, measured with the UI font.
#pragma once

#include <vector>

#include "platform/ui/menu_store.h"
#include "platform/user.h"

namespace platform::ui {

struct BarLayout {
    int height = 0;
    std::vector<RECT> items; // window coordinates; the bar starts at the window's top
};

struct DropDownLayout {
    SIZE size{};
    std::vector<RECT> items; // the drop-down's client coordinates
};

// The bar wraps onto further rows when the window is too narrow for it. Kept per menu and
// width until the menus change.
const BarLayout& LayOutMenuBar(HMENU menu, int width);
DropDownLayout LayOutDropDown(const Menu& menu);

// Index of the item at a point, or -1 (separators included; callers decide what they mean).
int ItemAt(const std::vector<RECT>& items, POINT point);

// Padding inside a drop-down: its raised border and the column for check marks.
inline constexpr int kDropDownBorder = 3;
inline constexpr int kCheckColumn = 18;

} // namespace platform::ui
