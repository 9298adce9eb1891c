// What every codec benchmark shares: the name scheme and the loop that also
// counts the heap allocations made per iteration.
#ifndef VT_BENCH_UTIL_H
#define VT_BENCH_UTIL_H

#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "alloc_count.h"
#include "samples.h"

namespace vt::bench {

// "<type>/<case>/<encode|decode>/<implementation>": scripts/bench.sh reads
// the rows by these names.
inline std::string row_name(const char *type, Case c, const char *op, const char *impl)
{
    return std::string(type) + "/" + case_name(c) + "/" + op + "/" + impl;
}

// Runs `step` once per iteration; reports the encoded size and the heap
// allocations per iteration. `step` returns false on failure.
template <class Step>
void run_step(benchmark::State &state, unsigned int encoded_bytes, Step &&step)
{
    vt_alloc_counts before{}, after{};
    vt_alloc_counts_read(&before);
    for (auto _ : state) {
        if (!step()) {
            state.SkipWithError("codec failed");
            return;
        }
        benchmark::ClobberMemory();
    }
    vt_alloc_counts_read(&after);
    state.counters["bytes"] = encoded_bytes;
    state.counters["allocs"] =
        benchmark::Counter((double)(after.total - before.total), benchmark::Counter::kAvgIterations);
}

template <class Fn>
void register_row(const std::string &name, Fn &&fn)
{
    benchmark::RegisterBenchmark(name.c_str(), std::forward<Fn>(fn));
}

} // namespace vt::bench

#endif
