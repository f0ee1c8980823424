// The solitaire game base, the solitaire application, frame and view, and the registry of
// the games this build can play.
#pragma once

#include "solitaire/game_factory.h"
#include "solitaire/pile_layout.h"
#include "solitaire/score_box.h"
#include "solitaire/sol_app.h"
#include "solitaire/sol_frm.h"
#include "solitaire/sol_game.h"
#include "solitaire/sol_view.h"
#include "solitaire/variation_dialog.h"
