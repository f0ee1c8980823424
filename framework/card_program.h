// The base of a card-game program: an application with a title and new-game hooks, and a
// frame with the Game and Help menus, Exit and New, that ends the message loop when its
// window goes; the string ids of those menus (the commands are in framework/command_ids.h).
#pragma once

#include <cstdint>

#include "framework/application.h"
#include "framework/command_ids.h"
#include "framework/main_frame.h"

// String-table entries of the base frame's menus.
inline constexpr UINT IDS_GAME_MENU = 19100;
inline constexpr UINT IDS_NEW = 19101;
inline constexpr UINT IDS_EXIT = 19105;
inline constexpr UINT IDS_HELP_MENU = 19900;
inline constexpr UINT IDS_ABOUT = 19909;

// The settings section of the card-game frame's placement.
inline constexpr const char* FrameSection = "Frame";

class BaseApp : public OApplication {
  public:
    // Keeps at most 64 characters of the name; GameOver starts false.
    explicit BaseApp(const char* name, std::int32_t unused = 0);

    // Builds a BaseFrame (no system window) as the main window.
    void InitMainWindow() override;

    // The card-game application operations, behind the application's.
    virtual const char* Title() = 0;
    virtual void PrepareNewGame();
    // Clears GameOver.
    virtual void NewGame();

    // Set when a game is won or blocked; cleared by NewGame.
    bool GameOver = false;
};

class BaseFrame : public OMainFrame {
  public:
    // The placement lives in the "Frame" section. Builds the menu bar with the Game menu
    // ("&New", "E&xit") and the Help menu (the About item, named after the application)
    // before any system window exists; the creator passes MenuBar when creating the window.
    // The title is accepted for the callers' sake and not used.
    BaseFrame(BaseApp* app, const char* title);

    // Exit posts the quit message (the window stays); New runs the new-game flow.
    LRESULT OnCommand(std::uint16_t commandId) override;
    // WM_DESTROY posts the quit message.
    LRESULT WndProc(UINT message, WPARAM first, LPARAM second) override;

    // The card-game frame operations, behind the main frame's.
    virtual std::int16_t MinX();
    virtual std::int16_t MinY();
    // The client size of the application's main window (not of this object) minus 1.
    virtual std::int16_t MaxX();
    virtual std::int16_t MaxY();
    // False makes New ask the user before abandoning the game.
    virtual bool CanAbandonGame();

    // Where the Game drop-down sits in the menu bar.
    std::int16_t GameMenuPosition() const { return 0; }

    HMENU MenuBar;
    HMENU GameMenu;
    HMENU HelpMenu;
    BaseApp* App;

  private:
    void RunNewGameFlow();
};

// The question the new-game flow asks when the game cannot simply be abandoned.
inline constexpr const char* NewGameQuestionCaption = "Start a New Game";
inline constexpr const char* NewGameQuestionText =
    "Are you sure?\r\rStarting a new game will reset all scores and standings to their "
    "initial values.";
