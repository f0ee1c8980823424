#include "solitaire/solitaire_view.h"

#include "solitaire/solitaire_app.h"
#include "solitaire/solitaire_frame.h"
#include "solitaire/solitaire_game.h"

namespace {

void BeginPlayerAction() {
    TSolApp* app = SolApp();
    if (SolGame* game = app ? app->Game() : nullptr) game->BeginPlayerAction();
    if (TSolFrm* frame = app ? app->SolFrame() : nullptr) frame->OnPlayerAction();
}

} // namespace

LRESULT TSolView::WndProc(UINT message, WPARAM first, LPARAM second) {
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) BeginPlayerAction();
    return TPellixView::WndProc(message, first, second);
}

void TSolView::OnKeyGesture() { BeginPlayerAction(); }
