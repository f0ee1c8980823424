#include "app/pellix_main.h"

#include "app/program_modules.h"
#include "games/fixed_seed.h"
#include "solitaire/sol_app.h"

int PellixMain() {
    StartProgramModules();
    {
        auto app = MakeApplication<TSolApp>();
        // The first deal comes from the message loop, after the About box has closed.
        SeedFromEnvironment();
        app->Run();
    }
    return 0;
}
