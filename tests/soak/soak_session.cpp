/*
 * Runs one soak from start to verdict. The receiver is started first, then the publisher as a
 * child process, which is held back until the receiver is ready and gets the go signal. While the
 * publisher runs, the loop polls the receiver and samples its memory; the publisher measures its
 * own and reports it in one line of text at its end. That line and the receiver's tally are then
 * compared, and each mismatch adds a fault to the verdict.
 */
#include "soak_session.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "child_process.h"
#include "soak_publisher.h"
#include "soak_receiving.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::seconds;

// Growth of resident memory from the first minute to the end allowed.
const double kMemoryAllowance = 0.01;

// Resident memory in KiB at the three marks; -1 stands for a mark not measured.
struct Memory {
    long start = -1, minute = -1, end = -1;
};

struct PublisherLine {
    long long sent = -1, failed = -1;
    int last_failure = 0;
    Memory rss;
};

// Searches for the marker, so other output before it does no harm. All six figures must be read,
// and the format must stay in step with the printf at the end of run_publisher.
bool parse_publisher(const std::string &out, PublisherLine &line)
{
    std::size_t at = out.find("publisher sent=");
    return at != std::string::npos &&
           std::sscanf(out.c_str() + at, "publisher sent=%lld failed=%lld rss_start=%ld rss_minute=%ld rss_end=%ld last_failure=%d",
                       &line.sent, &line.failed, &line.rss.start, &line.rss.minute, &line.rss.end,
                       &line.last_failure) == 6;
}

// Prints one process's memory; false when it grew past the allowance.
bool report_memory(const char *who, const Memory &m, bool judged)
{
    std::printf("%-9s rss KiB: start %ld, after 1 min %ld, end %ld", who, m.start, m.minute, m.end);
    // Without both marks there is nothing to compare, and that does not count against the run.
    if (!judged || m.minute <= 0 || m.end <= 0) {
        std::printf(" (not judged: no minute mark)\n");
        return true;
    }
    // From 20000 KiB to 20150 the growth is 0.0075, which passes; to 20300 it is 0.015, which
    // fails. Shrinking gives a negative growth and passes.
    const double growth = (double)(m.end - m.minute) / (double)m.minute;
    std::printf(" (end against 1 min: %+.2f %%)\n", growth * 100.0);
    return growth <= kMemoryAllowance;
}

int cannot(const std::string &why)
{
    std::printf("soak: cannot run: %s\n", why.c_str());
    return 2;
}

} // namespace

int run_soak(const SoakPlan &plan)
{
    const StreamSettings settings = stream_settings(plan.pace);
    std::unique_ptr<SoakReceiver> receiver = plan.receiver == ReceiverKind::Wreckwatch
                                                 ? make_wreckwatch_receiver(plan.domain)
                                                 : make_typed_receiver(plan.pace, plan.domain);
    std::printf("soak: %s (%s), %d s, domain %d, received by %s\n", pace_name(plan.pace), settings.description,
                plan.seconds, plan.domain, receiver->name());
    std::fflush(stdout);
    std::string why;
    if (!receiver->started(why)) return cannot(why);

    ChildProcess publisher(plan.self, {"--publish", pace_name(plan.pace), std::to_string(plan.seconds),
                                       std::to_string(plan.domain)});
    if (!publisher.started()) return cannot("cannot start the publisher");
    const auto ready_deadline = Clock::now() + seconds(30);
    // Ends early when waiting is pointless: the receiver can never run here, or the publisher has
    // already exited. The test after the loop sorts out which of these it was.
    while (!receiver->ready() && !receiver->cannot_run_here() && publisher.running() && Clock::now() < ready_deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!receiver->ready()) {
        if (receiver->cannot_run_here()) {
            std::printf("soak: skipped: this receiver cannot run here (a private terminal needs root or user namespaces)\n");
            return kCannotRunHere;
        }
        receiver->stop(why);
        return cannot("the receiver did not match the publisher within 30 s. " + why + " " + publisher.err());
    }
    // The publisher blocks this signal before it creates its participant, so it stays pending
    // until wait_for_go takes it. Unblocked, SIGUSR1 would end the process.
    kill(publisher.pid(), kGoSignal);

    Memory rss;
    rss.start = receiver->rss_kib();
    const auto start = Clock::now();
    // The publisher outlasts plan.seconds, as it also waits for its match and for acknowledgments.
    const auto give_up = start + seconds(plan.seconds + 60);
    int next_note = 60;
    while (publisher.running() && Clock::now() < give_up) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        receiver->poll();
        publisher.drain();
        const auto elapsed = std::chrono::duration_cast<seconds>(Clock::now() - start).count();
        if (elapsed >= next_note) {
            const long now_kib = receiver->rss_kib();
            // Set at the first note, 60 s in; later notes only print, unless the earlier reading
            // failed and left -1.
            if (rss.minute < 0) rss.minute = now_kib;
            std::fprintf(stderr, "soak: %4lld s: %lld received, receiver rss %ld KiB\n", (long long)elapsed,
                         receiver->tally().received, now_kib);
            next_note += 60;
        }
    }
    const int publisher_status = publisher.wait_for_exit(seconds(10));
    PublisherLine line;
    if (!parse_publisher(publisher.out(), line)) {
        receiver->stop(why);
        return cannot("the publisher gave no figures (status " + std::to_string(publisher_status) + "): " +
                      publisher.err());
    }
    // The last reports may still be on their way.
    const auto drain_deadline = Clock::now() + seconds(5);
    // Malformed reports count as arrived, or one of them would hold the loop to its deadline.
    while (receiver->tally().received + receiver->tally().malformed < line.sent && Clock::now() < drain_deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        receiver->poll();
    }
    // Memory, refused and lost are read before stop(), which takes the typed reader away. The
    // tally is read after it, because stopping wreckwatch feeds in its last printed reports.
    rss.end = receiver->rss_kib();
    const long long refused = receiver->refused();
    const long long lost = receiver->lost();
    const bool stopped = receiver->stop(why);
    const Tally tally = receiver->tally();

    std::printf("sent      %lld (writes that failed and were tried again: %lld, the last with code %d)\n",
                line.sent, line.failed, line.last_failure);
    std::printf("received  %lld (missing %lld, out of order %lld, malformed %lld, take errors %lld)\n",
                tally.received, tally.missing, tally.out_of_order, tally.malformed, tally.errors);
    std::printf("refused   %lld, lost %lld\n", refused, lost);
    const bool judged = plan.seconds > 60;
    // A plain & evaluates both sides, so the receiver's line is printed even when the publisher's
    // memory grew.
    const bool flat = report_memory("publisher", line.rss, judged) & report_memory("receiver", rss, judged);

    std::string faults;
    // The counts are compared as well because no later number reveals a gap at the tail: with 0 to
    // 999 sent and the last three lost, 997 received against 1000 sent shows it.
    if (tally.received != line.sent || tally.missing != 0) faults += " reports lost;";
    if (tally.out_of_order || tally.malformed || tally.errors || refused || lost) faults += " bad reports;";
    if (!flat) faults += " memory grew;";
    if (!stopped) faults += " " + why + ";";
    // A publisher that printed its figures can still fail, with status 3 when its participant did
    // not shut down.
    if (publisher_status != 0) faults += " the publisher failed: " + publisher.err() + ";";
    std::printf("verdict:  %s%s\n", faults.empty() ? "PASS" : "FAIL:", faults.c_str());
    return faults.empty() ? 0 : 1;
}
