// The menu calls of user.h over the menu store.
#include <unordered_set>

#include "platform/ui/menu_store.h"
#include "platform/ui/menu_tracking.h"
#include "platform/user.h"

namespace platform::ui {
namespace {

// Only these bits are stored with an item. MF_BYPOSITION says how to read the position argument
// and is no property of the item, so it is masked off here.
constexpr UINT kKeptFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_MENUBARBREAK |
                            MF_MENUBREAK | MF_SEPARATOR | MF_RIGHTJUSTIFY;

// Builds the item an Append/Insert/Modify call describes; false when a pop-up handle is bad.
bool MakeItem(UINT flags, UINT_PTR idOrPopup, LPCSTR text, MenuItem& out) {
    out = MenuItem{};
    out.flags = flags & kKeptFlags;
    // The separator test comes first, so a separator never has its handle or text looked at. Its
    // id and text keep the MenuItem defaults, and clearing MF_POPUP stops later code from
    // following a pop-up handle that was never set.
    if (out.IsSeparator()) {
        out.flags &= ~(MF_POPUP | MF_CHECKED);
        return true;
    }
    // With MF_POPUP the same argument carries a menu handle instead of a command id. The handle
    // must name a live menu, and that menu is marked as a pop-up even if CreateMenu made it.
    if (out.IsPopup()) {
        out.popup = HandleFromParam<HMENU>(idOrPopup);
        Menu* popup = FindMenu(out.popup);
        if (!popup) return false;
        popup->isPopup = true;
    } else {
        out.id = static_cast<UINT>(idOrPopup);
    }
    out.text = text ? text : "";
    return true;
}

// Takes each menu out of the store before visiting its pop-ups. The set of handles ends the walk
// when menus form a loop: if A holds B and B holds A, the second visit to A returns at once. The
// local pointer keeps the items alive while the loop reads them.
void DestroyTree(HMENU handle, std::unordered_set<std::uint32_t>& seen) {
    if (!seen.insert(handle.value).second) return;
    std::unique_ptr<Menu> menu = TakeMenu(handle);
    if (!menu) return;
    for (const MenuItem& item : menu->items) {
        if (item.IsPopup()) DestroyTree(item.popup, seen);
    }
}

bool RemoveItem(HMENU menu, UINT position, UINT flags, bool destroyPopup) {
    auto place = LocateItem(menu, position, flags);
    if (!place) return false;
    // The item is moved out because its pop-up handle is still needed after the erase. The erase
    // must come before DestroyMenu: a pop-up that leads back to this menu would destroy the very
    // list being edited. A lookup by command skips pop-up items, so only a call by position can
    // reach that branch.
    MenuItem item = std::move(place->Item());
    place->menu->items.erase(place->menu->items.begin() +
                             static_cast<std::ptrdiff_t>(place->index));
    if (destroyPopup && item.IsPopup()) DestroyMenu(item.popup);
    return true;
}

} // namespace
} // namespace platform::ui

using namespace platform::ui;

// The window manager learns about menus through its non-client hooks, installed with the
// first menu made.
HMENU CreateMenu() {
    InstallMenuHooks();
    return AddMenu(std::make_unique<Menu>());
}

// Differs from CreateMenu only in setting the pop-up mark at once, instead of when the menu is
// attached to an item.
HMENU CreatePopupMenu() {
    InstallMenuHooks();
    auto menu = std::make_unique<Menu>();
    menu->isPopup = true;
    return AddMenu(std::move(menu));
}

