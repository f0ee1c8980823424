// The game catalogue and the game base.
#pragma once

#include "solitaire/game_catalogue.h"
#include "solitaire/sol_game_base.h"
