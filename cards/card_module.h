// Start-up of the card module.
#pragma once

// Seeds the random generator from the tick count. The main program calls it first thing,
// before any game exists: an explicit call, because static initialisers of different
// libraries run in no order we could rely on. Tests seed explicitly instead.
void InitCardModule();
