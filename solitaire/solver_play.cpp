/*
 * Searches the table in the background and turns the answers into the winnable verdict, hints, the
 * offer to undo a lost position and the automatic play to a win. StartSearch notes the table and a
 * ticket; OnSearchDone accepts an answer only if both still match, then serves whichever of
 * hintWanted and finishWanted was set. A win is kept in known as a table and the moves that win
 * from it, and told keeps the latest verdict with its table. Either speaks only for its own table,
 * so it is compared with the one in play before it is relied on.
 */
#include "solitaire/solver_play.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/module_globals.h"
#include "framework/window_helpers.h"
#include "platform/kernel.h"
#include "platform/user.h"
#include "solitaire/solitaire_app.h"
#include "solitaire/solitaire_frame.h"
#include "solitaire/solitaire_game.h"
#include "table/table_pile.h"
#include "table/table_view.h"

namespace {

struct LostText {
    std::string text;
    std::string button;
};

// The LostText comes in through DialogBoxParam's last argument and is read only during
// WM_INITDIALOG, when its strings are copied into the controls. The value given to EndDialog is
// what ShowLost gets back as the answer.
INT_PTR NoLongerWinnableProcedure(HWND dialog, UINT message, WPARAM first, LPARAM second) {
    if (message == WM_INITDIALOG) {
        const auto* lost = reinterpret_cast<const LostText*>(second);
        SetDlgItemText(dialog, NoLongerWinnableTextItem, lost->text.c_str());
        SetDlgItemText(dialog, UndoToWinnableButton, lost->button.c_str());
        CentreWindow(dialog, GetParent(dialog));
        SetFocus(GetDlgItem(dialog, UndoToWinnableButton));
        // FALSE makes the dialog manager leave the focus on the button chosen above.
        return FALSE;
    }
    if (message != WM_COMMAND) return FALSE;
    switch (LOWORD(first)) {
    case UndoToWinnableButton: EndDialog(dialog, UndoToWinnableButton); return TRUE;
    case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
    default: return FALSE;
    }
}

// Presses and key strokes count as the player stepping in; releases, mouse moves, timers and
// paints do not, so they are handled as usual while Finish plays.
bool StopsFinish(UINT message) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: return true;
    default: return false;
    }
}

std::string Moves(std::size_t n) { return std::to_string(n) + (n == 1 ? " move" : " moves"); }

} // namespace

std::string NoLongerWinnableText(std::size_t undos) {
    return "This deal can no longer be won. Undo " + Moves(undos) +
           " to get back to a position that can.";
}

// The ampersand makes U the button's access key. An argument of 1 gives "&Undo 1 Move", and 3
// gives "&Undo 3 Moves".
std::string UndoMovesButtonText(std::size_t undos) {
    return "&Undo " + std::to_string(undos) + (undos == 1 ? " Move" : " Moves");
}

std::string BestGuessText(const SolverMove& guess) {
    if (guess.text.empty()) {
        return std::string(NoHintInTimeText) + " The best guess is marked on the table.";
    }
    return std::string(NoHintInTimeText) + " Best guess: " + guess.text + ".";
}

SolverPlay::SolverPlay(TSolApp& owner, HWND frameWindow)
    : app(owner), frame(frameWindow), search(frameWindow, WM_SEARCH_DONE) {}

SolGame* SolverPlay::Game() const { return app.Game(); }

// Besides answering, this moves the line on when the player has just made its first move. After
// true, known->table is the table in play and known->moves is not empty, so callers read its front
// at once. After false, known is left alone, and undoing back to its table makes it count again.
bool SolverPlay::WinKnown() {
    SolGame* game = Game();
    if (!game || !known || known->moves.empty() || game->TableBusy()) return false;
    const TableState now = game->TableNow();
    if (known->table == now) return true;
    if (!FollowedTheLine(*game, now)) return false;
    known->table = now;
    // At least one move stays, because FollowedTheLine refuses a line shorter than two.
    known->moves.erase(known->moves.begin());
    return true;
}

// Forgets all that is known of any table. OnPlayerAction drops only the running search and what
// was wanted from it; known and told survive there because they are checked against the table when
// used.
void SolverPlay::Cancel() {
    search.Cancel();
    awaiting = hintWanted = finishWanted = false;
    known.reset();
    told.reset();
    if (TSolFrm* f = app.SolFrame(); f && f->View()) f->View()->Mark.Clear();
}

void SolverPlay::OnPlayerAction() {
    if (finishing) return;
    search.Cancel();
    awaiting = hintWanted = finishWanted = false;
}

