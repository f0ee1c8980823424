#include "app/pellix_main.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/program_modules.h"
#include "games/fixed_seed.h"
#include "solitaire/game_factory.h"
#include "solitaire/solitaire_app.h"

int PellixMain() {
    StartProgramModules();
    // A game without its name or its factory would be a hole in the Game menu: the program
    // stops before any window exists, as it does when its window class cannot be registered.
    const std::vector<std::string> missing = MissingGameParts();
    if (!missing.empty()) {
        for (const std::string& part : missing) std::fprintf(stderr, "pellix: %s\n", part.c_str());
        return 1;
    }
    {
        auto app = MakeApplication<TSolApp>();
        // The first deal comes from the message loop, after the About box has closed.
        SeedFromEnvironment();
        app->Run();
    }
    return 0;
}
