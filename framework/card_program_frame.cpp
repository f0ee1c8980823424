/*
 * Builds the menu bar of a card-game window and turns its commands into actions. The constructor
 * fills the menus from the string table, so ModuleInstance must be set by then. Later, New passes
 * the abandon check, then PrepareNewGame, then NewGame, while Exit and the window's destruction
 * both end the message loop.
 */
#include <string>

#include "framework/card_program.h"
#include "framework/utilities.h"
#include "framework/window_helpers.h"

namespace {

// Menu texts come from the string table; one that cannot be loaded stays empty.
std::string MenuText(UINT stringId) {
    char buffer[80] = {};
    // A text over 79 characters is cut, since LoadString keeps the last byte for the terminator.
    LoadString(ModuleInstance, stringId, buffer, sizeof buffer);
    return buffer;
}

std::string AboutItemText() {
    std::string text = MenuText(IDS_ABOUT);
    text += ' ';
    if (Application) text += Application->Name;
    text += "...";
    return text;
}

} // namespace

BaseFrame::BaseFrame(BaseApp* app, const char*) : OMainFrame(app, FrameSection), App(app) {
    MenuBar = CreateMenu();
    SetCursor(LoadCursor(HINSTANCE(), MAKEINTRESOURCE(IDC_ARROW)));

    GameMenu = CreatePopupMenu();
    AppendMenu(GameMenu, MF_STRING, CM_NEW, MenuText(IDS_NEW).c_str());
    AppendMenu(GameMenu, MF_STRING, CM_EXIT, MenuText(IDS_EXIT).c_str());

    HelpMenu = CreateMenu();
    AppendMenu(HelpMenu, MF_STRING, CM_ABOUT, AboutItemText().c_str());

    // MF_POPUP passes the drop-down's handle in place of a command id; the bar then owns both
    // drop-downs and destroys them with itself.
    AppendMenu(MenuBar, MF_POPUP, HandleToWParam(GameMenu), MenuText(IDS_GAME_MENU).c_str());
    AppendMenu(MenuBar, MF_POPUP, HandleToWParam(HelpMenu), MenuText(IDS_HELP_MENU).c_str());
}

LRESULT BaseFrame::OnCommand(std::uint16_t commandId) {
    switch (commandId) {
    case CM_EXIT:
        // The loop ends at once; the window is left to the system at process end.
        PostQuitMessage(0);
        return 0;
    case CM_NEW:
        RunNewGameFlow();
        return 0;
    default:
        return OMainFrame::OnCommand(commandId);
    }
}

LRESULT BaseFrame::WndProc(UINT message, WPARAM first, LPARAM second) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return OMainFrame::WndProc(message, first, second);
}

void BaseFrame::RunNewGameFlow() {
    if (!CanAbandonGame()) {
        const int answer = MessageBox(Handle, NewGameQuestionText, NewGameQuestionCaption,
                                      MB_YESNO | MB_ICONQUESTION);
        // Any answer but Yes, a failed message box included, leaves the game as it was.
        if (answer != IDYES) return;
    }
    App->PrepareNewGame();
    App->NewGame();
}

std::int16_t BaseFrame::MinX() {
    return 0;
}

std::int16_t BaseFrame::MinY() {
    return 0;
}

std::int16_t BaseFrame::MaxX() {
    // The bound is inclusive: a client width of 640 gives 639.
    return std::int16_t(ClientWidth(MainWindowHandle()) - 1);
}

std::int16_t BaseFrame::MaxY() {
    return std::int16_t(ClientHeight(MainWindowHandle()) - 1);
}

bool BaseFrame::CanAbandonGame() {
    return true;
}
