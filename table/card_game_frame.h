// The common card-game frame: the Game menu additions, the Options menu, the 800 x 600
// minimum and default placement, and the table view and status bar kept sized.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/card_program.h"
#include "framework/status_bar.h"
#include "table/table_forward.h"

inline constexpr std::int16_t FrameMinWidth = 800;
inline constexpr std::int16_t FrameMinHeight = 600;
// On screens this wide or narrower the frame starts maximised.
inline constexpr std::int16_t SmallScreenWidth = 800;
inline constexpr int FrameIconId = 101;
// The accelerator table of the frame's keyboard shortcuts, in the program's resources.
inline constexpr const char* ShortcutsTable = "SHORTCUTS";

class TCmnFrm : public BaseFrame {
public:
    explicit TCmnFrm(TCmnApp* app);
    // Destroys the icon.
    ~TCmnFrm() override;

    // The Options commands and About; anything else goes to the card-game frame.
    LRESULT OnCommand(std::uint16_t commandId) override;
    // Keeps the frame from being made smaller than MinWidth x MinHeight.
    LRESULT WndProc(UINT message, WPARAM first, LPARAM second) override;
    // The view and the bar cover the whole client area.
    LRESULT OnEraseBackground(HDC dc) override;
    LRESULT OnSize(WPARAM sizeType, std::int16_t width, std::int16_t height) override;
    // Not while cards follow the pointer: a command then would deal or quit under the carried
    // cards. The shortcut is ignored; a card's flight blocks the loop, so a key pressed during
    // one waits until it has landed.
    bool TakesShortcuts() override;

    // The common frame operations, behind the card-game frame's.
    virtual bool SpareQuery();
    virtual std::int16_t MinHeight();
    virtual std::int16_t MinWidth();
    // Adds double clicks and the program icon to a window-class record; nothing calls it.
    virtual void SetupWindowClass(WNDCLASS& windowClass);

    // The table view the frame owns and keeps sized.
    void SetView(std::unique_ptr<TTableView> view);
    TTableView* View() const { return view.get(); }

    HICON Icon;
    HMENU OptionsMenu;
    std::unique_ptr<TToolBar> StatusBar;

private:
    void ExtendGameMenu();
    void AddOptionsMenu();
    void DefaultPlacement();
    void ToggleSoundEffects();
    void ToggleLargeCards();
    void ChooseTableColour();

    std::unique_ptr<TTableView> view;
};
