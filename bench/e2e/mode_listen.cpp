// A plain subscriber of the accident topic: the reader of the programs'
// default QoS, a listener that takes on loan and prints every report in
// wreckwatch's format on standard output. Runs for `count` seconds.
#include <atomic>
#include <cstdio>
#include <thread>

#include "modes.h"

namespace vt::bench {

int run_listen(const Options &o)
{
    std::atomic<int> received{0};
    auto channel = channel_maker(o.impl)(
        ChannelSpec{o.domain, "", "R5190_vtrane: PT/ACC", QosKind::Reports, "Accident"}, [&](const ReportView &r) {
            std::fputs("Accident    ", stdout);
            std::fputs(r.route, stdout);
            std::fputs("      ", stdout);
            std::fputs(r.vehicle, stdout);
            std::printf("      %d                      ", (int)r.stopNumber);
            std::fputs(r.timestamp, stdout);
            std::fflush(stdout);
            received.fetch_add(1, std::memory_order_relaxed);
        });
    if (!channel->ok()) {
        std::fprintf(stderr, "listen: cannot make the reader\n");
        return 2;
    }
    std::this_thread::sleep_for(std::chrono::seconds(o.count));
    std::fprintf(stderr, "listen label=%s impl=%s received=%d\n", o.label.c_str(), o.impl.c_str(), received.load());
    return 0;
}

} // namespace vt::bench
