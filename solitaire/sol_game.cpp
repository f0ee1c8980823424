/*
 * Takes a game from its layout to its end. Start creates the piles, NewGame makes and shuffles the
 * deck, and Deal writes the first status, so they run in that order. UpdateStatus posts a won or
 * blocked message to the frame, which answers by calling OnWon or OnBlocked; these announce the
 * end and post the command for a new deal.
 */
#include "solitaire/sol_game.h"

#include <optional>

#include "framework/stdwin.h"
#include "presentation/card_images.h"
#include "presentation/card_sounds.h"
#include "solitaire/pile_layout.h"
#include "solitaire/score_box.h"
#include "solitaire/sol_app.h"
#include "solitaire/sol_pile_base.h"
#include "table/current_view.h"
#include "table/hotspot.h"
#include "table/table_view.h"

namespace {

// Shared by all games: a stacked deck waits here until the next NewGame uses it up.
std::optional<std::vector<TCard>>& StackedDeck() {
    static std::optional<std::vector<TCard>> stacked;
    return stacked;
}

void PostToFrame(UINT message, WPARAM first = 0) {
    PostMessage(MainWindowHandle(), message, first, 0);
}

} // namespace

void StackNextDeck(std::vector<TCard> bottomToTop) { StackedDeck() = std::move(bottomToTop); }

SolGame::SolGame(eGameId id) : SolGameBase(id) {
    if (TSolApp* app = SolApp()) app->CurrentGameId = id;
}

void SolGame::Start() {
    // A second call would create the piles again.
    if (started) return;
    started = true;
    // The bitmaps are loaded again even when the size is the one in use.
    SetCardSize(CardSize());
    HorizontalPileGap = 4;
    VerticalPileGap = 4;
    CreatePiles();
    NewGame();
    Deal();
}

bool SolGame::IsWon() { return CardsLeft() == 0; }

std::uint16_t SolGame::CardsLeft() { return CardCount(); }

bool SolGame::IsPlayable() { return true; }

bool SolGame::IsBlocked() { return false; }

void SolGame::OnBlocked() {
    EndGame();
    // The box runs a message loop of its own, so EndGame has set GameOver before other messages
    // are handled.
    MessageBox(MainWindowHandle(), "Game over!", "Blocked!", MB_OK | MB_ICONSTOP);
    // Posted, so that this method has returned before the frame handles the command, which may
    // release this game.
    PostToFrame(WM_COMMAND, MAKEWPARAM(CM_NEW, 0));
}

void SolGame::Redraw() {
    const HWND table = ViewWindowHandle();
    if (!table) return;
    InvalidateRect(table, nullptr, FALSE);
    UpdateWindow(table);
}

void SolGame::Close() {
    TTableView* view = CurrentView();
    if (!view) return;
    view->Hotspots.ForEach([](Hotspot& h) {
        if (auto* pile = dynamic_cast<SolPileBaseImpl*>(&h)) pile->WipeQuietly();
        h.Hide();
    });
    // Removed only after the walk, so the list does not change under ForEach.
    view->Hotspots.DeleteAll();
}

void SolGame::NewGame() {
    dealt = false;
    deck = std::make_unique<DeckOfCards>(std::uint16_t(Packs() * PACK_SIZE));
    deck->Fill(false);
    Delay(PreShuffleDelayMs);
    deck->Shuffle();
    // The stacked cards replace the shuffled ones after the wait and the shuffle, then are dropped
    // so that they serve one deal only.
    if (StackedDeck()) {
        deck->Empty();
        for (TCard card : *StackedDeck()) deck->Add(card);
        StackedDeck().reset();
    }
    PlayShuffleSound(ShuffleSoundTimes);
}

void SolGame::Deal() {
    UpdateStatus();
    dealt = true;
}

void SolGame::ClearTable() { WipeAllPiles(); }

void SolGame::EndGame() {
    if (auto* app = dynamic_cast<BaseApp*>(Application)) app->GameOver = true;
}

void SolGame::UpdateStatus() {
    // With 52 cards and 40 left, 12 are played and the box reads "Score: 12/52". A win is tested
    // first, so a won table is never reported as blocked.
    const std::uint16_t played = std::uint16_t(CardCount() - CardsLeft());
    SetScoreText(ScoreLine(played, CardCount()));
    if (IsWon()) {
        PostToFrame(WM_GAME_WON);
    } else if (IsBlocked()) {
        PostToFrame(WM_GAME_BLOCKED);
    }
}

void SolGame::OnWon() {
    EndGame();
    // The program carries no sound of that name, so a win is announced silently; the request
    // stays so a build that adds one plays it.
    PlayNamedSound(WinnerSoundName);
    MessageBox(MainWindowHandle(), "You won this game!", "Congratulations!", MB_OK);
    PostToFrame(WM_COMMAND, MAKEWPARAM(CM_NEW, 0));
}
