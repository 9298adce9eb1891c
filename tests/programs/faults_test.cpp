// wreckwatch and the wreckfeed host as processes under faults: started in
// either order, a publisher killed and started again, wreckwatch stopped by
// SIGTERM, two publishers at once, and the two on different domains.
//
// With the default (volatile) QoS the reports a host writes before discovery
// has matched it with wreckwatch's reader are not delivered, and on a busy
// machine that can take a second or more: a run of reports may start late,
// but once it has started nothing in it is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <map>

#include "printed_reports.h"
#include "program_runner.h"

using namespace std::chrono_literals;
using vt::programs::exit_code;

namespace {

// Runs of consecutive report numbers, split wherever the next is not the
// one after.
std::vector<std::vector<long long>> runs_of(const std::vector<long long> &numbers)
{
    std::vector<std::vector<long long>> runs;
    for (long long n : numbers) {
        if (runs.empty() || n != runs.back().back() + 1) runs.emplace_back();
        runs.back().push_back(n);
    }
    return runs;
}

std::string shown(const std::vector<long long> &numbers)
{
    std::string text;
    for (long long n : numbers) text += std::to_string(n) + " ";
    return text;
}

class Faults : public ::testing::Test {
protected:
    // wreckwatch on its own terminal, running until it is stopped.
    void start_watch(int domain)
    {
        watch_ = vt::programs::start_wreckwatch({std::to_string(domain), "0"});
    }

