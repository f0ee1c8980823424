// Hint and Finish: the solver's answer for the table in play, searched in the background. A
// hint marks the next move of a winning line (nothing moves); on a lost table it says how far
// Undo must go back; Finish plays the rest of a known winning line as a player's moves are
// made, until a click or a key stops it. The status bar's winnable pane asks for the same
// searches after every move, and the two share what each search finds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/messages.h"
#include "platform/types.h"
#include "solitaire/background_search.h"
#include "solitaire/table_state.h"
#include "solitaire/winnable_pane.h"
#include "solver/solve_answer.h"

class TSolApp;
class SolGame;

// Posted to the frame by the search thread; the first parameter is the search's ticket.
inline constexpr UINT WM_SEARCH_DONE = WM_USER + 102;
// Posted to the frame by the view: a double click on the bare table at the classic end.
inline constexpr UINT WM_CLASSIC_END = WM_USER + 103;

inline constexpr const char* HintCaption = "Hint";
inline constexpr const char* NoHintInTimeText = "No hint could be found in time.";
inline constexpr const char* CannotBeWonText = "This deal cannot be won.";
inline constexpr const char* NoWinnableEarlierText =
    "This deal can no longer be won, and no position Undo reaches could be shown to be "
    "winnable in time.";
inline constexpr const char* NoLongerWinnableTemplate = "NO_LONGER_WINNABLE";
inline constexpr int NoLongerWinnableTextItem = 101;
inline constexpr int UndoToWinnableButton = 103;
// How long a search of the table in play may take, and each position Undo reaches.
inline constexpr double HintSearchSeconds = 10.0;
inline constexpr double EarlierSearchSeconds = 3.0;
// What a search may hold at once: a quarter of the solver's own default, for a program that
// shares the machine.
inline constexpr std::size_t HintSearchBytes = std::size_t(256) << 20;
// The pause between Finish's moves, as a quick player's.
inline constexpr std::int16_t FinishPauseMs = 250;

// "This deal can no longer be won. Undo 3 moves to get back to a position that can."
std::string NoLongerWinnableText(std::size_t undos);
// "&Undo 3 Moves"
std::string UndoMovesButtonText(std::size_t undos);
// "No hint could be found in time. Best guess: turn the hand." A move without words is told
// only as marked.
std::string BestGuessText(const SolverMove& guess);

class SolverPlay {
public:
    SolverPlay(TSolApp& app, HWND frame);

    void Hint();
    void Finish();
    // The classic end's double click: Finish, once a search has found the win if none is
    // known yet. Nothing when the game is not at its classic end.
    void FinishAtTheEnd();
    // A win is known for the table in play (the player may have made its first move since):
    // Finish can play it.
    bool WinKnown();
    // A player's move, undo, a new deal, another game or quit: the search stops at once and
    // what was known goes, as does a hint's mark.
    void Cancel();
    // The table changed at the player's hand; nothing while Finish plays.
    void OnPlayerAction();
    // For the status bar's pane, after anything that may have changed the table: what is
    // known of the table in play, starting a search of it when nothing is and none runs.
    // Nothing while cards are carried. A line a hint found answers it, and what its search
    // finds, the next hint uses.
    std::optional<Winnability> Watch();
    // The table in play was just dealt from a deal proved won with this line: the pane says
    // so and the first hint shows its first move, neither searching again.
    void KnowDealtWin(std::vector<SolverMove> line);
    // The pane is gone: a search only it wanted stops, a hint's goes on.
    void StopWatching();
    void OnSearchDone(WPARAM ticket);
    bool Finishing() const { return finishing; }
    // Tests: returns once the search under way has finished (its message is then queued).
    void WaitForSearch() { search.WaitUntilDone(); }
    bool Searching() const { return search.Running(); }
    // The move the mark shows, while it shows.
    std::optional<SolverMove> MarkedMove() const;

private:
    struct KnownWin {
        TableState table;
        std::vector<SolverMove> moves;
    };

    struct TableVerdict {
        TableState table;
        Verdict verdict = Verdict::Undecided;
    };

    SolGame* Game() const;
    // A search of the table in play; a hint's takes the tables Undo reaches too.
    void StartSearch(const SolGame& game, bool forHint);
    bool FollowedTheLine(const SolGame& game, const TableState& now) const;
    void ShowMove(const SolverMove& move);
    void ShowLost(const SearchOutcome& outcome);
    // No answer in time: said so, and the solver's best guess, when it has one, named and
    // then marked as a hint is.
    void ShowUndecided(const std::vector<SolverMove>& guess);
    // The move's piles are on the table.
    bool OnTheTable(const SolverMove& move) const;
    // Plays one move; false when it could not be made or changed nothing.
    bool PlayOne(const SolverMove& move);
    // Paints and hands on what came in while Finish plays; true when a click or key asks it
    // to stop (that input goes no further).
    bool PumpUntilStopped(std::int16_t milliseconds);

    TSolApp& app;
    HWND frame;
    BackgroundSearch search;
    std::uint32_t ticket = 0;
    TableState searched;
    std::optional<KnownWin> known;
    // The last answer that came in, for the table it is about.
    std::optional<TableVerdict> told;
    // A search started whose answer has not come in; whether a hint waits for it, and
    // whether it was given the tables Undo reaches.
    bool awaiting = false;
    bool hintWanted = false;
    // ... and whether the classic end's double click waits for it, to play its win.
    bool finishWanted = false;
    bool earlierSearched = false;
    std::optional<SolverMove> marked;
    bool finishing = false;
};
