/*
 * Turns batch results into summary figures with two independent, stateless functions, both
 * returning all zeros when given no data.
 */
#include "tools/pellix_solve/batch_statistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

RateInterval WilsonInterval(std::uint64_t won, std::uint64_t decided) {
    RateInterval interval;
    if (decided == 0) return interval;
    constexpr double z = 1.959963984540054;
    const double n = double(decided);
    const double p = double(won) / n;
    // The centre is pulled towards one half, so 10 won of 10 gives about 0.72 to 1.0 rather than
    // zero width; won must not exceed decided.
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    interval.rate = p;
    interval.low = centre - half;
    interval.high = centre + half;
    return interval;
}

Spread SpreadOf(std::vector<double> values) {
    Spread spread;
    if (values.empty()) return spread;
    // The median, percentile and maximum below all index by sorted position.
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    spread.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    spread.mean = std::accumulate(values.begin(), values.end(), 0.0) / double(n);
    // The nearest-rank percentile.
    const auto rank = std::size_t(std::ceil(0.99 * double(n)));
    // Ranks count from 1: 150 values give rank 149, index 148.
    spread.p99 = values[std::min(n, std::max<std::size_t>(rank, 1)) - 1];
    spread.max = values.back();
    return spread;
}
