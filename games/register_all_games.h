// Offers every game this build holds in the Game menu; the main program calls it once before
// the application is made. A new game adds its line here.
#pragma once

void RegisterAllGames();
