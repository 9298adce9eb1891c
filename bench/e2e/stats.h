// Order statistics of a set of measurements.
#ifndef VT_BENCH_STATS_H
#define VT_BENCH_STATS_H

#include <algorithm>
#include <cstddef>
#include <vector>

namespace vt::bench {

// The value at fraction q (0..1) of the sorted values (nearest rank).
inline double quantile(std::vector<double> values, double q)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    auto rank = (std::size_t)(q * (double)(values.size() - 1) + 0.5);
    return values[std::min(rank, values.size() - 1)];
}

} // namespace vt::bench

#endif
