// The whole program started headless for one stretch of play, as the main program starts
// it, with its settings in a folder of its own; quit through the menu when it goes.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/types.h"
#include "solitaire/game_catalogue.h"
#include "solitaire/solitaire_app.h"
#include "tests/support/test_folders.h"

class SoakProgram {
public:
    // Starts on `game` and `variation` with the clock at `clockStart`, so each run deals
    // its own cards, or the pack in order when `packOrder` (a Gaps deal that plays out, runs
    // ready-made elsewhere); the About box that opens at start is closed.
    // With `settingsRoot` the settings live there (XDG_CONFIG_HOME) and stay when it goes.
    SoakProgram(eGameId game, std::uint16_t variation, DWORD clockStart, bool packOrder,
                std::filesystem::path settingsRoot = {});
    ~SoakProgram();
    SoakProgram(const SoakProgram&) = delete;
    SoakProgram& operator=(const SoakProgram&) = delete;

    // Quit from the menu; the message loop ends and the application is released.
    void Quit();
    TSolApp& App() const { return *app; }
    bool Running() const { return app != nullptr; }

private:
    // A folder of its own unless the caller named one.
    std::unique_ptr<testing_folders::ScratchFolder> ownFolder;
    std::filesystem::path settingsFolder;
    std::unique_ptr<TSolApp> app;
};
