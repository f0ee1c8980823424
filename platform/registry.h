// The current user's settings store, in the shape of the registry. Every operation reads the
// backing file as it is now and every change rewrites it atomically.
#pragma once

#include <string>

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

// Where this environment's settings are kept, for telling the user; empty when neither
// XDG_CONFIG_HOME nor HOME names a folder.
std::string SettingsFilePath();
