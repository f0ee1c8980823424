// The program's modules, started as the program starts them: the main program calls this
// once, and every test or benchmark that runs the whole program calls it after its reset.
#pragma once

// Each module starts after the ones it reads: the resources carry the window icon, the card
// pieces and the game names; the card module seeds the generator from the clock; then the
// window class, the card images, the game names, and last the games the Game menu offers.
void StartProgramModules();
