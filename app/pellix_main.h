// The program: start the modules, run the solitaire application until Quit, clean up.
#pragma once

// Answers the process exit code.
int PellixMain();
