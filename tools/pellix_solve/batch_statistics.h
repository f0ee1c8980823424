// The figures of a batch of deals: the win rate with its 95% Wilson interval and the spread
// of times and positions per deal.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RateInterval {
    double rate = 0;   // 0..1
    double low = 0;
    double high = 0;
};

// Won out of decided, at 95%.
RateInterval WilsonInterval(std::uint64_t won, std::uint64_t decided);

struct Spread {
    double median = 0;
    double mean = 0;
    double p99 = 0;
    double max = 0;
};

Spread SpreadOf(std::vector<double> values);
