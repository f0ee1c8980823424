/*
 * Construction runs the start-up in order and drains the message queue, so callers get a dealt
 * table; destruction undoes it.
 */
#include "program_under_bench.h"

#include "app/program_modules.h"
#include "cards/random.h"
#include "platform/testing.h"
#include "solitaire/game_factory.h"
#include "solitaire/solitaire_frame.h"
#include "table/table_view.h"
#include "tests/support/program_reset.h"

namespace {
constexpr int AboutCloseButton = 1;
}

ProgramUnderBench::ProgramUnderBench(eGameId game) {
    // Never the player's own settings.
    ResetProgramForTest(configDirectory.Path());
    StartProgramModules();
    SeedRandom(15);

    // Set before the application exists, because the modal About box opens during start-up and
    // would block the lines below.
    platform::testing::OnNextModal(
        [](HWND about) { platform::testing::PressButton(about, AboutCloseButton); });
    app = MakeApplication<TSolApp>();
    platform::testing::RunUntilIdle();
    SendMessage(Frame(), WM_COMMAND, MAKEWPARAM(GameCommandOf(game), 0), 0);
    platform::testing::RunUntilIdle();
}

ProgramUnderBench::~ProgramUnderBench() {
    // Left to the member's own destructor, the application would outlive the factories: members
    // die after this body.
    app.reset();
    ClearGameFactories();
}

HWND ProgramUnderBench::Frame() const { return app->SolFrame()->Handle; }
HWND ProgramUnderBench::Table() const { return app->SolFrame()->View()->Handle; }
