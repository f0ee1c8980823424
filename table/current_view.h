// The table view of the application's main frame: the view every pile of the game uses.
#pragma once

#include "platform/types.h"
#include "table/table_forward.h"

// None while there is no common frame or it has no view yet.
TTableView* CurrentView();
// The window of CurrentView; 0 when there is none.
HWND ViewWindowHandle();
