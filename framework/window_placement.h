// Keeps one window's position, size and maximised state in one settings section.
#pragma once

#include <cstdint>
#include <string>

class OWindow;

// A value the store does not hold comes back as this marker; the frame family replaces it
// with its defaults before the window is created.
inline constexpr std::int32_t UnsetPlacement = INT32_MIN;

class PopupWndPersistor {
  public:
    PopupWndPersistor(OWindow* window, std::string section, bool keepPosition, bool keepSize,
                      std::int32_t defaultX, std::int32_t defaultY);

    // Each leaves its outputs untouched when its Keep flag is off.
    void LoadPosition(std::int32_t& x, std::int32_t& y) const;
    void LoadSize(std::int32_t& width, std::int32_t& height) const;
    // The stored values always come from the window's current outer rectangle.
    void StorePosition() const;
    void StoreSize() const;
    // Written whatever the Keep flags say.
    void StoreMaximized(bool maximized) const;

    OWindow* Window;
    std::string Section;
    bool KeepPosition;
    bool KeepSize;
    std::int32_t DefaultX;
    std::int32_t DefaultY;
};