// Asking can start a search, so the order of the tests matters: a search begins only when neither
// a line, a verdict nor a running search covers this table. Repeated calls on an unchanged table
// therefore do not start one after another.
std::optional<Winnability> SolverPlay::Watch() {
    SolGame* game = Game();
    if (!game) return Winnability::Unknown;
    // The line Finish plays wins from every table along it.
    if (finishing) return Winnability::Winnable;
    // Busy with no news of an end on its way: cards are carried, the table is not at rest.
    if (game->TableBusy() && !game->EndNoticePending()) return std::nullopt;
    if (WinKnown()) return Winnability::Winnable;
    const TableState now = game->TableNow();
    const bool toldNow = told && told->table == now;
    if (toldNow && told->verdict == Verdict::Won) return Winnability::Winnable;
    // Lost as the cards lie; a game that deals them anew when it blocks (Gaps' redeal) may
    // still be won after that deal, which no search foresees.
    if (toldNow && told->verdict == Verdict::Lost) {
        return game->BlockEndsDeal() ? Winnability::NotWinnable : Winnability::Unknown;
    }
    // Tested after the lost verdict, so a hint that searches earlier tables does not turn a known
    // loss back into Searching.
    if (awaiting && searched == now) return Winnability::Searching;
    // A search that ran out is not run again for the pane: it would run out again.
    if (toldNow) return Winnability::Unknown;
    StartSearch(*game, false);
    return Winnability::Searching;
}

// Records a winning line that needs no search, as if one had just answered Won; the line must
// start from the table in play. Setting told as well keeps this table winnable for Watch after
// known has moved on along the line and the player undoes back here.
void SolverPlay::KnowDealtWin(std::vector<SolverMove> line) {
    SolGame* game = Game();
    if (!game || line.empty() || game->TableBusy()) return;
    search.Cancel();
    awaiting = hintWanted = finishWanted = false;
    const TableState now = game->TableNow();
    known = KnownWin{now, std::move(line)};
    told = TableVerdict{now, Verdict::Won};
}

void SolverPlay::StopWatching() {
    // A search that a hint or Finish is waiting for goes on; only one run for the pane alone is
    // stopped.
    if (!awaiting || hintWanted || finishWanted) return;
    search.Cancel();
    awaiting = false;
}

void SolverPlay::StartSearch(const SolGame& game, bool forHint) {
    SearchJob job;
    job.game = game.GameId();
    job.variation = game.Variation();
    job.table = game.TableNow();
    if (forHint) job.earlier = game.TablesUndoReaches();
    job.tableKnownLost = told && told->table == job.table && told->verdict == Verdict::Lost;
    job.budget.seconds = HintSearchSeconds;
    job.budget.memoryBytes = HintSearchBytes;
    job.secondsEachEarlier = EarlierSearchSeconds;
    // Copied before the job is moved away below, after which its table can no longer be relied on.
    searched = job.table;
    ticket = search.Start(std::move(job));
    awaiting = true;
    // finishWanted is not touched, since FinishAtTheEnd sets it before calling here.
    // earlierSearched remembers whether the job included the tables Undo reaches, which
    // OnSearchDone needs when the answer is a loss.
    hintWanted = earlierSearched = forHint;
}

// Marks the next move at once if a line is held; otherwise the hint appears later, from
// OnSearchDone. A loss already told is no shortcut, because the hint also has to find out how far
// back a winnable table lies.
void SolverPlay::Hint() {
    SolGame* game = Game();
    if (!game || finishing || game->TableBusy()) return;
    if (TSolFrm* f = app.SolFrame(); f && f->View()) f->View()->Mark.Clear();
    const TableState now = game->TableNow();
    if (WinKnown()) {
        ShowMove(known->moves.front());
        return;
    }
    // The pane's search of this table is under way: its answer is the hint's too.
    if (awaiting && searched == now) {
        hintWanted = true;
        return;
    }
    StartSearch(*game, true);
}

void SolverPlay::FinishAtTheEnd() {
    SolGame* game = Game();
    if (!game || finishing || game->TableBusy() || !game->ClassicEndReached()) return;
    if (WinKnown()) {
        Finish();
        return;
    }
    // Set before looking for a running search, so that either that search or the new one ends in
    // Finish.
    finishWanted = true;
    if (awaiting && searched == game->TableNow()) return;
    StartSearch(*game, false);
}

