// Ping-pong between two processes: the ping side writes a report, the pong
// side's listener takes it and writes it back, the ping side's listener
// takes the echo. One round trip is from the ping's write to the moment its
// listener has handed the echo to the waiting thread.
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "modes.h"
#include "stats.h"

namespace vt::bench {

namespace {

// Times round trips between two processes whose topics mirror each other: each side reads what the
// other writes. The ping thread sends a number, sleeps until its listener has stored the same
// number, and keeps the time once the warm-up is over. Pong echoes from its listener while its
// main thread waits for the stop number.
const char *const kPingTopic = "vt_bench/ping";
const char *const kPongTopic = "vt_bench/pong";
// Sample numbers start at 0, so -1 can mean stop and can also serve as "nothing received yet" in
// run_ping.
constexpr int32_t kStop = -1;

using Clock = std::chrono::steady_clock;

} // namespace

int run_pong(const Options &o)
{
    // The listener can fire before channel is assigned, so it uses this pointer and skips the echo
    // while it is null; ping then times out and sends the number again.
    std::atomic<Channel *> self{nullptr};
    std::atomic<bool> stop{false};
    auto channel = channel_maker(o.impl)(ChannelSpec{o.domain, kPongTopic, kPingTopic, QosKind::Latency, ""},
                                         [&](const ReportView &r) {
                                             if (r.stopNumber == kStop) stop = true;
                                             if (Channel *c = self.load()) c->write(r.stopNumber);
                                         });
    if (!channel->ok()) {
        std::fprintf(stderr, "pong: cannot make the endpoints\n");
        return 2;
    }
    self = channel.get();
    const auto until = Clock::now() + std::chrono::minutes(10);
    while (!stop && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Cleared first so that new callbacks stop writing; the pause then gives one that already
    // loaded the pointer time to finish before the channel is destroyed.
    self = nullptr;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return stop ? 0 : 1;
}

int run_ping(const Options &o)
{
    std::mutex mutex;
    std::condition_variable arrived;
    int32_t last = kStop;
    auto channel = channel_maker(o.impl)(ChannelSpec{o.domain, kPingTopic, kPongTopic, QosKind::Latency, ""},
                                         [&](const ReportView &r) {
                                             {
                                                 std::lock_guard<std::mutex> hold(mutex);
                                                 last = r.stopNumber;
                                             }
                                             arrived.notify_one();
                                         });
    if (!channel->ok() || !channel->wait_matched(std::chrono::seconds(30))) {
        std::fprintf(stderr, "ping: no pong matched\n");
        return 2;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    std::vector<double> micros;
    micros.reserve((std::size_t)o.count);
    int timeouts = 0;
    for (int32_t i = 0; i < o.warmup + o.count;) {
        const auto t0 = Clock::now();
        channel->write(i);
        std::unique_lock<std::mutex> hold(mutex);
        // The predicate is tested before sleeping, so an echo that arrived between the write and
        // the lock is not missed.
        if (!arrived.wait_for(hold, std::chrono::seconds(1), [&] { return last == i; })) {
            // Counted over the whole run, not per number: the eleventh timeout ends it.
            if (++timeouts > 10) {
                std::fprintf(stderr, "ping: too many lost round trips\n");
                return 1;
            }
            continue; // the same number again
        }
        const auto t1 = Clock::now();
        hold.unlock();
        // With warmup 100 and count 1000, numbers 100 to 1099 are kept, which gives 1000 values.
        if (i >= o.warmup) micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        ++i;
    }
    // Nothing confirms the stop, so it is repeated; without it pong would run on to its ten-minute
    // limit.
    for (int k = 0; k < 3; ++k) {
        channel->write(kStop);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    double sum = 0;
    for (double m : micros) sum += m;
    std::printf("latency label=%s impl=%s n=%zu median_us=%.2f p99_us=%.2f mean_us=%.2f min_us=%.2f timeouts=%d\n",
                o.label.c_str(), o.impl.c_str(), micros.size(), quantile(micros, 0.5), quantile(micros, 0.99),
                sum / (double)micros.size(), quantile(micros, 0.0), timeouts);
    return 0;
}

} // namespace vt::bench
