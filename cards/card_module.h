// Start-up of the card module.
#pragma once

// Seeds the random generator from the tick count. The program calls it once at start-up,
// before any game exists; tests seed explicitly instead.
void InitCardModule();
