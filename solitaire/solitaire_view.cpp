#include "solitaire/solitaire_view.h"

#include "solitaire/solitaire_app.h"
#include "solitaire/solitaire_frame.h"
#include "solitaire/solitaire_game.h"
#include "solitaire/solver_play.h"

namespace {

void BeginPlayerAction() {
    TSolApp* app = SolApp();
    if (SolGame* game = app ? app->Game() : nullptr) game->BeginPlayerAction();
    if (TSolFrm* frame = app ? app->SolFrame() : nullptr) frame->OnPlayerAction();
}

// A release ends a drag or makes a click; a key may make a move. (Not the capture's change,
// which each card flight of a move brings, half way through it.)
bool MayEndAMove(UINT message) {
    return message == WM_LBUTTONUP || message == WM_LBUTTONDBLCLK || message == WM_KEYDOWN;
}

} // namespace

LRESULT TSolView::WndProc(UINT message, WPARAM first, LPARAM second) {
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) BeginPlayerAction();
    const LRESULT result = TPellixView::WndProc(message, first, second);
    if (MayEndAMove(message)) {
        if (TSolFrm* frame = SolApp() ? SolApp()->SolFrame() : nullptr) frame->ShowWinnable();
    }
    // Posted, so Finish's moves begin once the double click is over.
    if (message == WM_LBUTTONDBLCLK && !Keyboard.Carrying() &&
        !HotspotAt(std::int16_t(GET_X_LPARAM(second)), std::int16_t(GET_Y_LPARAM(second)))) {
        TSolApp* app = SolApp();
        SolGame* game = app ? app->Game() : nullptr;
        TSolFrm* frame = app ? app->SolFrame() : nullptr;
        if (game && frame && game->ClassicEndReached()) PostMessage(frame->Handle, WM_CLASSIC_END, 0, 0);
    }
    return result;
}

void TSolView::OnKeyGesture() { BeginPlayerAction(); }
