// The bench program's modes. Each prints its figures as one line of
// "key=value" words, which scripts/bench.sh reads, and returns the exit
// status. Every loop is bounded in count and in time.
#ifndef VT_BENCH_MODES_H
#define VT_BENCH_MODES_H

#include <string>

#include "channel.h"

namespace vt::bench {

struct Options {
    std::string impl = "ours";   // ours | fastdds
    int domain = 0;
    int count = 10000;           // round trips, samples or seconds, per mode
    int warmup = 1000;
    std::string label;           // echoed in the output line
};

// Answers each ping until the ping side says stop, or for at most 10 minutes.
int run_pong(const Options &o);
// count round trips after warmup ones; median and 99th percentile.
int run_ping(const Options &o);
// Writes count samples as fast as the reliable writer lets it.
int run_source(const Options &o);
// Receives count samples (or gives up after 2 minutes); samples per second.
int run_sink(const Options &o);
// Write-take loop between two participants of this process: heap
// allocations per sample in steady state, ours and the engine's.
int run_alloc(const Options &o);
// A plain subscriber of the accident topic that prints every report as
// wreckwatch does, for count seconds.
int run_listen(const Options &o);

} // namespace vt::bench

#endif
