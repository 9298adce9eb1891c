// Allocations per sample in steady state: a writer and a reader in two
// participants of this process, one sample in flight, each written only
// after the previous one was taken. Every heap allocation of the process is
// counted and charged to our code (the program) or to the engine (Fast DDS
// and the libraries it loads); see alloc_count.h.
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "alloc_count.h"
#include "modes.h"

namespace vt::bench {

namespace {

const char *const kTopic = "vt_bench/alloc";

} // namespace

int run_alloc(const Options &o)
{
    vt_alloc_attribution_start();
    std::mutex mutex;
    std::condition_variable arrived;
    int32_t last = -1;
    ChannelMaker make = channel_maker(o.impl);
    auto reader = make(ChannelSpec{o.domain, "", kTopic, QosKind::Latency, ""}, [&](const ReportView &r) {
        {
            std::lock_guard<std::mutex> hold(mutex);
            last = r.stopNumber;
        }
        arrived.notify_one();
    });
    auto writer = make(ChannelSpec{o.domain, kTopic, "", QosKind::Latency, ""}, [](const ReportView &) {});
    if (!reader->ok() || !writer->ok() || !writer->wait_matched(std::chrono::seconds(30)) ||
        !reader->wait_matched(std::chrono::seconds(30))) {
        std::fprintf(stderr, "alloc: endpoints did not match\n");
        return 2;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    vt_alloc_counts before{}, after{};
    int lost = 0;
    for (int32_t i = 0; i < o.warmup + o.count;) {
        if (i == o.warmup) {
            vt_alloc_counts_read(&before);
            if (const char *trace = std::getenv("VT_ALLOC_TRACE")) vt_alloc_trace_ours(std::atoi(trace));
        }
        writer->write(i);
        std::unique_lock<std::mutex> hold(mutex);
        if (!arrived.wait_for(hold, std::chrono::seconds(1), [&] { return last == i; })) {
            if (++lost > 10) {
                std::fprintf(stderr, "alloc: samples keep getting lost\n");
                return 1;
            }
            continue;
        }
        ++i;
    }
    vt_alloc_counts_read(&after);
    const double n = o.count;
    std::printf("alloc label=%s impl=%s n=%d ours_per_sample=%.3f engine_per_sample=%.3f total_per_sample=%.3f\n",
                o.label.c_str(), o.impl.c_str(), o.count, (double)(after.ours - before.ours) / n,
                (double)(after.engine - before.engine) / n, (double)(after.total - before.total) / n);
    return 0;
}

} // namespace vt::bench
