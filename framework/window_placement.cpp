/*
 * Carries one window's placement between the settings store and the window's owner. Loading only
 * fills the caller's variables and does not move the window; storing measures the live window.
 * Everything goes through the global Application, and without it each call does nothing.
 */
#include "framework/window_placement.h"

#include <utility>

#include "framework/application.h"

PopupWndPersistor::PopupWndPersistor(OWindow* window, std::string section, bool keepPosition,
                                     bool keepSize, std::int32_t defaultX, std::int32_t defaultY)
    : Window(window), Section(std::move(section)), KeepPosition(keepPosition), KeepSize(keepSize),
      DefaultX(defaultX), DefaultY(defaultY) {}

void PopupWndPersistor::LoadPosition(std::int32_t& x, std::int32_t& y) const {
    if (!KeepPosition || !Application) return;
    // A missing value comes back as DefaultX, so the caller sees UnsetPlacement only if that was
    // given as the default.
    x = Application->ReadInteger(Section.c_str(), "X", DefaultX);
    y = Application->ReadInteger(Section.c_str(), "Y", DefaultY);
}

void PopupWndPersistor::LoadSize(std::int32_t& width, std::int32_t& height) const {
    if (!KeepSize || !Application) return;
    width = Application->ReadInteger(Section.c_str(), "W", UnsetPlacement);
    height = Application->ReadInteger(Section.c_str(), "H", UnsetPlacement);
}

void PopupWndPersistor::StorePosition() const {
    if (!KeepPosition || !Application) return;
    RECT outer{};
    // Store while the window still exists, as its rectangle cannot be read afterwards.
    GetWindowRect(Window->Handle, &outer);
    Application->WriteInteger(Section.c_str(), "X", outer.left);
    Application->WriteInteger(Section.c_str(), "Y", outer.top);
}

void PopupWndPersistor::StoreSize() const {
    if (!KeepSize || !Application) return;
    RECT outer{};
    GetWindowRect(Window->Handle, &outer);
    // Edges at 100 and 740 store a width of 640.
    Application->WriteInteger(Section.c_str(), "W", outer.right - outer.left);
    Application->WriteInteger(Section.c_str(), "H", outer.bottom - outer.top);
}

void PopupWndPersistor::StoreMaximized(bool maximized) const {
    if (!Application) return;
    Application->WriteBool(Section.c_str(), "Maximized", maximized);
}