BOOL DestroyMenu(HMENU menu) {
    NoteMenuChanged();
    // DestroyTree reports nothing, so an unknown handle is turned into FALSE here.
    if (!FindMenu(menu)) return FALSE;
    std::unordered_set<std::uint32_t> seen;
    DestroyTree(menu, seen);
    return TRUE;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
    NoteMenuChanged();
    Menu* target = FindMenu(menu);
    MenuItem item;
    if (!target || !MakeItem(flags, idOrPopup, text, item)) return FALSE;
    target->items.push_back(std::move(item));
    return TRUE;
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
    NoteMenuChanged();
    Menu* target = FindMenu(menu);
    MenuItem item;
    if (!target || !MakeItem(flags, idOrPopup, text, item)) return FALSE;
    // By position only this menu's own list is used; pop-ups below it are not searched.
    if (flags & MF_BYPOSITION) {
        // A position past the end appends, as the platform does.
        std::size_t at = position < target->items.size() ? position : target->items.size();
        target->items.insert(target->items.begin() + static_cast<std::ptrdiff_t>(at),
                             std::move(item));
        return TRUE;
    }
    // By command the lookup also goes into nested pop-ups. The new item goes in front of the one
    // found, in whichever menu holds it, and an unknown id inserts nothing.
    auto place = LocateItem(menu, position, MF_BYCOMMAND);
    if (!place) return FALSE;
    place->menu->items.insert(place->menu->items.begin() +
                                  static_cast<std::ptrdiff_t>(place->index),
                              std::move(item));
    return TRUE;
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
    NoteMenuChanged();
    // The place and the new item are both settled before anything is overwritten, so a failed call
    // leaves the old item as it was. The new item is built from scratch: a check mark not given in
    // flags is lost.
    auto place = LocateItem(menu, position, flags & MF_BYPOSITION);
    MenuItem item;
    if (!place || !MakeItem(flags, idOrPopup, text, item)) return FALSE;
    MenuItem& old = place->Item();
    // A pop-up replaced by something else is destroyed, as the platform does.
    if (old.IsPopup() && !(item.IsPopup() && item.popup == old.popup)) {
        // The handle is copied before the item is overwritten, and the old pop-up is destroyed
        // last, because that may free the menu `old` refers to. If the same pop-up is passed again
        // it is kept, and only text and flags change.
        HMENU orphan = old.popup;
        old = std::move(item);
        DestroyMenu(orphan);
    } else {
        old = std::move(item);
    }
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
    NoteMenuChanged();
    return RemoveItem(menu, position, flags, true) ? TRUE : FALSE;
}

// Unlike DeleteMenu, this leaves an attached pop-up in the store, so its handle can still be used
// or must be destroyed by the caller.
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
    NoteMenuChanged();
    return RemoveItem(menu, position, flags, false) ? TRUE : FALSE;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags) {
    auto place = LocateItem(menu, item, flags);
    if (!place) return 0xFFFFFFFF;
    MenuItem& target = place->Item();
    DWORD previous = target.flags & MF_CHECKED;
    // A call without MF_CHECKED clears the mark. The menu revision stays the same, since check
    // marks do not affect the cached bar layout.
    target.flags = (target.flags & ~MF_CHECKED) | (flags & MF_CHECKED);
    return previous;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags) {
    auto place = LocateItem(menu, item, flags);
    if (!place) return -1;
    MenuItem& target = place->Item();
    UINT previous = target.flags & (MF_GRAYED | MF_DISABLED);
    // Both bits are replaced together, so flags with neither of them enables the item. The result
    // is the old pair of bits, or -1 when the item is not found.
    target.flags = (target.flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    return static_cast<BOOL>(previous);
}

HMENU GetSubMenu(HMENU menu, int position) {
    if (position < 0) return HMENU();
    auto place = LocateItem(menu, static_cast<UINT>(position), MF_BYPOSITION);
    if (!place || !place->Item().IsPopup()) return HMENU();
    return place->Item().popup;
}

int GetMenuItemCount(HMENU menu) {
    Menu* target = FindMenu(menu);
    return target ? static_cast<int>(target->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
    if (position < 0) return 0xFFFFFFFF;
    auto place = LocateItem(menu, static_cast<UINT>(position), MF_BYPOSITION);
    if (!place || place->Item().IsPopup()) return 0xFFFFFFFF;
    return place->Item().IsSeparator() ? 0 : place->Item().id;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    auto place = LocateItem(menu, item, flags);
    if (!place) return 0xFFFFFFFF;
    const MenuItem& target = place->Item();
    if (!target.IsPopup()) return target.flags;
    // For a pop-up the platform puts its item count in the high byte.
    int count = GetMenuItemCount(target.popup);
    // A pop-up with 5 items and only MF_POPUP (0x10) set gives 0x510. A pop-up that no longer
    // exists counts as 0 items.
    return (static_cast<UINT>(count < 0 ? 0 : count) << 8) | (target.flags & 0xFF);
}

int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int bufferSize, UINT flags) {
    auto place = LocateItem(menu, item, flags);
    if (!place) return 0;
    const std::string& text = place->Item().text;
    // Without a usable buffer the full length is returned and nothing is written.
    if (!buffer || bufferSize <= 0) return static_cast<int>(text.size());
    // One byte is kept for the terminator: "Options" with a bufferSize of 5 copies "Opti" and
    // returns 4. A bufferSize of 1 writes just the terminator.
    std::size_t n = text.size() < static_cast<std::size_t>(bufferSize - 1)
                        ? text.size()
                        : static_cast<std::size_t>(bufferSize - 1);
    text.copy(buffer, n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}
