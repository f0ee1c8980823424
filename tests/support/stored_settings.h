// The program's settings store, read and written straight, as the tests arrange and check it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// In the program's own key ("Pellix Solitaire"), section by section.
void StoreInteger(const char* section, const char* name, std::int32_t value);
void StoreText(const char* section, const char* name, const std::string& text);
// None when the value is missing or not a 32-bit number.
std::optional<std::int32_t> StoredInteger(const char* section, const char* name);
// The same in the key of the application of that name.
std::optional<std::int32_t> StoredInteger(const char* applicationName, const char* section,
                                          const char* name);
