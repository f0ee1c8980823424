// The solitaire frame's table view; everything it does comes from the Pellix view.
#pragma once

#include "table/table_view.h"

class TSolView : public TPellixView {
public:
    using TPellixView::TPellixView;
};
