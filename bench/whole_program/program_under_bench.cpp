#include "program_under_bench.h"

#include <cstdlib>
#include <string>

#include "cards/random.h"
#include "framework/ownd.h"
#include "games/register_all_games.h"
#include "platform/services/resource_table.h"
#include "platform/testing.h"
#include "presentation/card_images.h"
#include "resources/pellix_resources.h"
#include "solitaire/game_factory.h"
#include "solitaire/sol_frm.h"
#include "table/card_drag.h"
#include "table/table_view.h"

namespace {
constexpr int AboutCloseButton = 1;
}

ProgramUnderBench::ProgramUnderBench(eGameId game) {
    // Never the player's own settings.
    setenv("XDG_CONFIG_HOME", configDirectory.Path().c_str(), 1);
    platform::testing::ResetHeadless(1024, 768);
    platform::ClearRegisteredResources();
    RegisterPellixResources();
    SeedRandom(15);
    InitWindowFramework();
    InitCardImages();
    LoadGameNames();
    ClearGameFactories();
    RegisterAllGames();
    DragActive = false;
    RunDragActive = false;
    DragSource = nullptr;

    platform::testing::OnNextModal(
        [](HWND about) { platform::testing::PressButton(about, AboutCloseButton); });
    app = MakeApplication<TSolApp>();
    platform::testing::RunUntilIdle();
    SendMessage(Frame(), WM_COMMAND, MAKEWPARAM(GameCommandOf(game), 0), 0);
    platform::testing::RunUntilIdle();
}

ProgramUnderBench::~ProgramUnderBench() {
    app.reset();
    ClearGameFactories();
}

HWND ProgramUnderBench::Frame() const { return app->SolFrame()->Handle; }
HWND ProgramUnderBench::Table() const { return app->SolFrame()->View()->Handle; }
