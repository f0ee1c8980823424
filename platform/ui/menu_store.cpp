/*
 * Owns the menus and finds items in them. Menus live in one table and are named by handles; a
 * pop-up item stores only the handle of its submenu, so each step down is a new lookup that can
 * fail. A revision counter, raised by the calls that change menus, tells the layout cache when its
 * measurements are out of date.
 */
#include "platform/ui/menu_store.h"

#include <cctype>

#include "platform/base/handle_table.h"
#include "platform/user.h"

namespace platform::ui {
namespace {

HandleTable<Menu>& Table() {
    static HandleTable<Menu> table;
    return table;
}

// Pop-ups can nest, and a careless program can even make a menu its own descendant, so the
// search gives up below a depth no real menu reaches.
constexpr int kMaxDepth = 16;

std::optional<ItemPlace> FindCommand(HMENU handle, UINT id, int depth) {
    Menu* menu = FindMenu(handle);
    // The top menu is depth 0, so 17 levels are searched before a branch is given up.
    if (!menu || depth > kMaxDepth) return std::nullopt;
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        MenuItem& item = menu->items[i];
        // Depth first, in item order: the first match wins, even inside an earlier pop-up. Pop-up
        // items are searched through but never returned themselves.
        if (item.IsPopup()) {
            if (auto found = FindCommand(item.popup, id, depth + 1)) return found;
        } else if (!item.IsSeparator() && item.id == id) {
            return ItemPlace{menu, handle, i};
        }
    }
    return std::nullopt;
}

} // namespace

bool MenuItem::IsSeparator() const { return (flags & MF_SEPARATOR) != 0; }
bool MenuItem::IsPopup() const { return (flags & MF_POPUP) != 0; }
bool MenuItem::IsGreyed() const { return (flags & (MF_GRAYED | MF_DISABLED)) != 0; }
bool MenuItem::IsChecked() const { return (flags & MF_CHECKED) != 0; }

HMENU AddMenu(std::unique_ptr<Menu> menu) { return HMENU(Table().Add(std::move(menu))); }
Menu* FindMenu(HMENU menu) { return Table().Get(menu.value); }
// Ownership passes to the caller, and the menu dies with the returned pointer.
std::unique_ptr<Menu> TakeMenu(HMENU menu) { return Table().Remove(menu.value); }

std::optional<ItemPlace> LocateItem(HMENU handle, UINT position, UINT byFlags) {
    Menu* menu = FindMenu(handle);
    if (!menu) return std::nullopt;
    if (byFlags & MF_BYPOSITION) {
        if (position >= menu->items.size()) return std::nullopt;
        // The place holds a raw menu pointer and an index, so it is good only until that menu is
        // edited or destroyed.
        return ItemPlace{menu, handle, position};
    }
    return FindCommand(handle, position, 0);
}

namespace {
unsigned& Revision() {
    static unsigned revision = 1;
    return revision;
}
} // namespace

unsigned MenuRevision() { return Revision(); }
void NoteMenuChanged() { ++Revision(); }

char MnemonicOf(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        // A double ampersand stands for a literal one and is skipped as a pair: "Cut && &Paste"
        // gives 'P'. An ampersand at the very end marks nothing, and 0 means no mnemonic.
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
    }
    return 0;
}

} // namespace platform::ui
