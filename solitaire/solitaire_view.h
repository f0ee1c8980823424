// The solitaire frame's table view: the Pellix view, which also tells the game when the
// player starts something, so the last action becomes a move that can be undone.
#pragma once

#include "table/table_view.h"

class TSolView : public TPellixView {
public:
    using TPellixView::TPellixView;

    // A double click on the bare table at the classic end asks the frame to finish.
    LRESULT WndProc(UINT message, WPARAM first, LPARAM second) override;
    // A key that acts on the table starts something as a press does.
    void OnKeyGesture() override;
};
