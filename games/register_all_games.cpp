#include "games/register_all_games.h"

#include "games/Klondike/Klondike.h"
#include "games/golf/golf.h"

void RegisterAllGames() {
    RegisterKlondikeGames();
    RegisterGolf();
}
