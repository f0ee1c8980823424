#include "solitaire/solitaire_game.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "framework/card_program.h"
#include "framework/window_helpers.h"
#include "presentation/card_images.h"
#include "presentation/card_sounds.h"
#include "solitaire/card_size_choice.h"
#include "solitaire/deal_number.h"
#include "solitaire/pile_layout.h"
#include "solitaire/score_box.h"
#include "solitaire/solitaire_app.h"
#include "solitaire/solitaire_pile.h"
#include "table/card_drag.h"
#include "table/card_flights.h"
#include "table/current_view.h"
#include "table/hotspot.h"
#include "table/hotspot_collection.h"
#include "table/table_view.h"

namespace {

std::optional<std::vector<TCard>>& StackedDeck() {
    static std::optional<std::vector<TCard>> stacked;
    return stacked;
}

bool& ShuffleHeard() {
    static bool heard = false;
    return heard;
}

bool PostToFrame(UINT message, WPARAM first = 0) {
    return PostMessage(MainWindowHandle(), message, first, 0) != FALSE;
}

} // namespace

void StackNextDeck(std::vector<TCard> bottomToTop) { StackedDeck() = std::move(bottomToTop); }

void ShuffleHeardForNextDeal() { ShuffleHeard() = true; }

SolGame::SolGame(eGameId id) : SolGameBase(id) {
    if (TSolApp* app = SolApp()) app->CurrentGameId = id;
}

SolGame::~SolGame() {
    if (CurrentFlightRecorder() == this) SetFlightRecorder(nullptr);
}

void SolGame::Start() {
    if (started) return;
    started = true;
    // The bitmaps are loaded again even when the size is the one in use.
    SetCardSize(DealtCardSize(*this));
    HorizontalPileGap = 4;
    VerticalPileGap = 4;
    CreatePiles();
    SetFlightRecorder(this);
    NewGame();
    Deal();
}

bool SolGame::IsWon() { return CardsLeft() == 0; }

std::uint16_t SolGame::CardsLeft() { return CardCount(); }

bool SolGame::IsPlayable() { return true; }

bool SolGame::IsBlocked() { return false; }

void SolGame::OnBlocked() {
    EndGame();
    MessageBox(MainWindowHandle(), "Game over!", "Blocked!", MB_OK | MB_ICONSTOP);
    PostToFrame(WM_COMMAND, MAKEWPARAM(CM_NEW, 0));
}

bool SolGame::BlockEndsDeal() { return true; }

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
    view->Hotspots.DeleteAll();
    if (CurrentFlightRecorder() == this) SetFlightRecorder(nullptr);
}

void SolGame::NewGame() {
    dealt = false;
    deck = std::make_unique<DeckOfCards>(std::uint16_t(Packs() * PACK_SIZE));
    if (sameCardsNext && !dealtOrder.empty()) {
        // The same cards again: the table is still seen cleared, but nothing is shuffled.
        sameCardsNext = false;
        for (TCard card : dealtOrder) deck->Add(card);
        Delay(PreShuffleDelayMs);
        return;
    }
    sameCardsNext = false;
    deck->Fill(false);
    const bool heard = std::exchange(ShuffleHeard(), false);
    if (!heard) Delay(PreShuffleDelayMs);
    dealNumber = NumberTheDeal();
    deck->Shuffle();
    if (StackedDeck()) {
        dealNumber.reset();
        deck->Empty();
        for (TCard card : *StackedDeck()) deck->Add(card);
        StackedDeck().reset();
    }
    dealtOrder.clear();
    for (std::uint16_t i = 1; i <= deck->Count(); ++i) dealtOrder.push_back(deck->CardAt(i));
    if (!heard) PlayShuffleSound(ShuffleSoundTimes);
}

// The deal ends here in every game, so the history starts here too.
void SolGame::Deal() {
    UpdateStatus();
    dealt = true;
    history.Reset(CaptureTable());
}

void SolGame::ClearTable() { WipeAllPiles(); }

// A game that ended leaves nothing to take back.
void SolGame::EndGame() {
    if (auto* app = dynamic_cast<BaseApp*>(Application)) app->GameOver = true;
    history.EndOfGame(CaptureTable());
}

void SolGame::ShowScore() {
    SetScoreText(ScoreLine(CardsPlayed(), CardCount()));
}

