// The time and the cancel flag of a search, asked often but read rarely: the clock is looked
// at once every few thousand positions.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

#include "solver/solve_answer.h"

class SearchLimits {
public:
    explicit SearchLimits(const SearchBudget& budget)
        : budget_(budget), start_(std::chrono::steady_clock::now()) {}

    // True once the time is up or the search was cancelled; stays true.
    bool Exhausted() {
        if (stopped_) return true;
        if (++calls_ % CallsPerLook != 0) return false;
        if (budget_.cancel && budget_.cancel->load(std::memory_order_relaxed)) stopped_ = true;
        if (Seconds() > budget_.seconds) stopped_ = true;
        return stopped_;
    }

    double Seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    static constexpr std::uint32_t CallsPerLook = 4096;

    const SearchBudget& budget_;
    std::chrono::steady_clock::time_point start_;
    std::uint32_t calls_ = 0;
    bool stopped_ = false;
};
