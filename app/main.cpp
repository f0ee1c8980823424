// Pellix Solitaire: the program's entry point.
#include "games/pellix_main.h"

int main() { return PellixMain(); }
