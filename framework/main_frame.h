// The main window's base: a frame that remembers its placement and takes the keyboard
// shortcuts of its commands.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/application.h"
#include "framework/window_object.h"
#include "framework/window_placement.h"

// The main window's base: reads its placement from the settings when it is built and writes
// it back whenever the user moves, resizes, maximises or restores it.
class OMainFrame : public TWindowEx {
  public:
    // Reads the placement of `section` into X, Y, Width, Height (UnsetPlacement where nothing
    // is stored) and asks for a maximised start when "Maximized" is stored as nonzero. Does
    // not create the system window.
    OMainFrame(OApplication* app, const char* section);

    // Writes the position unless the window is maximised or minimised; answers 0 so the
    // default processing follows.
    LRESULT OnMove(std::int16_t x, std::int16_t y) override;
    // Restored: writes the size and "Maximized" 0; maximised: "Maximized" 1; otherwise
    // nothing. Answers 0.
    LRESULT OnSize(WPARAM sizeType, std::int16_t width, std::int16_t height) override;
    // WM_ENDSESSION for a session that does end: the application saves what Quit saves.
    LRESULT WndProc(UINT message, WPARAM first, LPARAM second) override;

    // Beyond the fixed operations: whether a shortcut may act now. Yes, unless a frame knows
    // of something in progress that a command must not cut into.
    virtual bool TakesShortcuts();
    // The message loop's translation through Accelerators; true when the message became a
    // command (or was a shortcut whose item is greyed) and must not be dispatched.
    bool TranslateShortcut(const MSG& message);

    OApplication* App;
    // The outer rectangle to create the window with.
    std::int32_t X = UnsetPlacement;
    std::int32_t Y = UnsetPlacement;
    std::int32_t Width = UnsetPlacement;
    std::int32_t Height = UnsetPlacement;
    std::unique_ptr<PopupWndPersistor> Placement;
    // The keyboard shortcuts of the frame's commands; none until the frame loads its table.
    HACCEL Accelerators;
};
