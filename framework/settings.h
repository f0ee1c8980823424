// The settings store. The read and write operations are members of OApplication (application.h),
// because every key path contains the application's name; this header adds the key path
// and the desktop size.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/application.h"

// "Software\Quorvel\" + application name + "\" + section, under the current user. An empty
// section addresses the application's own key.
std::string SettingsKeyPath(std::string_view applicationName, std::string_view section);

// The desktop's client size, for placing a frame that has no stored position.
struct ScreenProperties {
    static std::int16_t Width();
    static std::int16_t Height();
};
inline constexpr ScreenProperties Screen{};
