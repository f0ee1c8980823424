// The settings operations of the application: every one opens its section's key, uses it
// and closes it again, so no key stays open; the store keeps the file's contents in memory.
#include "framework/settings.h"

#include "framework/utilities.h"

std::string SettingsKeyPath(std::string_view applicationName, std::string_view section) {
    // For the name Cards and the section Frame the path ends in Cards\Frame, one key level for
    // each.
    std::string path = "Software\\Quorvel\\";
    path += applicationName;
    path += '\\';
    path += section;
    return path;
}

HKEY OApplication::OpenSettingsKey(const char* section) const {
    HKEY key;
    const std::string path = SettingsKeyPath(Name, section ? section : "");
    // RegCreateKey opens an existing key or makes a new one, so even reading a section that was
    // never written creates it. The caller must close the key.
    if (RegCreateKey(HKEY_CURRENT_USER, path.c_str(), &key) != ERROR_SUCCESS) return HKEY();
    return key;
}

std::int32_t OApplication::ReadIntegerInRange(const char* section, const char* name,
                                              std::int32_t least, std::int32_t greatest,
                                              std::int32_t defaultValue) const {
    const HKEY key = OpenSettingsKey(section);
    if (!key) return defaultValue;
    BYTE data[4] = {};
    DWORD type = REG_NONE;
    DWORD size = sizeof data;
    const LSTATUS status = RegQueryValueEx(key, name, nullptr, &type, data, &size);
    RegCloseKey(key);
    // Only a 4-byte number counts; text, longer numbers and anything damaged read as missing.
    if (status != ERROR_SUCCESS || type != REG_DWORD || size != sizeof data) return defaultValue;
    // The lowest byte comes first: 2C 01 00 00 gives 0x12C, which is 300. Widening to DWORD before
    // the shift keeps the top byte from overflowing an int.
    const auto stored = std::int32_t(DWORD(data[0]) | DWORD(data[1]) << 8 | DWORD(data[2]) << 16 |
                                     DWORD(data[3]) << 24);
    // Out of range means the default, not the nearest limit: with 0 to 10 and default 5, a stored
    // 12 reads as 5.
    if (stored < least || stored > greatest) return defaultValue;
    return stored;
}

std::int32_t OApplication::ReadInteger(const char* section, const char* name,
                                       std::int32_t defaultValue) const {
    return ReadIntegerInRange(section, name, INT32_MIN, INT32_MAX, defaultValue);
}

bool OApplication::ReadBool(const char* section, const char* name, bool defaultValue) const {
    return ReadInteger(section, name, defaultValue ? 1 : 0) != 0;
}

void OApplication::WriteInteger(const char* section, const char* name, std::int32_t value) const {
    const HKEY key = OpenSettingsKey(section);
    if (!key) return;
    const auto bits = DWORD(value);
    // This is the byte order ReadIntegerInRange puts together again; -1 becomes four FF bytes and
    // reads back as -1.
    const BYTE data[4] = {BYTE(bits), BYTE(bits >> 8), BYTE(bits >> 16), BYTE(bits >> 24)};
    RegSetValueEx(key, name, 0, REG_DWORD, data, sizeof data);
    RegCloseKey(key);
}

void OApplication::UpdateIntegers(const char* section, const std::vector<std::string>& names,
                                  const std::function<void(IntegerValues&)>& update) const {
    const HKEY key = OpenSettingsKey(section);
    if (!key) return;
    // Reading, changing and writing stay in one call; a ReadInteger followed by a WriteInteger
    // could overwrite another copy's change made in between.
    RegUpdateValuesDword(key, names, update);
    RegCloseKey(key);
}

void OApplication::WriteBool(const char* section, const char* name, bool value) const {
    WriteInteger(section, name, value ? 1 : 0);
}

namespace {

RECT DesktopClientRect() {
    RECT rect{};
    // Nothing is cached, so a changed desktop size shows in the next Width or Height call.
    GetClientRect(GetDesktopWindow(), &rect);
    return rect;
}

} // namespace

std::int16_t ScreenProperties::Width() {
    return RectangleWidth(DesktopClientRect());
}

std::int16_t ScreenProperties::Height() {
    return RectangleHeight(DesktopClientRect());
}
