// The registry calls over the settings store. An open key is only its path: every call sees
// the store as it is now, and a key another copy of the program removed meanwhile reads as
// missing.
#include <cstring>
#include <string>

#include "platform/base/handle_table.h"
#include "platform/registry.h"
#include "platform/services/registry_store.h"

namespace platform::registry {
namespace {

// Turns registry calls into lookups in the current document and into change functions handed to
// the store. A handle leads through the table of open keys to a full path, and that path is looked
// up afresh in each call that reads or changes a key. Calls check the handle and arguments first,
// so a refused call changes nothing in the store. Change functions capture copies, not references
// or document pointers, because they may run again on values read anew from the file, and they
// answer whether they altered the document.
constexpr const char* kCurrentUserRoot = "HKEY_CURRENT_USER";

struct OpenKey {
    // Begins with kCurrentUserRoot and keeps the caller's spelling; the document folds case when
    // it looks the path up.
    std::string path;
};

HandleTable<OpenKey>& OpenKeys() {
    static HandleTable<OpenKey> table;
    return table;
}

// The full path of an open key or a predefined one; null for anything else.
const std::string* KeyPath(HKEY key) {
    // Static because its address is returned and must outlive the call.
    static const std::string currentUser = kCurrentUserRoot;
    if (key == HKEY_CURRENT_USER) return &currentUser;
    // The pointer returned below leads into the table's entry, so callers copy the path into
    // anything that may run after the key is closed.
    OpenKey* open = OpenKeys().Get(key.value);
    return open ? &open->path : nullptr;
}

// Appends the subkey's components; empty components (a trailing backslash, as an empty
// section name gives) are skipped. False for a path the file could not hold.
bool AppendSubKey(std::string& path, LPCSTR subKey) {
    // A null subkey counts as empty and leaves the path as it is, so opening it gives another
    // handle to the parent.
    std::string_view rest = subKey ? subKey : "";
    while (!rest.empty()) {
        // For "Software\\Game\" with a doubled middle backslash the parts are "Software", an empty
        // one and "Game", which append "\Software\Game"; the last backslash leaves nothing and
        // ends the loop.
        std::size_t cut = rest.find('\\');
        std::string_view part = rest.substr(0, cut);
        if (!part.empty()) {
            path.push_back('\\');
            path.append(part);
        }
        // Must come before the prefix is removed: npos + 1 wraps to 0, which would remove nothing
        // and loop forever.
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    return IsValidKeyPath(path);
}

// The result is cleared before the later checks, so a failure past the first one leaves a null
// handle rather than an old value.
LSTATUS OpenOrCreate(HKEY parent, LPCSTR subKey, PHKEY result, bool create) {
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = HKEY();
    const std::string* parentPath = KeyPath(parent);
    if (!parentPath) return ERROR_INVALID_HANDLE;
    std::string path = *parentPath;
    if (!AppendSubKey(path, subKey)) return ERROR_INVALID_PARAMETER;

    // The root counts as existing even when the document has no entry for it, as in an empty
    // store.
    bool exists = path == kCurrentUserRoot || CurrentDocument().Find(path) != nullptr;
    if (!exists) {
        if (!create) return ERROR_FILE_NOT_FOUND;
        // The path is copied into the function because the original is moved into the handle table
        // below.
        bool written = ChangeStore([path](Document& document) {
            bool created = false;
            document.Ensure(path, &created);
            return created;
        });
        if (!written) return ERROR_ACCESS_DENIED;
    }
    std::uint32_t value = OpenKeys().Add(std::make_unique<OpenKey>(OpenKey{std::move(path)}));
    // Zero would be the null handle, so it is reported as a failure; a key created just above
    // stays in the store.
    if (!value) return ERROR_ACCESS_DENIED;
    *result = HKEY(value);
    return ERROR_SUCCESS;
}

} // namespace
} // namespace platform::registry

using namespace platform::registry;

LSTATUS RegCreateKey(HKEY parent, LPCSTR subKey, PHKEY result) {
    return OpenOrCreate(parent, subKey, result, true);
}

LSTATUS RegOpenKey(HKEY parent, LPCSTR subKey, PHKEY result) {
    return OpenOrCreate(parent, subKey, result, false);
}

LSTATUS RegQueryValueEx(HKEY key, LPCSTR valueName, DWORD* reserved, DWORD* type, BYTE* data,
                        DWORD* size) {
    const std::string* path = KeyPath(key);
    if (!path) return ERROR_INVALID_HANDLE;
    if (reserved || (data && !size)) return ERROR_INVALID_PARAMETER;
    // A missing key and a missing value give the same answer.
    const Key* found = CurrentDocument().Find(*path);
    const Value* value = found ? found->Find(valueName ? valueName : "") : nullptr;
    if (!value) return ERROR_FILE_NOT_FOUND;

    DWORD length = static_cast<DWORD>(value->data.size());
    if (type) *type = value->type;
    // The buffer size is saved before *size is overwritten. With room for 2 bytes and a 4-byte
    // value, *size becomes 4, nothing is copied and ERROR_MORE_DATA is returned.
    DWORD room = size ? *size : 0;
    if (size) *size = length;
    if (!data) return ERROR_SUCCESS;
    if (room < length) return ERROR_MORE_DATA;
    // An empty vector may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (length) std::memcpy(data, value->data.data(), length);
    return ERROR_SUCCESS;
}

LSTATUS RegSetValueEx(HKEY key, LPCSTR valueName, DWORD reserved, DWORD type, const BYTE* data,
                      DWORD size) {
    const std::string* path = KeyPath(key);
    if (!path) return ERROR_INVALID_HANDLE;
    std::string name = valueName ? valueName : "";
    if (reserved || (!data && size) || !IsValidValueName(name)) return ERROR_INVALID_PARAMETER;
    // The bytes are copied now, so the caller may reuse its buffer at once. Null data with size 0
    // gives an empty value.
    Value value{name, type, std::vector<std::uint8_t>(data, data + size)};
    bool written = ChangeStore([keyPath = *path, value](Document& document) {
        // Another copy may have removed the key by hand meanwhile; the value still belongs in it.
        bool created = false;
        Key& target = document.Ensure(keyPath, &created);
        // Set stands first so that it runs even when the key was just created; the other order
        // would skip storing the value.
        return target.Set(value) || created;
    });
    return written ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

LSTATUS RegDeleteValue(HKEY key, LPCSTR valueName) {
    const std::string* path = KeyPath(key);
    if (!path) return ERROR_INVALID_HANDLE;
    // This look only decides whether to report a missing value. The change function searches
    // again, since the document it is given may differ.
    const Key* current = CurrentDocument().Find(*path);
    std::string name = valueName ? valueName : "";
    if (!current || !current->Find(name)) return ERROR_FILE_NOT_FOUND;
    bool written = ChangeStore([keyPath = *path, name](Document& document) {
        Key* target = document.Find(keyPath);
        return target && target->Remove(name);
    });
    return written ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

LSTATUS RegUpdateValuesDword(HKEY key, const std::vector<std::string>& names,
                             RegDwordUpdate update) {
    const std::string* path = KeyPath(key);
    if (!path) return ERROR_INVALID_HANDLE;
    if (!update) return ERROR_INVALID_PARAMETER;
    // Every name is checked before the change is handed over, so one bad name rejects the whole
    // update.
    for (const std::string& name : names) {
        if (!IsValidValueName(name)) return ERROR_INVALID_PARAMETER;
    }
    bool written = ChangeStore([keyPath = *path, names, update](Document& document) {
        const Key* found = document.Find(keyPath);
        RegDwordValues before(names.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            const Value* value = found ? found->Find(names[i]) : nullptr;
            if (value && value->type == REG_DWORD && value->data.size() == 4) {
                const auto& d = value->data;
                // The lowest byte comes first: 2C 01 00 00 reads as 300, and FF FF FF FF as -1.
                // Each byte is widened to DWORD before shifting, so the top one cannot overflow a
                // signed int.
                before[i] = LONG(DWORD(d[0]) | DWORD(d[1]) << 8 | DWORD(d[2]) << 16 |
                                 DWORD(d[3]) << 24);
            }
        }
        RegDwordValues after = before;
        update(after);
        // Brings the list back to one entry per name if the update resized it: extra entries are
        // dropped and missing ones become none.
        after.resize(names.size());
        bool changed = false;
        for (std::size_t i = 0; i < names.size(); ++i) {
            // A value of another type was read as none, so if the update leaves it none it is
            // kept, not deleted.
            if (after[i] == before[i]) continue;
            if (!after[i]) {
                // Searched anew because an earlier turn of this loop may have created the key.
                // Remove stands before `changed` so that it is not skipped once something has
                // changed.
                Key* target = document.Find(keyPath);
                changed = (target && target->Remove(names[i])) || changed;
                continue;
            }
            const auto bits = DWORD(*after[i]);
            // Called only when there is a number to store, so an update that changes nothing
            // creates no key.
            Key& target = document.Ensure(keyPath);
            target.Set(Value{names[i], REG_DWORD,
                             {std::uint8_t(bits), std::uint8_t(bits >> 8),
                              std::uint8_t(bits >> 16), std::uint8_t(bits >> 24)}});
            changed = true;
        }
        return changed;
    });
    return written ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

LSTATUS RegFlushKey(HKEY key) {
    // The handle is only checked; it does not limit what is written.
    if (key != HKEY_CURRENT_USER && !KeyPath(key)) return ERROR_INVALID_HANDLE;
    return FlushStore() ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

LSTATUS RegCloseKey(HKEY key) {
    // The predefined root has no entry in the table, so closing it succeeds and it stays usable.
    if (key == HKEY_CURRENT_USER) return ERROR_SUCCESS;
    return OpenKeys().Remove(key.value) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

std::string SettingsFilePath() { return platform::registry::StoreFilePath(); }
