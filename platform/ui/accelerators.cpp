// Accelerator tables: keys that stand for commands, translated in the program's message loop
// before the key reaches any window.
#include <map>
#include <memory>
#include <vector>

#include "platform/base/handle_table.h"
#include "platform/kernel.h"
#include "platform/ui/menu_store.h"
#include "platform/user.h"

namespace platform::ui {
namespace {

using AcceleratorTable = std::vector<ACCEL>;

struct AcceleratorState {
    HandleTable<AcceleratorTable> tables;
    // Each resource is read once; loading it again answers the same table.
    std::map<const void*, std::uint32_t> loaded;
};

AcceleratorState& State() {
    static AcceleratorState state;
    return state;
}

bool ParseResource(const unsigned char* data, std::size_t size, AcceleratorTable& out) {
    if (!data || size == 0 || size % AcceleratorEntryBytes != 0) return false;
    auto word = [data](std::size_t at) { return WORD(data[at] | (data[at + 1] << 8)); };
    for (std::size_t at = 0; at < size; at += AcceleratorEntryBytes) {
        const WORD flags = word(at + AcceleratorFlagsAt);
        out.push_back(ACCEL{BYTE(flags & ~AcceleratorLastEntry), word(at + AcceleratorKeyAt),
                            word(at + AcceleratorCommandAt)});
        if (flags & AcceleratorLastEntry) return true;
    }
    // A table whose last entry is not marked was cut short.
    return false;
}

bool StateMatches(BYTE flags, BYTE flag, int virtualKey) {
    return ((flags & flag) != 0) == (GetKeyState(virtualKey) < 0);
}

bool Matches(const ACCEL& entry, const MSG& message) {
    if (entry.fVirt & FVIRTKEY) {
        if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
        return message.wParam == entry.key && StateMatches(entry.fVirt, FSHIFT, VK_SHIFT) &&
               StateMatches(entry.fVirt, FCONTROL, VK_CONTROL) &&
               StateMatches(entry.fVirt, FALT, VK_MENU);
    }
    const UINT wanted = (entry.fVirt & FALT) ? WM_SYSCHAR : WM_CHAR;
    return message.message == wanted && message.wParam == entry.key;
}

// The drop-down of the window's menu bar that holds the command, and where it sits in the bar.
struct CommandPlace {
    HMENU bar;
    HMENU popup;
    int index = -1;
};

CommandPlace FindCommand(HWND window, WORD command) {
    CommandPlace place;
    place.bar = GetMenu(window);
    const int count = GetMenuItemCount(place.bar);
    for (int i = 0; i < count; ++i) {
        const HMENU popup = GetSubMenu(place.bar, i);
        if (popup && LocateItem(popup, command, MF_BYCOMMAND)) {
            place.popup = popup;
            place.index = i;
            return place;
        }
    }
    return place;
}

// What the menu would say before the command could be chosen from it: the owner brings the
// item's state up to date as the menu opens, and a greyed item cannot be chosen.
bool CommandAvailable(HWND window, WORD command) {
    const CommandPlace place = FindCommand(window, command);
    if (place.index < 0) return true;
    if (!GetCapture() && !IsIconic(window)) {
        SendMessage(window, WM_INITMENU, HandleToWParam(place.bar), 0);
        if (!IsWindow(window)) return false;
        SendMessage(window, WM_INITMENUPOPUP, HandleToWParam(place.popup),
                    MAKELPARAM(WORD(place.index), FALSE));
        if (!IsWindow(window)) return false;
    }
    const auto item = LocateItem(place.popup, command, MF_BYCOMMAND);
    return !item || !item->Item().IsGreyed();
}

} // namespace
} // namespace platform::ui

using namespace platform::ui;

HACCEL LoadAccelerators(HINSTANCE instance, ResName tableName) {
    const HRSRC found = FindResource(instance, tableName, MAKEINTRESOURCE(RT_ACCELERATOR));
    if (!found) return HACCEL();
    const void* data = LockResource(LoadResource(instance, found));
    AcceleratorState& state = State();
    if (auto it = state.loaded.find(data); it != state.loaded.end()) {
        if (state.tables.Get(it->second)) return HACCEL(it->second);
        state.loaded.erase(it);
    }
    auto table = std::make_unique<AcceleratorTable>();
    if (!ParseResource(static_cast<const unsigned char*>(data), SizeofResource(instance, found),
                       *table)) {
        return HACCEL();
    }
    const std::uint32_t handle = state.tables.Add(std::move(table));
    if (handle) state.loaded[data] = handle;
    return HACCEL(handle);
}

HACCEL CreateAcceleratorTable(const ACCEL* entries, int count) {
    if (!entries || count <= 0) return HACCEL();
    auto table = std::make_unique<AcceleratorTable>(entries, entries + count);
    for (ACCEL& entry : *table) entry.fVirt &= 0x7F;
    return HACCEL(State().tables.Add(std::move(table)));
}

BOOL DestroyAcceleratorTable(HACCEL table) {
    return State().tables.Remove(table.value) ? TRUE : FALSE;
}

int CopyAcceleratorTable(HACCEL table, ACCEL* entries, int count) {
    const AcceleratorTable* found = State().tables.Get(table.value);
    if (!found) return 0;
    if (!entries) return static_cast<int>(found->size());
    int copied = 0;
    for (; copied < count && copied < static_cast<int>(found->size()); ++copied) {
        entries[copied] = (*found)[static_cast<std::size_t>(copied)];
    }
    return copied;
}

int TranslateAccelerator(HWND window, HACCEL table, const MSG* message) {
    const AcceleratorTable* found = State().tables.Get(table.value);
    if (!found || !message || !IsWindow(window) || !IsWindowEnabled(window)) return 0;
    for (const ACCEL& entry : *found) {
        if (!Matches(entry, *message)) continue;
        // Copied: the handlers below may change or destroy the table.
        const WORD command = entry.cmd;
        if (CommandAvailable(window, command) && IsWindow(window)) {
            SendMessage(window, WM_COMMAND, MAKEWPARAM(command, 1), 0);
        }
        return 1;
    }
    return 0;
}
