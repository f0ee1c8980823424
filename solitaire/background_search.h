// One search of a table at a time on a thread of its own (BackgroundWork): the thread gets
// copies of the tables and touches nothing else.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/types.h"
#include "solitaire/background_work.h"
#include "solitaire/game_catalogue.h"
#include "solitaire/table_state.h"
#include "solver/solve_answer.h"

struct SearchJob {
    eGameId game = GID_STANDARD;
    std::uint16_t variation = 0;
    TableState table;
    // When `table` is lost, these are searched, nearest first, for the last one that can be
    // won: the tables Undo reaches.
    std::vector<TableState> earlier;
    SearchBudget budget;            // for `table`; its cancel is the search's own
    // `table` was shown lost already: only the earlier tables are searched.
    bool tableKnownLost = false;
    double secondsEachEarlier = 3.0;
    double secondsAllEarlier = 20.0;
};

struct SearchOutcome {
    SearchAnswer answer;
    // For a lost table: how many undos reach one that can be won; none when no earlier
    // table can (or none could be shown to in time, then `earlierUndecided`).
    std::optional<std::size_t> undosToWinnable;
    bool earlierUndecided = false;
};

// Runs on the calling thread; what the search thread does, apart for the tests.
SearchOutcome RunSearchJob(const SearchJob& job, const std::atomic<bool>& cancel);

class BackgroundSearch {
public:
    // The outcome is announced by posting `message` to `window` with the search's ticket.
    BackgroundSearch(HWND window, UINT message) : work(window, message) {}
    BackgroundSearch(const BackgroundSearch&) = delete;
    BackgroundSearch& operator=(const BackgroundSearch&) = delete;

    // Cancels a search under way, then starts this one. Answers its ticket.
    std::uint32_t Start(SearchJob job);
    // Stops the search under way at once; its outcome is never announced.
    void Cancel() { work.Cancel(); }
    bool Running() const { return work.Running(); }
    // The outcome of the search of that ticket, when it is the last one started and has
    // finished; once.
    std::optional<SearchOutcome> Take(std::uint32_t ticket) { return work.Take(ticket); }
    // Tests: returns once the search under way has finished.
    void WaitUntilDone() { work.WaitUntilDone(); }

private:
    BackgroundWork<SearchOutcome> work;
};
