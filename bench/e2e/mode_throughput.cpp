// One writer, one reader in another process, reliable with a deep history:
// the writer goes as fast as the reader's acknowledgements let it; the
// reader's rate is counted from its first sample to its last.
#include <atomic>
#include <cstdio>
#include <thread>

#include "modes.h"

namespace vt::bench {

namespace {

const char *const kFlowTopic = "vt_bench/flow";

using Clock = std::chrono::steady_clock;

} // namespace

int run_source(const Options &o)
{
    auto channel = channel_maker(o.impl)(ChannelSpec{o.domain, kFlowTopic, "", QosKind::Throughput, ""},
                                         [](const ReportView &) {});
    if (!channel->ok() || !channel->wait_matched(std::chrono::seconds(30))) {
        std::fprintf(stderr, "source: no sink matched\n");
        return 2;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // A write that fails (a reliable write times out when the history stays
    // full) is tried again, so that every number is sent; the failures are
    // reported, as the sink cannot tell them from lost samples.
    int failed = 0;
    for (int32_t i = 0; i < o.count;) {
        if (channel->write(i)) {
            ++i;
        } else if (++failed > 100) {
            std::fprintf(stderr, "source: writes keep failing\n");
            return 1;
        }
    }
    if (failed) std::fprintf(stderr, "source: %d writes failed and were repeated\n", failed);
    // Stay until the sink has gone, so that everything written reaches it.
    channel->wait_unmatched(std::chrono::minutes(2));
    return failed ? 1 : 0;
}

int run_sink(const Options &o)
{
    std::atomic<int> received{0};
    std::atomic<int> out_of_order{0};
    std::atomic<int32_t> expected{0};
    Clock::time_point first{}, last{};
    auto channel = channel_maker(o.impl)(ChannelSpec{o.domain, "", kFlowTopic, QosKind::Throughput, ""},
                                         [&](const ReportView &r) {
                                             const auto now = Clock::now();
                                             if (received.load(std::memory_order_relaxed) == 0) first = now;
                                             last = now;
                                             if (r.stopNumber != expected.load(std::memory_order_relaxed))
                                                 out_of_order.fetch_add(1, std::memory_order_relaxed);
                                             expected.store(r.stopNumber + 1, std::memory_order_relaxed);
                                             received.fetch_add(1, std::memory_order_release);
                                         });
    if (!channel->ok()) {
        std::fprintf(stderr, "sink: cannot make the reader\n");
        return 2;
    }
    const auto until = Clock::now() + std::chrono::minutes(2);
    while (received.load(std::memory_order_acquire) < o.count && Clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const int n = received.load(std::memory_order_acquire);
    const double seconds = std::chrono::duration<double>(last - first).count();
    std::printf("throughput label=%s impl=%s n=%d seconds=%.3f per_second=%.0f out_of_order=%d\n", o.label.c_str(),
                o.impl.c_str(), n, seconds, n > 1 && seconds > 0 ? (n - 1) / seconds : 0.0, out_of_order.load());
    return n >= o.count ? 0 : 1;
}

} // namespace vt::bench
