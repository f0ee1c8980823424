/*
 * Runs the start-up steps in one fixed order and returns no result; PellixMain looks for missing
 * game parts only afterwards.
 */
#include "app/program_modules.h"

#include "cards/card_module.h"
#include "framework/window_object.h"
#include "games/register_all_games.h"
#include "presentation/card_images.h"
#include "resources/pellix_resources.h"
#include "solitaire/game_catalogue.h"

void StartProgramModules() {
    RegisterPellixResources();
    InitCardModule();
    InitWindowFramework();
    InitCardImages();
    LoadGameNames();
    RegisterAllGames();
}
