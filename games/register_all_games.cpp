/*
 * Calls each included game module's registration function once, Klondike first and Gaps last.
 */
#include "games/register_all_games.h"

#include "games/gaps/gaps.h"
#include "games/golf/golf.h"
#include "games/klondike/klondike.h"
#include "games/pyramid/pyramid.h"

void RegisterAllGames() {
    RegisterKlondikeGames();
    RegisterPyramidGame();
    RegisterGolf();
    RegisterGapsGame();
}
