#include "solitaire/winnable_deal_search.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "cards/random.h"
#include "solver/seeded_deck.h"

WinnableDealOutcome FindWinnableDeal(const WinnableDealJob& job,
                                     const std::atomic<bool>& cancel) {
    WinnableDealOutcome outcome;
    const auto start = std::chrono::steady_clock::now();
    auto left = [&] {
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        return job.secondsInAll - spent.count();
    };
    for (const DealCards& deal : job.candidates) {
        const double time = left();
        if (cancel.load() || (outcome.tried > 0 && time <= 0)) break;
        SearchBudget budget;
        budget.seconds = std::max(0.0, std::min(job.secondsEach, time));
        budget.memoryBytes = job.memoryBytes;
        budget.cancel = &cancel;
        outcome.lastTried = deal.number;
        ++outcome.tried;
        SearchAnswer answer = SolveDealCards(job.game, job.variation, deal, budget);
        if (answer.verdict == Verdict::Won) {
            outcome.winnable = deal.number;
            outcome.line = std::move(answer.moves);
            break;
        }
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
