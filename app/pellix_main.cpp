#include "app/pellix_main.h"

#include "cards/card_module.h"
#include "framework/ownd.h"
#include "games/fixed_seed.h"
#include "games/register_all_games.h"
#include "presentation/card_images.h"
#include "resources/pellix_resources.h"
#include "solitaire/game_catalogue.h"
#include "solitaire/sol_app.h"

int PellixMain() {
    // Each module starts after the ones it reads: the resources carry the window icon, the
    // card pieces and the game names.
    RegisterPellixResources();
    InitCardModule();
    InitWindowFramework();
    InitCardImages();
    LoadGameNames();
    RegisterAllGames();
    {
        auto app = MakeApplication<TSolApp>();
        // The first deal comes from the message loop, after the About box has closed.
        SeedFromEnvironment();
        app->Run();
    }
    return 0;
}
