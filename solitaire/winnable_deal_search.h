// Deals the solver proves winnable: deal numbers tried in turn, each with a short budget,
// until one is shown to be won. A deal the search cannot decide in its budget is passed over
// like a lost one: only proven deals are given. Several deals are searched at once, on
// threads of their own, and the answer is still the first deal proved won.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "solitaire/deal_solver.h"
#include "solitaire/game_catalogue.h"

// How long one deal may be searched, and all of them together before the last one tried is
// dealt as it is; how many deals are made ready to be tried; what the searches under way may
// hold together (each its share); at most how many run at once.
inline constexpr double WinnableDealSeconds = 0.5;
inline constexpr double WinnableDrawSeconds = 5.0;
inline constexpr std::size_t WinnableDealCandidates = 256;
inline constexpr std::size_t WinnableDealBytes = std::size_t(256) << 20;
inline constexpr std::size_t WinnableDealMaxThreads = 4;

struct WinnableDealJob {
    eGameId game = GID_STANDARD;
    std::uint16_t variation = 0;
    // In the order they are tried.
    std::vector<DealCards> candidates;
    double secondsEach = WinnableDealSeconds;
    double secondsInAll = WinnableDrawSeconds;
    std::size_t memoryBytes = WinnableDealBytes;
    // Deals searched at once.
    std::size_t threads = 1;
};

struct WinnableDealOutcome {
    // The first deal proved won; none when no deal was in time.
    std::optional<std::uint64_t> winnable;
    // Its winning line from the table as dealt: the pane and the first hint need no search.
    std::vector<SolverMove> line;
    // The deal tried last: dealt as it is when none was proved won.
    std::uint64_t lastTried = 0;
    std::size_t tried = 0;
};

// Runs from the calling thread, which starts the job's threads and waits for them; what the
// drawing thread does, apart for the tests and the bench. `cancel` stops every search within
// a few milliseconds.
WinnableDealOutcome FindWinnableDeal(const WinnableDealJob& job, const std::atomic<bool>& cancel);

// How many deals the program searches at once: a core left to the window, at most
// WinnableDealMaxThreads.
std::size_t WinnableDealThreads();
// Tests: that many from now on (the stand-in solvers that answer by the order they are asked
// want one); 0 brings the machine's figure back.
void UseWinnableDealThreads(std::size_t threads);

// The deals numbered first, first + 1, ... (count of them), each with its deck. Uses the
// program's one generator, so it runs on the program's thread; the generator is left where it
// stood.
std::vector<DealCards> DealsNumberedFrom(std::uint64_t first, std::size_t count);
// The program's generator left where shuffling that deal leaves it, as if it had been dealt:
// the next deal is then the one that would have followed it.
void PassOverDeal(std::uint64_t number);
