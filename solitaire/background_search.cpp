#include "solitaire/background_search.h"

#include <algorithm>
#include <utility>

#include "platform/user.h"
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
    if (result.answer.verdict != Verdict::Lost) return result;
    double left = job.secondsAllEarlier;
    for (std::size_t i = 0; i < job.earlier.size(); ++i) {
        if (cancel.load() || left <= 0) {
            result.earlierUndecided = true;
            break;
        }
        SearchBudget each = budget;
        each.seconds = std::min(job.secondsEachEarlier, left);
        const SearchAnswer earlier = SolveTable(job.game, job.variation, job.earlier[i], each);
        left -= earlier.seconds;
        if (earlier.verdict == Verdict::Won) {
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

BackgroundSearch::BackgroundSearch(HWND target, UINT notice) : window(target), message(notice) {}

BackgroundSearch::~BackgroundSearch() { Cancel(); }

std::uint32_t BackgroundSearch::Start(SearchJob job) {
    Cancel();
    std::uint32_t mine = 0;
    {
        const std::lock_guard<std::mutex> hold(lock);
        mine = ++ticket;
        outcome.reset();
    }
    cancel = std::make_unique<std::atomic<bool>>(false);
    running = true;
    const std::atomic<bool>* stop = cancel.get();
    worker = std::thread([this, job = std::move(job), stop, mine] {
        SearchOutcome found = RunSearchJob(job, *stop);
        {
            const std::lock_guard<std::mutex> hold(lock);
            if (stop->load() || mine != ticket) {
                running = false;
                return;
            }
            outcome = std::move(found);
        }
        running = false;
        PostMessageFromAnyThread(window, message, WPARAM(mine), 0);
    });
    return mine;
}

void BackgroundSearch::Join() {
    if (worker.joinable()) worker.join();
}

void BackgroundSearch::Cancel() {
    if (cancel) cancel->store(true);
    Join();
    cancel.reset();
    const std::lock_guard<std::mutex> hold(lock);
    outcome.reset();
}

bool BackgroundSearch::Running() const { return running.load(); }

std::optional<SearchOutcome> BackgroundSearch::Take(std::uint32_t wanted) {
    std::optional<SearchOutcome> taken;
    {
        const std::lock_guard<std::mutex> hold(lock);
        if (wanted != ticket || !outcome) return std::nullopt;
        taken = std::move(outcome);
        outcome.reset();
    }
    // The thread has ended or is about to; it holds nothing more.
    Join();
    return taken;
}

void BackgroundSearch::WaitUntilDone() { Join(); }
