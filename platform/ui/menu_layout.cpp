/*
 * Measures menu texts with the UI font and turns them into item rectangles, which painting and hit
 * testing share so that both agree. The bar layout is cached per menu handle and is valid for one
 * menu revision and one width; a change in either measures it again. A drop-down layout is
 * computed on each call and returned by value. Item i of a layout belongs to item i of the menu,
 * separators included, and this match must be kept.
 */
#include "platform/ui/menu_layout.h"

#include <algorithm>
#include <unordered_map>

#include "platform/ui/ui_draw.h"

namespace platform::ui {
namespace {

constexpr int kBarItemPadding = 6;
constexpr int kSeparatorHeight = 9;
constexpr int kRightMargin = 18;

struct CachedBar {
    // The store's revision starts at 1, so a fresh entry with 0 does not match and gets measured.
    unsigned revision = 0;
    int width = -1;
    BarLayout layout;
};

std::unordered_map<std::uint32_t, CachedBar>& BarCache() {
    static std::unordered_map<std::uint32_t, CachedBar> cache;
    return cache;
}

// The text before a tab is the item; after it, the shortcut shown at the right.
std::string LabelPart(const std::string& text) { return text.substr(0, text.find('\t')); }
std::string ShortcutPart(const std::string& text) {
    const std::size_t tab = text.find('\t');
    return tab == std::string::npos ? std::string() : text.substr(tab + 1);
}

} // namespace

const BarLayout& LayOutMenuBar(HMENU handle, int width) {
    // The returned reference points into the map. Adding other menus leaves it valid, but the next
    // call for the same handle with another width or revision overwrites what it shows.
    CachedBar& cached = BarCache()[handle.value];
    if (cached.revision == MenuRevision() && cached.width == width) return cached.layout;
    cached.revision = MenuRevision();
    cached.width = width;
    cached.layout = BarLayout{};
    const Menu* menu = FindMenu(handle);
    MeasuringDC dc;
    OwnedGdi<HFONT> font(CreateUiFont());
    // Locals are destroyed in reverse order, so `keep` goes before the font and the font before
    // the context.
    Selected keep(dc.Get(), font.Get());
    const int rowHeight = LineHeight(dc.Get()) + 6;
    int x = 0, y = 0;
    if (menu) {
        for (const MenuItem& item : menu->items) {
            const int itemWidth =
                item.IsSeparator() ? 8 : MeasureMenuText(dc.Get(), item.text).cx + 2 * kBarItemPadding;
            // In a bar 200 wide, an item 60 wide at x 150 would end at 210 and so starts a new
            // row. The checks on x keep an item that is too wide, or a break flag on the first
            // item, from leaving an empty row.
            if ((x > 0 && x + itemWidth > width) || (item.flags & (MF_MENUBREAK | MF_MENUBARBREAK))) {
                if (x > 0) {
                    x = 0;
                    y += rowHeight;
                }
            }
            cached.layout.items.push_back(RECT{x, y, x + itemWidth, y + rowHeight});
            x += itemWidth;
        }
    }
    cached.layout.height = y + rowHeight;
    return cached.layout;
}

DropDownLayout LayOutDropDown(const Menu& menu) {
    DropDownLayout layout;
    MeasuringDC dc;
    OwnedGdi<HFONT> font(CreateUiFont());
    Selected keep(dc.Get(), font.Get());
    const int itemHeight = LineHeight(dc.Get()) + 5;
    int labelWidth = 0, shortcutWidth = 0;
    for (const MenuItem& item : menu.items) {
        if (item.IsSeparator()) continue;
        labelWidth = std::max<int>(labelWidth, MeasureMenuText(dc.Get(), LabelPart(item.text)).cx);
        const std::string shortcut = ShortcutPart(item.text);
        if (!shortcut.empty()) {
            // The extra 16 separates the shortcut from the longest label.
            shortcutWidth = std::max<int>(shortcutWidth, MeasureMenuText(dc.Get(), shortcut).cx + 16);
        }
    }
    // A label 60 wide and a shortcut 30 wide give 18 + 60 + 46 + 18 = 142, and 148 with both
    // borders. Shortcuts line up because the widest one counts for all rows.
    const int inner = kCheckColumn + labelWidth + shortcutWidth + kRightMargin;
    int y = kDropDownBorder;
    for (const MenuItem& item : menu.items) {
        const int h = item.IsSeparator() ? kSeparatorHeight : itemHeight;
        layout.items.push_back(RECT{kDropDownBorder, y, kDropDownBorder + inner, y + h});
        y += h;
    }
    layout.size = SIZE{inner + 2 * kDropDownBorder, y + kDropDownBorder};
    // An empty menu still gets a small visible box, 46 by 10.
    if (menu.items.empty()) layout.size = SIZE{2 * kDropDownBorder + 40, 2 * kDropDownBorder + 4};
    return layout;
}

int ItemAt(const std::vector<RECT>& items, POINT point) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (PtInRect(&items[i], point)) return static_cast<int>(i);
    }
    return -1;
}

} // namespace platform::ui