// The one move since the line's table was the line's first: the piles it names changed, and
// from a run exactly its cards left. Then the rest of the line wins from here. A fresh search
// could not be followed instead: each would give a winning line of its own, and their first
// moves need not lead anywhere (the hand turned round and round).
bool SolverPlay::FollowedTheLine(const SolGame& game, const TableState& now) const {
    // Following a line of one move would leave an empty line, which WinKnown takes as no win
    // known.
    if (!known || known->moves.size() < 2) return false;
    const std::vector<TableState> earlier = game.TablesUndoReaches();
    // The nearest table Undo reaches must be the line's own, so a single step has been made since;
    // two steps on, the line is no longer followed.
    if (earlier.empty() || earlier.front() != known->table) return false;
    const SolverMove& move = known->moves.front();
    const TableState& before = known->table;
    if (move.from >= before.piles.size() || move.to >= before.piles.size() ||
        before.piles.size() != now.piles.size()) {
        return false;
    }
    const std::vector<TCard>& left = before.piles[move.from].cards;
    if (left == now.piles[move.from].cards) return false;
    // With one pile named twice there is no second pile to compare, so its change alone decides.
    if (move.to == move.from) return true;
    if (before.piles[move.to].cards == now.piles[move.to].cards) return false;
    // Such an index names no card in the pile, so the changes seen above are enough. It also keeps
    // the unsigned subtraction below from wrapping.
    if (move.fromIndex == 0 || move.fromIndex > left.size()) return true;
    // fromIndex counts from 1 at the bottom: in a pile of 7, a move from card 5 takes 3 cards, so
    // 4 must be left.
    const std::size_t run = left.size() - move.fromIndex + 1;
    return now.piles[move.from].cards.size() + run == left.size();
}

void SolverPlay::OnSearchDone(WPARAM wanted) {
    // An answer from a search since replaced carries an older ticket and is dropped, leaving the
    // newer search's state as it is.
    if (std::uint32_t(wanted) != ticket) return;
    std::optional<SearchOutcome> outcome = search.Take(ticket);
    if (!outcome) return;
    awaiting = false;
    // Both wishes are taken and cleared before the returns below, so one made for a table that has
    // since changed cannot be served by a later answer. If both were set, finishing goes first and
    // the hint is dropped.
    const bool forHint = std::exchange(hintWanted, false);
    const bool forFinish = std::exchange(finishWanted, false);
    SolGame* game = Game();
    // A table that moved on since makes the answer one about another position.
    if (!game || game->TableNow() != searched) return;
    told = TableVerdict{searched, outcome->answer.verdict};
    if (outcome->answer.verdict == Verdict::Won && !outcome->answer.moves.empty()) {
        known = KnownWin{searched, std::move(outcome->answer.moves)};
    }
    if (forFinish) {
        // Anything but a win leaves the double click quiet.
        if (known && known->table == searched && !game->TableBusy()) Finish();
        return;
    }
    if (!forHint || game->TableBusy()) return;
    switch (outcome->answer.verdict) {
    case Verdict::Won:
        if (known && known->table == searched) ShowMove(known->moves.front());
        return;
    case Verdict::Lost:
        // The pane's search knew only this table: the hint needs those Undo reaches.
        if (!earlierSearched) {
            StartSearch(*game, true);
            return;
        }
        ShowLost(*outcome);
        return;
    case Verdict::Undecided:
        ShowUndecided(outcome->answer.guess);
        return;
    }
}

// ShowMove silently ignores a move whose piles do not exist, so ShowUndecided asks here first and
// does not promise a mark that would never appear.
bool SolverPlay::OnTheTable(const SolverMove& move) const {
    SolGame* game = Game();
    if (!game) return false;
    const std::size_t piles = game->Piles().size();
    return move.from < piles && move.to < piles;
}

void SolverPlay::ShowUndecided(const std::vector<SolverMove>& guess) {
    if (guess.empty() || !OnTheTable(guess.front())) {
        MessageBox(frame, NoHintInTimeText, HintCaption, MB_OK | MB_ICONINFORMATION);
        return;
    }
    // The box would hide the mark and its moment would pass while the player reads, so the
    // mark comes once the box is closed. No win is known: Finish stays greyed.
    const SolverMove move = guess.front();
    MessageBox(frame, BestGuessText(move).c_str(), HintCaption, MB_OK | MB_ICONINFORMATION);
    SolGame* game = Game();
    // Messages are handled while the box is open, so the game is fetched again and the guess is
    // marked only if the searched table is still the one in play.
    if (!game || game->TableBusy() || game->TableNow() != searched) return;
    ShowMove(move);
}

