#include "solitaire/solitaire_view.h"

#include "solitaire/solitaire_app.h"
#include "solitaire/solitaire_game.h"

LRESULT TSolView::WndProc(UINT message, WPARAM first, LPARAM second) {
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) {
        TSolApp* app = SolApp();
        if (SolGame* game = app ? app->Game() : nullptr) game->BeginPlayerAction();
    }
    return TPellixView::WndProc(message, first, second);
}
