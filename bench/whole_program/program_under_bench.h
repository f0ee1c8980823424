// The whole program started headless for a benchmark, as the main program starts it: the
// resources and modules, the solitaire application with its About box answered, then the
// chosen game picked from the Game menu and dealt. Settings go to a folder of their own.
// The headless clock is virtual: the waits and sounds of a deal cost no time.
#pragma once

#include <filesystem>
#include <memory>

#include "solitaire/game_catalogue.h"
#include "solitaire/solitaire_app.h"
#include "tests/support/test_folders.h"

class ProgramUnderBench {
public:
    explicit ProgramUnderBench(eGameId game);
    ~ProgramUnderBench();
    ProgramUnderBench(const ProgramUnderBench&) = delete;
    ProgramUnderBench& operator=(const ProgramUnderBench&) = delete;

    HWND Frame() const;
    HWND Table() const;
    TSolApp& App() const { return *app; }

private:
    testing_folders::ScratchFolder configDirectory{"pellix-bench"};
    std::unique_ptr<TSolApp> app;
};
