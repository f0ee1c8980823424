#include "tests/support/program_reset.h"

#include <cstdlib>

#include "platform/services/resource_table.h"
#include "platform/testing.h"
#include "solitaire/game_factory.h"
#include "table/card_drag.h"

void ResetProgramForTest(const std::filesystem::path& settingsFolder, int screenWidth,
                         int screenHeight) {
    // The drag's pictures are deleted while the screen that made them still exists.
    CurrentDrag.Reset();
    setenv("XDG_CONFIG_HOME", settingsFolder.c_str(), 1);
    setenv("XDG_STATE_HOME", settingsFolder.c_str(), 1);
    platform::testing::ResetHeadless(screenWidth, screenHeight);
    platform::ClearRegisteredResources();
    ClearGameFactories();
}
