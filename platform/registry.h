// The current user's settings store, in the shape of the registry. A read sees the backing
// file as it is now (it is parsed again only when it changed on disk); a change is seen at once
// and reaches the file, in one atomic replacement with every other change made since, when the
// program next waits for input, or at RegFlushKey.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"

using PHKEY = HKEY*;

inline constexpr HKEY HKEY_CURRENT_USER = HKEY(0x80000001u);

inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;
inline constexpr DWORD REG_QWORD = 11;

using LSTATUS = LONG;
inline constexpr LSTATUS ERROR_SUCCESS = 0;
inline constexpr LSTATUS ERROR_FILE_NOT_FOUND = 2;
inline constexpr LSTATUS ERROR_ACCESS_DENIED = 5;
inline constexpr LSTATUS ERROR_INVALID_HANDLE = 6;
inline constexpr LSTATUS ERROR_INVALID_PARAMETER = 87;
inline constexpr LSTATUS ERROR_MORE_DATA = 234;

// Creates the key and its parents (a path with backslashes) or opens it if it exists.
LSTATUS RegCreateKey(HKEY parent, LPCSTR subKey, PHKEY result);
LSTATUS RegOpenKey(HKEY parent, LPCSTR subKey, PHKEY result);
// type and size are in and out: on entry *size is the buffer size; on exit the value's size.
// A null data pointer asks for the type and size only.
LSTATUS RegQueryValueEx(HKEY key, LPCSTR valueName, DWORD* reserved, DWORD* type, BYTE* data,
                        DWORD* size);
LSTATUS RegSetValueEx(HKEY key, LPCSTR valueName, DWORD reserved, DWORD type, const BYTE* data,
                      DWORD size);
LSTATUS RegDeleteValue(HKEY key, LPCSTR valueName);
LSTATUS RegCloseKey(HKEY key);
// Writes every change not yet written, of any key, to the file now; the program's ways out
// call it. ERROR_ACCESS_DENIED when the file could not be written (the changes are then lost).
LSTATUS RegFlushKey(HKEY key);

// Ours, not the registry's: a change of some REG_DWORD values of one key worked out from what
// they hold when the change reaches the file, under the store's lock, rather than from what
// this copy of the program last read; so what two copies add to one count at once is all kept.
// `update` is given each named value as a signed number (none when it is missing or not a
// 4-byte REG_DWORD) and changes what it must: a value left as it was is not touched, one made
// none is deleted. It runs now on this copy's values, so reads see the change at once, and
// again on the file's values each time they are taken afresh; so it must depend on nothing
// but the values it is given.
using RegDwordValues = std::vector<std::optional<LONG>>;
using RegDwordUpdate = std::function<void(RegDwordValues&)>;
LSTATUS RegUpdateValuesDword(HKEY key, const std::vector<std::string>& names,
                             RegDwordUpdate update);

// Where this environment's settings are kept, for telling the user; empty when neither
// XDG_CONFIG_HOME nor HOME names a folder.
std::string SettingsFilePath();
