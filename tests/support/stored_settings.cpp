/*
 * Reads and writes single settings values straight in the registry under HKEY_CURRENT_USER, at the
 * path SettingsKeyPath builds from an application name and a section. The writers and the shorter
 * reader work in the key named by AppKeyName, and that reader passes its request on to the longer
 * one. Each call opens and closes its own key, so no handle outlives it.
 */
#include "tests/support/stored_settings.h"

#include <gtest/gtest.h>

#include "framework/settings.h"
#include "platform/registry.h"

namespace {

constexpr const char* AppKeyName = "Pellix Solitaire";

} // namespace

std::optional<std::int32_t> StoredInteger(const char* section, const char* name) {
    return StoredInteger(AppKeyName, section, name);
}

std::optional<std::int32_t> StoredInteger(const char* applicationName, const char* section,
                                          const char* name) {
    const std::string path = SettingsKeyPath(applicationName, section);
    HKEY key;
    if (RegOpenKey(HKEY_CURRENT_USER, path.c_str(), &key) != ERROR_SUCCESS) return std::nullopt;
    std::int32_t value = 0;
    DWORD type = 0, size = sizeof value;
    const LSTATUS status =
        RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    // The type is checked too, since a text of four bytes or fewer could fit the buffer and read
    // without error.
    if (status != ERROR_SUCCESS || type != REG_DWORD) return std::nullopt;
    return value;
}

void StoreText(const char* section, const char* name, const std::string& text) {
    const std::string path = SettingsKeyPath(AppKeyName, section);
    HKEY key;
    ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, path.c_str(), &key), ERROR_SUCCESS);
    // The extra byte is the closing null, which REG_SZ data includes.
    RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                  DWORD(text.size() + 1));
    RegCloseKey(key);
}

void StoreInteger(const char* section, const char* name, std::int32_t value) {
    const std::string path = SettingsKeyPath(AppKeyName, section);
    HKEY key;
    ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, path.c_str(), &key), ERROR_SUCCESS);
    RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
}
