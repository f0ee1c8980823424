// Puts the process back where a fresh start finds it, before a test starts the program's
// modules again (StartProgramModules): settings in the given folder, a new headless screen
// at the clock's start, no resources registered, no game offered and no drag in progress.
#pragma once

#include <filesystem>

void ResetProgramForTest(const std::filesystem::path& settingsFolder, int screenWidth = 1024,
                         int screenHeight = 768);
