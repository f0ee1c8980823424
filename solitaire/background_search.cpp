/*
 * Searches a table for a win and, when it is lost, walks back through the earlier tables for the
 * nearest one that can still be won. Start moves the job into the work's closure, so the search
 * thread reads its own copy.
 */
#include "solitaire/background_search.h"

#include <algorithm>
#include <utility>

#include "solitaire/deal_solver.h"

SearchOutcome RunSearchJob(const SearchJob& job, const std::atomic<bool>& cancel) {
    SearchOutcome result;
    SearchBudget budget = job.budget;
    budget.cancel = &cancel;
    if (job.tableKnownLost) {
        result.answer.verdict = Verdict::Lost;
    } else {
        result.answer = SolveTable(job.game, job.variation, job.table, budget);
    }
    // An undecided table returns here too: only a lost one makes the earlier tables worth
    // searching.
    if (result.answer.verdict != Verdict::Lost) return result;
    double left = job.secondsAllEarlier;
    for (std::size_t i = 0; i < job.earlier.size(); ++i) {
        if (cancel.load() || left <= 0) {
            result.earlierUndecided = true;
            break;
        }
        SearchBudget each = budget;
        // With the default 3 and 20 seconds, six searches of 3 seconds leave 2 for the seventh.
        each.seconds = std::min(job.secondsEachEarlier, left);
        const SearchAnswer earlier = SolveTable(job.game, job.variation, job.earlier[i], each);
        left -= earlier.seconds;
        if (earlier.verdict == Verdict::Won) {
            // earlier[0] is one undo away, hence i + 1.
            result.undosToWinnable = i + 1;
            break;
        }
        // A table that could not be decided may be the one that can be won: what lies
        // further back says nothing about the nearest.
        if (earlier.verdict == Verdict::Undecided) {
            result.earlierUndecided = true;
            break;
        }
    }
    return result;
}

std::uint32_t BackgroundSearch::Start(SearchJob job) {
    return work.Start([job = std::move(job)](const std::atomic<bool>& cancel) {
        return RunSearchJob(job, cancel);
    });
}
