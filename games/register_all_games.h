// Offers every game this build holds in the Game menu; StartProgramModules calls it once before
// the application is made. A new game adds its line here.
#pragma once

void RegisterAllGames();
