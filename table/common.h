// The card table: hotspots, piles of cards, the table view with drag and drop, the common
// card-game application and frame, and the ready-made pile views.
#pragma once

#include "table/about_dlg.h"
#include "table/card_drag.h"
#include "table/cmn_app.h"
#include "table/cmn_frm.h"
#include "table/current_view.h"
#include "table/gen_pile_of_cards.h"
#include "table/hotspot.h"
#include "table/hotspot_collection.h"
#include "table/pile_help_dlg.h"
#include "table/pile_views.h"
#include "table/table_colour.h"
#include "table/table_view.h"