    // Waits until what wreckwatch printed holds `runs` runs of reports, the
    // last of them at least `length` long: a host's reports come once
    // discovery has matched it, which takes longer on a busy machine.
    // Waits until the reports printed from the `from`-th on hold `runs`
    // runs of numbers, the last of at least `length`.
    bool wait_for_runs(std::size_t runs, std::size_t length, std::size_t from = 0)
    {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < deadline && watch_->running()) {
            drain_watch();
            auto now = runs_of(numbers_from(from));
            if (now.size() >= runs && now.back().size() >= length) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    void drain_watch()
    {
        watch_->drain();
        printed_.feed(watch_->take_out());
    }

    std::vector<long long> numbers_from(std::size_t from) const
    {
        const std::vector<long long> &all = printed_.numbers();
        return {all.begin() + (long)std::min(from, all.size()), all.end()};
    }

    // Stops wreckwatch with SIGTERM (pts_namespace hands it on) and reads
    // everything it printed; expects it to end by that signal.
    const PrintedReports &stop_watch()
    {
        EXPECT_TRUE(watch_->running()) << "wreckwatch ended on its own: " << watch_->err();
        kill(watch_->pid(), SIGTERM);
        int status = watch_->wait_for_exit(10s);
        EXPECT_EQ(exit_code(status), 128 + SIGTERM) << watch_->err();
        EXPECT_EQ(watch_->err(), "");
        const std::string rest = watch_->out();
        printed_.feed(rest);
        EXPECT_EQ(printed_.tally().malformed, 0) << rest;
        EXPECT_EQ(printed_.pending(), 0u) << "a report cut off at the end: [" << rest << "]";
        return printed_;
    }

    // A host writing `count` reports (0: until it is killed).
    static std::unique_ptr<ChildProcess> host(int domain, int count)
    {
        return vt::programs::start_host({std::to_string(domain), std::to_string(count)});
    }

    static void expect_finished(ChildProcess &host)
    {
        EXPECT_EQ(exit_code(host.wait_for_exit(20s)), 0) << host.err();
    }

    std::unique_ptr<ChildProcess> watch_;
    PrintedReports printed_;
};

#define VT_START_WATCH(domain)                                                                         \
    do {                                                                                               \
        start_watch(domain);                                                                           \
        VT_SKIP_IF_NOT_ISOLATED(watch_);                                                               \
        std::this_thread::sleep_for(1200ms); /* its reader is up */                                    \
    } while (0)

// One run of consecutive reports up to `last`.
void expect_one_run_to(const std::vector<long long> &numbers, long long last)
{
    auto runs = runs_of(numbers);
    ASSERT_EQ(runs.size(), 1u) << shown(numbers);
    EXPECT_EQ(runs[0].back(), last) << shown(numbers);
}

// Reports a host with a count writes: 4 s of them, so that a slow discovery
// still leaves a run to check.
constexpr int kCount = 16;

} // namespace

TEST_F(Faults, WreckwatchBeforeThePublisherPrintsEveryReport)
{
    VT_START_WATCH(170);
    auto feed = host(170, kCount);
    expect_finished(*feed);
    EXPECT_TRUE(wait_for_runs(1, 1));
    expect_one_run_to(stop_watch().numbers(), kCount - 1);
}

TEST_F(Faults, WreckwatchAfterThePublisherPrintsTheReportsFromThen)
{
    auto feed = host(171, 0);
    // Reports 0 to 5 go out before wreckwatch exists.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (feed->out().find("count 5\n") == std::string::npos && feed->running() &&
           std::chrono::steady_clock::now() < deadline) {
        feed->drain();
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_NE(feed->out().find("count 5\n"), std::string::npos) << feed->err();
    VT_START_WATCH(171);
    EXPECT_TRUE(wait_for_runs(1, 3));
    const PrintedReports &printed = stop_watch();
    auto runs = runs_of(printed.numbers());
    ASSERT_EQ(runs.size(), 1u) << shown(printed.numbers());
    EXPECT_GE(runs[0].front(), 5) << shown(printed.numbers());
    EXPECT_TRUE(feed->running());
}

TEST_F(Faults, PublisherKilledAndStartedAgainIsPrintedAgain)
{
    VT_START_WATCH(172);
    // Each host's reports arrive as a run of their own: wreckwatch went on
    // after the first host vanished without a word. The second host counts
    // from 0 again, but its first reports may be lost before it is matched,
    // so its run is told apart by where it starts in the output, not by its
    // numbers.
    std::size_t first_of_round[3] = {0, 0, 0};
    for (std::size_t round = 1; round <= 2; ++round) {
        auto feed = host(172, 0);
        EXPECT_TRUE(wait_for_runs(1, 3, first_of_round[round]))
            << "round " << round << ": " << shown(printed_.numbers());
        ASSERT_TRUE(feed->running()) << feed->err();
        feed->kill_and_wait(SIGKILL);
        drain_watch();
        if (round == 1) first_of_round[2] = printed_.numbers().size();
    }
    const PrintedReports &printed = stop_watch();
    const std::vector<long long> all = printed.numbers();
    const std::vector<long long> first(all.begin(), all.begin() + (long)first_of_round[2]);
    EXPECT_EQ(runs_of(first).size(), 1u) << shown(all);
    EXPECT_EQ(runs_of(numbers_from(first_of_round[2])).size(), 1u) << shown(all);
}

TEST_F(Faults, SigtermLeavesEveryFlushedReportWholeOnTheTerminal)
{
    VT_START_WATCH(173);
    auto feed = host(173, 0);
    EXPECT_TRUE(wait_for_runs(1, 3));
    std::this_thread::sleep_for(600ms);
    // Stopped while reports keep coming: what it printed ends with a whole
    // report (stop_watch checks), and none is missing before it.
    const PrintedReports &printed = stop_watch();
    auto runs = runs_of(printed.numbers());
    ASSERT_EQ(runs.size(), 1u) << shown(printed.numbers());
}

TEST_F(Faults, TwoPublishersAtOnceBothArrive)
{
    VT_START_WATCH(174);
    auto first = host(174, kCount);
    auto second = host(174, kCount);
    expect_finished(*first);
    expect_finished(*second);
    std::this_thread::sleep_for(300ms);
    const PrintedReports &printed = stop_watch();
    // Both write "this is a route 0" to kCount - 1. Each host's first
    // reports may be lost before it is matched; from the report on which
    // both are matched, every number arrives twice, up to the last.
    std::map<long long, int> seen;
    for (long long n : printed.numbers()) ++seen[n];
    for (const auto &[n, times] : seen) {
        EXPECT_GE(n, 0);
        EXPECT_LT(n, kCount);
        EXPECT_LE(times, 2) << "report " << n << ": " << shown(printed.numbers());
    }
    long long both = kCount - 1;
    while (both > 0 && seen[both - 1] == 2) --both;
    EXPECT_EQ(seen[kCount - 1], 2) << shown(printed.numbers());
    for (long long n = 0; n < both; ++n)
        EXPECT_LE(seen[n], 1) << "report " << n << " twice before a gap: " << shown(printed.numbers());
}

TEST_F(Faults, OtherDomainSeesNothingAndFailsNothing)
{
    // One period of wreckwatch (4 s) on 175 while a host writes on 176.
    auto watch = vt::programs::start_wreckwatch({"175", "1"});
    VT_SKIP_IF_NOT_ISOLATED(watch);
    auto feed = host(176, kCount);
    expect_finished(*feed);
    EXPECT_EQ(exit_code(watch->wait_for_exit(20s)), 0);
    EXPECT_EQ(watch->out(), "");
    EXPECT_EQ(watch->err(), "");
}
