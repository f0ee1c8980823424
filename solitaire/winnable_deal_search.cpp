#include "solitaire/winnable_deal_search.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "cards/random.h"
#include "solver/seeded_deck.h"

namespace {

std::atomic<std::size_t>& ThreadsWanted() {
    static std::atomic<std::size_t> wanted{0};
    return wanted;
}

// What became of each deal of the job.
enum class Tried : std::uint8_t { Waiting, Running, Won, NotWon };

} // namespace

std::size_t WinnableDealThreads() {
    if (const std::size_t wanted = ThreadsWanted().load()) return wanted;
    // One core is left to the window and the sounds.
    const std::size_t cores = std::thread::hardware_concurrency();
    return std::clamp<std::size_t>(cores > 1 ? cores - 1 : 1, 1, WinnableDealMaxThreads);
}

void UseWinnableDealThreads(std::size_t threads) { ThreadsWanted() = threads; }

// The deals are taken in their order by the threads, each searched on its own budget. The
// answer is the first deal proved won all of whose predecessors are known not to be: a lower
// deal still searched is waited for, so the answer is the one a single thread would give, and
// the order of the threads' finishing never shows. Once it is known, the searches still under
// way stop.
WinnableDealOutcome FindWinnableDeal(const WinnableDealJob& job,
                                     const std::atomic<bool>& cancel) {
    WinnableDealOutcome outcome;
    const std::size_t count = job.candidates.size();
    if (count == 0) return outcome;
    const std::size_t threads = std::clamp<std::size_t>(job.threads, 1, count);
    const auto start = std::chrono::steady_clock::now();
    auto left = [&] {
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        return job.secondsInAll - spent.count();
    };

    std::mutex lock;
    std::condition_variable changed;
    // Under the lock.
    std::vector<Tried> tried(count, Tried::Waiting);
    std::vector<std::vector<SolverMove>> lines(count);
    std::size_t next = 0;
    std::size_t lowestWon = count;
    std::size_t working = threads;
    // Every search's own cancel: set on the job's cancel, or once the answer is known.
    std::atomic<bool> stop{false};

    auto work = [&] {
        for (;;) {
            std::size_t i = 0;
            double time = 0;
            {
                const std::lock_guard<std::mutex> hold(lock);
                time = left();
                // The first deal is tried however little time there is.
                if (stop.load() || next >= count || next > lowestWon || (next > 0 && time <= 0)) {
                    --working;
                    changed.notify_all();
                    return;
                }
                i = next++;
                tried[i] = Tried::Running;
            }
            SearchBudget budget;
            budget.seconds = std::max(0.0, std::min(job.secondsEach, time));
            budget.memoryBytes = job.memoryBytes / threads;
            budget.cancel = &stop;
            SearchAnswer answer = SolveDealCards(job.game, job.variation, job.candidates[i], budget);
            {
                const std::lock_guard<std::mutex> hold(lock);
                if (answer.verdict == Verdict::Won) {
                    tried[i] = Tried::Won;
                    lines[i] = std::move(answer.moves);
                    lowestWon = std::min(lowestWon, i);
                } else {
                    tried[i] = Tried::NotWon;
                }
            }
            changed.notify_all();
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(threads);
    for (std::size_t t = 0; t < threads; ++t) pool.emplace_back(work);

    std::optional<std::size_t> answer;
    {
        std::unique_lock<std::mutex> hold(lock);
        for (;;) {
            if (cancel.load()) break;
            // The first deal not known to be lost or undecided; a deal never started (the
            // time ran out first) was never tried.
            std::size_t i = 0;
            while (i < count && tried[i] == Tried::NotWon) ++i;
            if (i < count && tried[i] == Tried::Won) {
                answer = i;
                break;
            }
            if (working == 0) break;
            // The job's cancel is a plain flag: looked at this often.
            changed.wait_for(hold, std::chrono::milliseconds(2));
        }
        outcome.tried = next;
    }
    stop = true;
    for (std::thread& thread : pool) thread.join();
    if (answer) {
        // As one thread would tell it: the deals after the answer were never needed.
        outcome.tried = *answer + 1;
        outcome.winnable = job.candidates[*answer].number;
        outcome.line = std::move(lines[*answer]);
        outcome.lastTried = *outcome.winnable;
    } else if (outcome.tried > 0) {
        outcome.lastTried = job.candidates[outcome.tried - 1].number;
    }
    return outcome;
}

std::vector<DealCards> DealsNumberedFrom(std::uint64_t first, std::size_t count) {
    const std::uint64_t now = SeedOfNow();
    std::vector<DealCards> deals;
    deals.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t number = first + i;
        deals.push_back({number, SeededDeck(number)});
    }
    SeedRandom(now);
    return deals;
}

void PassOverDeal(std::uint64_t number) { SeededDeck(number); }