void SolverPlay::ShowMove(const SolverMove& move) {
    SolGame* game = Game();
    TSolFrm* f = app.SolFrame();
    if (!game || !f || !f->View()) return;
    const std::vector<GenPileOfCards*> piles = game->Piles();
    if (move.from >= piles.size() || move.to >= piles.size()) return;
    f->View()->Mark.Show(*piles[move.from], move.fromIndex, *piles[move.to]);
    marked = move;
}

std::optional<SolverMove> SolverPlay::MarkedMove() const {
    TSolFrm* f = app.SolFrame();
    // The stored move outlives its mark, so it counts only while the view still shows one.
    if (!f || !f->View() || !f->View()->Mark.Shown()) return std::nullopt;
    return marked;
}

void SolverPlay::ShowLost(const SearchOutcome& outcome) {
    if (!outcome.undosToWinnable) {
        // If any earlier table was left undecided, the text must not claim that the deal cannot be
        // won.
        const char* text = outcome.earlierUndecided ? NoWinnableEarlierText : CannotBeWonText;
        MessageBox(frame, text, HintCaption, MB_OK | MB_ICONINFORMATION);
        return;
    }
    const std::size_t undos = *outcome.undosToWinnable;
    LostText lost{NoLongerWinnableText(undos), UndoMovesButtonText(undos)};
    const INT_PTR answer = DialogBoxParam(ModuleInstance, NoLongerWinnableTemplate, frame,
                                          NoLongerWinnableProcedure,
                                          reinterpret_cast<LPARAM>(&lost));
    if (answer != UndoToWinnableButton) return;
    for (std::size_t i = 0; i < undos; ++i) {
        // Fetched afresh for each step, as the dialog and each undo may have changed what is
        // current; undoing stops early when nothing is left to undo.
        SolGame* game = Game();
        if (!game || !game->CanUndo()) break;
        game->Undo();
    }
}

bool SolverPlay::PlayOne(const SolverMove& move) {
    SolGame* game = Game();
    TSolFrm* f = app.SolFrame();
    if (!game || !f || !f->View() || game->TableBusy()) return false;
    const std::vector<GenPileOfCards*> piles = game->Piles();
    if (move.from >= piles.size() || move.to >= piles.size()) return false;
    const TableState before = game->TableNow();
    if (!f->View()->Keyboard.PlayMove(*piles[move.from], move.fromIndex, *piles[move.to])) return false;
    // A move that was accepted but left the table as it was counts as failed, so Finish stops
    // there and does not play the rest of the line on a table it does not fit.
    return game->TableNow() != before;
}

// Waits while still handling messages, so the windows stay alive between moves. True means stop:
// the player stepped in or the program is quitting; false means the time ran out.
bool SolverPlay::PumpUntilStopped(std::int16_t milliseconds) {
    const DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                // Taking WM_QUIT off the queue here would hide it from the outer message loop, so
                // it is posted again with the same exit code.
                PostQuitMessage(int(msg.wParam));
                return true;
            }
            // The message is already off the queue and is not dispatched, so the press that stops
            // the playing does nothing else.
            if (StopsFinish(msg.message)) return true;
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // gives 0x20, or 32 milliseconds.
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= DWORD(milliseconds)) return false;
        // Short sleeps let a press be noticed soon; with 4 milliseconds left it sleeps 4, and the
        // check above keeps the difference above zero.
        Sleep(std::min<DWORD>(10, DWORD(milliseconds) - elapsed));
    }
}

void SolverPlay::Finish() {
    SolGame* game = Game();
    if (!game || finishing || !WinKnown()) return;
    if (TSolFrm* f = app.SolFrame(); f && f->View()) f->View()->Mark.Clear();
    // Moved out of known, because messages handled between moves can reach code that resets or
    // replaces it while the loop is still reading the line.
    const std::vector<SolverMove> moves = std::move(known->moves);
    known.reset();
    finishing = true;
    std::size_t played = 0;
    while (played < moves.size()) {
        if (!PlayOne(moves[played])) break;
        ++played;
        // Game() is compared before game is used, so a game replaced during the move is not
        // touched through the old pointer. The same comparison follows the pause, which handles
        // messages too.
        if (played == moves.size() || Game() != game || game->EndNoticePending()) break;
        if (PumpUntilStopped(FinishPauseMs) || Game() != game) break;
    }
    finishing = false;
    // Stopped part way, the rest of the line still wins from here.
    if (played < moves.size() && Game() == game && !game->TableBusy()) {
        // After 4 of 10 moves, moves 5 to 10 are stored with the present table, so a later Finish
        // or hint carries on from there without a search.
        known = KnownWin{game->TableNow(), std::vector<SolverMove>(moves.begin() + std::ptrdiff_t(played), moves.end())};
    }
}
