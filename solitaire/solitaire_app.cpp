/*
 * Owns the game in play and ties it to the frame. NewGame closes the old game and posts the
 * command of CurrentGameId, and the frame answers by creating that game and handing it to
 * InstallGame. On exit the game is saved before it is closed, because the frame keeps it from the
 * live object.
 */
#include "solitaire/solitaire_app.h"

#include "framework/window_helpers.h"
#include "solitaire/solitaire_frame.h"
#include "solitaire/solitaire_game.h"
#include "solitaire/solitaire_view.h"

std::string GameSection(eGameId id) { return "Game-" + std::to_string(int(id)); }

TSolApp::TSolApp() : PellixApp(SolProduct, SolMajor, SolMinor, SolBuild) {}

TSolApp::~TSolApp() {
    // The view destroys what is still registered with it, so the game's piles must be off
    // the table before the game releases them.
    SaveOnExit();
    CloseGame();
}

void TSolApp::SaveOnExit() {
    if (TSolFrm* frame = SolFrame()) frame->KeepGameForNextRun();
    if (GameIdRead) WriteInteger("", GameIdSetting, CurrentGameId);
}

void TSolApp::InitInstance() {
    PellixApp::InitInstance();
    const HWND main = MainWindowHandle();
    DrawMenuBar(main);
    UpdateWindow(main);
    StartUp();
}

void TSolApp::InitMainWindow() {
    auto frame = std::make_unique<TSolFrm>(this);
    frame->SetView(std::make_unique<TSolView>(frame.get(), InitialViewColor));
    InstallMainFrame(std::move(frame));
}

void TSolApp::NewGame() {
    CloseGame();
    PellixApp::NewGame();
    // The id is read now, so it must be set before NewGame is called; the game itself appears only
    // once the posted command is handled.
    PostMessage(MainWindowHandle(), WM_COMMAND, MAKEWPARAM(GameCommandOf(CurrentGameId), 0), 0);
}

TSolFrm* TSolApp::SolFrame() const { return dynamic_cast<TSolFrm*>(MainWindow.get()); }

void TSolApp::InstallGame(std::unique_ptr<SolGame> game) { CurrentGame = std::move(game); }

void TSolApp::CloseGame() {
    // Closing twice does nothing, so callers need not check for a game.
    if (!CurrentGame) return;
    CurrentGame->Close();
    CurrentGame.reset();
}

TSolApp* SolApp() { return dynamic_cast<TSolApp*>(Application); }
