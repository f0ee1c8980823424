/*
 * Starts the program for one stretch of play and takes it down again. The constructor resets the
 * program, moves the clock and writes game and variation to the settings before it makes the
 * application, then runs the loop until idle. The destructor quits an application that is still
 * held, and clears the game factories last.
 */
#include "soak_program.h"

#include <cstdlib>
#include <random>
#include <string>

#include "app/program_modules.h"
#include "framework/card_program.h"
#include "platform/testing.h"
#include "solitaire/game_factory.h"
#include "solitaire/solitaire_frame.h"
#include "solitaire/solitaire_game.h"
#include "solitaire_test_support.h"
#include "tests/support/program_reset.h"

namespace {
constexpr int AboutCloseButton = 1;
} // namespace

SoakProgram::SoakProgram(eGameId game, std::uint16_t variation, DWORD clockStart,
                         bool packOrder, std::filesystem::path settingsRoot) {
    if (settingsRoot.empty()) {
        ownFolder = std::make_unique<testing_folders::ScratchFolder>("pellix-soak");
        settingsRoot = ownFolder->Path();
    }
    settingsFolder = settingsRoot;
    std::filesystem::create_directories(settingsFolder);
    ResetProgramForTest(settingsFolder);
    platform::testing::AdvanceClock(clockStart);
    StartProgramModules();
    StoreInteger("", GameIdSetting, game);
    StoreInteger(GameSection(game).c_str(), VariationSetting, variation);
    if (packOrder) {
        std::vector<TCard> deck;
        for (int n = 0; n < PACK_SIZE; ++n) deck.push_back(PackCard(n));
        StackNextDeck(deck);
    }
    // Registered before the application is made, so that the handler is already waiting when the
    // box opens during start-up.
    platform::testing::OnNextModal(
        [](HWND about) { platform::testing::PressButton(about, AboutCloseButton); });
    app = MakeApplication<TSolApp>();
    platform::testing::RunUntilIdle();
}

SoakProgram::~SoakProgram() {
    if (app) Quit();
    ClearGameFactories();
}

void SoakProgram::Quit() {
    // The player may have closed the window already; then there is nothing to post to and the
    // application is just released. Otherwise the posted command waits in the queue until Run
    // handles it.
    if (app->SolFrame() && IsWindow(app->SolFrame()->Handle)) {
        PostMessage(app->SolFrame()->Handle, WM_COMMAND, MAKEWPARAM(CM_EXIT, 0), 0);
        app->Run();
    }
    app.reset();
}