void SolGame::UpdateStatus() {
    ShowScore();
    // Until the frame has the news, nothing is taken back; a notice that found no frame
    // holds nothing up.
    if (IsWon()) {
        endNoticePending = PostToFrame(WM_GAME_WON);
    } else if (IsBlocked()) {
        endNoticePending = PostToFrame(WM_GAME_BLOCKED);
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

// ---- Undo, redo and restart ----

std::int16_t SolGame::SavedPlayState() const { return 0; }

void SolGame::RestorePlayState(std::int16_t) {}

void SolGame::OnDealAbandoned() {}

bool SolGame::ClassicEndReached() { return false; }

std::vector<GenPileOfCards*> SolGame::Piles() const {
    std::vector<GenPileOfCards*> piles;
    if (TCollectionOfHotspots* hotspots = HotspotsOf(CurrentView())) {
        hotspots->ForEach([&piles](Hotspot& h) {
            if (auto* pile = dynamic_cast<GenPileOfCards*>(&h)) piles.push_back(pile);
        });
    }
    return piles;
}

void SolGame::OnFlight(GenPileOfCards& from, GenPileOfCards& to,
                       const std::vector<TCard>& cards) {
    const std::vector<GenPileOfCards*> piles = Piles();
    const auto fromPlace = std::find(piles.begin(), piles.end(), &from);
    const auto toPlace = std::find(piles.begin(), piles.end(), &to);
    if (fromPlace == piles.end() || toPlace == piles.end()) return;
    history.NoteFlight({std::uint16_t(fromPlace - piles.begin()),
                        std::uint16_t(toPlace - piles.begin()), cards});
}

TableState SolGame::CaptureTable() const {
    TableState table = SaveTablePiles(Piles());
    table.game = SavedPlayState();
    return table;
}

bool SolGame::TableBusy() const {
    return CurrentDrag.DragActive || CurrentDrag.RunDragActive || endNoticePending;
}

void SolGame::BeginPlayerAction() {
    if (TableBusy()) return;
    history.BeginGesture(CaptureTable());
}

bool SolGame::CanUndo() const {
    return !TableBusy() && (history.HasUndo() || history.ChangedSinceLook(CaptureTable()));
}

std::vector<TableState> SolGame::TablesUndoReaches() const {
    MoveHistory settled = history;
    settled.Settle(CaptureTable());
    return settled.UndoTables();
}

bool SolGame::CanRedo() const {
    // A change not yet looked at is a new move, which leaves nothing to redo.
    return !TableBusy() && history.HasRedo() && !history.ChangedSinceLook(CaptureTable());
}

void SolGame::Undo() {
    if (TableBusy()) return;
    history.Settle(CaptureTable());
    if (auto passage = history.TakeUndo()) PassTo(*passage);
}

void SolGame::Redo() {
    if (TableBusy()) return;
    history.Settle(CaptureTable());
    if (auto passage = history.TakeRedo()) PassTo(*passage);
}

// The cards fly as far as the table still matches the flights (a redeal gathers and deals
// without flying, so what it moved cannot be flown back), then every pile that still differs
// is put right at once.
void SolGame::PassTo(const MoveHistory::Passage& passage) {
    const std::vector<GenPileOfCards*> piles = Piles();
    for (const MoveHistory::Flight& flight : passage.flights) {
        if (flight.from >= piles.size() || flight.to >= piles.size()) break;
        GenPileOfCards& from = *piles[flight.from];
        GenPileOfCards& to = *piles[flight.to];
        if (!CanFlyTopCards(from, flight.cards, to)) break;
        FlyTopCards(from, std::uint16_t(flight.cards.size()), to);
    }
    for (std::size_t i = 0; i < piles.size() && i < passage.table.piles.size(); ++i) {
        if (SavePile(*piles[i]) != passage.table.piles[i]) RestorePile(*piles[i], passage.table.piles[i]);
    }
    RestorePlayState(passage.table.game);
    ShowScore();
}

// ---- A deal kept from one run to the next ----

std::optional<KeptGame> SolGame::KeepDeal() {
    if (endNoticePending || history.GameEnded()) return std::nullopt;
    // Cards being carried are kept where they were picked up from.
    const bool atRest = !CurrentDrag.DragActive && !CurrentDrag.RunDragActive;
    auto [table, record] = history.Keep(CaptureTable(), atRest);
    KeptGame kept;
    kept.game = GameId();
    kept.variation = Variation();
    kept.table = std::move(table);
    kept.dealtOrder = dealtOrder;
    kept.history = std::move(record);
    return kept;
}

bool SolGame::ResumeDeal(const KeptGame& kept) {
    auto refuse = [] {
        WipeAllPiles();
        return false;
    };
    if (kept.game != GameId() || kept.variation != Variation()) return refuse();
    const std::vector<GenPileOfCards*> piles = Piles();
    // Every table of the deal holds the cards the deal put out (all but the Aces in Gaps).
    const std::vector<TCard> cardsOfTheDeal = CardsOnTable(CaptureTable());
    auto fits = [&](const TableState& table) {
        return table.piles.size() == piles.size() && CardsOnTable(table) == cardsOfTheDeal;
    };
    if (!fits(kept.table) || !HoldsEachCardOnce(kept.dealtOrder, Packs())) return refuse();
    MoveHistory resumed;
    resumed.Resume(kept.table, kept.history);
    for (const TableState& reachable : resumed.ReachableTables()) {
        if (!fits(reachable)) return refuse();
    }
    for (std::size_t i = 0; i < piles.size(); ++i) RestorePile(*piles[i], kept.table.piles[i]);
    RestorePlayState(kept.table.game);
    // A pile that could not take what the file says (more cards than it holds, say) shows
    // here, before anything is trusted.
    if (CaptureTable() != kept.table) return refuse();
    history = std::move(resumed);
    dealtOrder = kept.dealtOrder;
    // The kept file holds no number, and the deal under it was only a stand-in.
    dealNumber.reset();
    ShowScore();
    Redraw();
    return true;
}

bool SolGame::PlayerHasMoved() const {
    if (history.PlayerMoved()) return true;
    return !TableBusy() && history.ChangedSinceLook(CaptureTable());
}

void SolGame::LeaveDeal() {
    if (!history.GameEnded() && PlayerHasMoved()) OnDealAbandoned();
}
