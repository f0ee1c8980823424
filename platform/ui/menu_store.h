// Menu objects: a list of items each, kept in a generation-checked handle table so a stale or
// forged menu handle finds nothing. The menu calls of user.h, the bar and the drop-downs all
// read and change menus through here.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace platform::ui {

struct MenuItem {
    UINT flags = 0; // MF_xxx state and kind bits (never MF_BYPOSITION)
    UINT id = 0;    // command id; unused for pop-ups and separators
    HMENU popup;    // the drop-down of an MF_POPUP item
    std::string text;

    bool IsSeparator() const;
    bool IsPopup() const;
    bool IsGreyed() const;
    bool IsChecked() const;
};

struct Menu {
    bool isPopup = false;
    std::vector<MenuItem> items;
};

HMENU AddMenu(std::unique_ptr<Menu> menu);
Menu* FindMenu(HMENU menu);
// Takes the menu out of the table; its handle goes stale at once.
std::unique_ptr<Menu> TakeMenu(HMENU menu);

// Where an item lives: by position in `menu` itself, or by command id searched through the
// menu and its pop-ups (the first match, depth first) as the platform does.
struct ItemPlace {
    Menu* menu = nullptr;
    HMENU handle;
    std::size_t index = 0;
    MenuItem& Item() const { return menu->items[index]; }
};
std::optional<ItemPlace> LocateItem(HMENU menu, UINT position, UINT byFlags);

// Counts every change to any menu, so laid-out bars know when to measure again.
unsigned MenuRevision();
void NoteMenuChanged();

// The mnemonic letter of a text (the character after a single '&', upper-cased), or 0.
char MnemonicOf(const std::string& text);

} // namespace platform::ui
