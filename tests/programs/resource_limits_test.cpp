// Both programs under limits of address space (ulimit -v) and of
// descriptors (ulimit -n): each either runs, or exits 255 with the failed
// step named on standard error; it never ends by a signal, and it never
// exits 0 without having sent or received. Domains 191-199
// (tests/DOMAINS.md).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "program_runner.h"

using namespace std::chrono_literals;
using vt::programs::exit_code;
using vt::programs::report_text;

namespace {

// A program started under a limit, and how it ended.
struct LimitedRun {
    std::string name;   // what it is, for the failure messages
    std::unique_ptr<ChildProcess> proc;
    int status = -1;
};

// A shell command that runs `program domain count` under `ulimit -<flag>
// <limit>`, with no descriptor open but the standard three (the test's
// runner may leave some open across exec).
std::string limited(const char *flag, int limit, const char *program, int domain, int count)
{
    return std::string("exec 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&-; ulimit -") + flag + " " + std::to_string(limit) +
           " && exec " + program + " " + std::to_string(domain) + " " + std::to_string(count);
}

std::unique_ptr<ChildProcess> limited_host(const char *flag, int limit, int domain, int count)
{
    return std::make_unique<ChildProcess>("/bin/sh", std::vector<std::string>{
                                                         "-c", limited(flag, limit, VT_WRECKFEED_HOST, domain, count)});
}

// wreckwatch on the private terminal of pts_namespace, which stays free.
std::unique_ptr<ChildProcess> limited_watch(const char *flag, int limit, int domain, int count)
{
    return std::make_unique<ChildProcess>(
        VT_PTS_NAMESPACE, std::vector<std::string>{"sh", "-c", limited(flag, limit, VT_WRECKWATCH, domain, count)});
}

// The texts of the steps that can fail, as the programs print them, and the
// last word of a program that an exception ended.
bool names_a_failed_step(const std::string &err)
{
    static const char *const kSteps[] = {
        "create_participant error\n", "create_publisher error\n",     "create_subscriber error\n",
        "register_type error ",       "create_topic error\n",         "create_datawriter error\n",
        "create_datareader error\n",  "DataWriter narrow error\n",    "delete_contained_entities error ",
        "delete_participant error ",  ": ended by an exception that no code handled: ",
    };
    return std::any_of(std::begin(kSteps), std::end(kSteps),
                       [&](const char *step) { return err.find(step) != std::string::npos; });
}

// Exit 0, or exit 255 with the step named.
void expect_runs_or_names_the_step(const LimitedRun &run)
{
    const int code = exit_code(run.status);
    EXPECT_TRUE(code == 0 || code == 255) << run.name << ": wait status " << run.status << "\n" << run.proc->err();
    if (code == 255) {
        EXPECT_TRUE(names_a_failed_step(run.proc->err())) << run.name << ":\n" << run.proc->err();
    }
}

// True when wreckwatch printed at least one of the reports 0 to count-1.
bool printed_a_report(const std::string &printed, int count)
{
    for (int n = 0; n < count; ++n)
        if (printed.find(report_text(n)) != std::string::npos) return true;
    return false;
}

// Skips when pts_namespace cannot make the private terminal here.
#define VT_SKIP_UNLESS_TERMINAL()                                                          \
    do {                                                                                   \
        auto probe = std::make_unique<ChildProcess>(VT_PTS_NAMESPACE, std::vector<std::string>{"true"}); \
        VT_SKIP_IF_NOT_ISOLATED(probe);                                                    \
    } while (0)

// A sanitizer's runtime reserves far more address space than these limits,
// and needs descriptors of its own (a pipe for each check of a memory range)
// that the lowest of them do not leave: the programs cannot be measured
// against them there.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

} // namespace

// From 24 to 80 MiB in steps of 512 KiB: below about 56 MiB the participant
// does not fit; around it Fast DDS used to crash inside its set-up (a write
// through a failed allocation, an assertion, an abort on bad_alloc). The
// host writes two reports; wreckwatch with a negative count ends as soon as
// it is set up. Up to 24 programs run at once.
TEST(ResourceLimits, UnderEachAddressSpaceLimitEachProgramRunsOrNamesTheFailedStep)
{
    if (kSanitized) GTEST_SKIP() << "a sanitizer reserves far more address space than the limits";
    VT_SKIP_UNLESS_TERMINAL();
    constexpr int kFrom = 24 * 1024, kTo = 80 * 1024, kStep = 512;   // KiB
    constexpr std::size_t kAtOnce = 24;
    std::vector<LimitedRun> running, done;
    auto finish_one = [&] {
        for (;;) {
            for (auto it = running.begin(); it != running.end(); ++it) {
                if (it->proc->running()) continue;
                it->status = it->proc->wait_for_exit(5s);
                done.push_back(std::move(*it));
                running.erase(it);
                return;
            }
            std::this_thread::sleep_for(5ms);
        }
    };
    for (int kib = kFrom; kib <= kTo; kib += kStep) {
        running.push_back({"wreckfeed_host under ulimit -v " + std::to_string(kib), limited_host("v", kib, 199, 2)});
        running.push_back({"wreckwatch under ulimit -v " + std::to_string(kib), limited_watch("v", kib, 198, -1)});
        while (running.size() >= kAtOnce) finish_one();
    }
    while (!running.empty()) finish_one();

    int ran = 0;
    for (const LimitedRun &run : done) {
        expect_runs_or_names_the_step(run);
        if (exit_code(run.status) == 0) ++ran;
    }
    // At the top of the range both programs have room.
    EXPECT_GT(ran, 0);
}

// Descriptor limits 4 to 8 leave Fast DDS without its sockets, which it
// used to take quietly: the programs exited 0, having sent and received
// nothing. 16 leaves room. A host under each limit, in a domain of its own
// with a free wreckwatch, and wreckwatch under each limit, all in one domain
// with a free host: each limited program either delivers or receives, or
// exits 255 with the step named.
TEST(ResourceLimits, UnderEachDescriptorLimitEachProgramDeliversOrNamesTheFailedStep)
{
    if (kSanitized) GTEST_SKIP() << "a sanitizer needs descriptors of its own that the limits do not leave";
    VT_SKIP_UNLESS_TERMINAL();
    const int kLimits[] = {4, 5, 6, 7, 8, 16};
    constexpr int kWatchDomain = 191, kFirstHostDomain = 192;
    constexpr int kReports = 10;   // 2.5 s; the first ones may come before discovery

    struct Pair {
        int limit;
        LimitedRun limited;
        std::unique_ptr<ChildProcess> partner;
    };
    std::vector<Pair> hosts, watches;
    for (int i = 0; i < (int)std::size(kLimits); ++i) {
        const int n = kLimits[i];
        const int domain = kFirstHostDomain + i;
        hosts.push_back({n, {"wreckfeed_host under ulimit -n " + std::to_string(n), nullptr},
                         vt::programs::start_wreckwatch({std::to_string(domain), "1"})});
        watches.push_back({n, {"wreckwatch under ulimit -n " + std::to_string(n),
                               limited_watch("n", n, kWatchDomain, 1)},
                           nullptr});
    }
    std::this_thread::sleep_for(1s);   // the readers are up
    for (int i = 0; i < (int)hosts.size(); ++i)
        hosts[i].limited.proc = limited_host("n", hosts[i].limit, kFirstHostDomain + i, kReports);
    auto free_host = vt::programs::start_host({std::to_string(kWatchDomain), std::to_string(kReports)});

    for (Pair &pair : hosts) {
        pair.limited.status = pair.limited.proc->wait_for_exit(30s);
        EXPECT_EQ(exit_code(pair.partner->wait_for_exit(30s)), 0) << pair.partner->err();
        expect_runs_or_names_the_step(pair.limited);
        if (exit_code(pair.limited.status) == 0) {
            EXPECT_TRUE(printed_a_report(pair.partner->out(), kReports)) << pair.limited.name << " delivered nothing";
        }
    }
    EXPECT_EQ(exit_code(free_host->wait_for_exit(30s)), 0) << free_host->err();
    for (Pair &pair : watches) {
        pair.limited.status = pair.limited.proc->wait_for_exit(30s);
        expect_runs_or_names_the_step(pair.limited);
        if (exit_code(pair.limited.status) == 0) {
            EXPECT_TRUE(printed_a_report(pair.limited.proc->out(), kReports))
                << pair.limited.name << " received nothing";
        }
    }
    // With room for the sockets both run.
    EXPECT_EQ(exit_code(hosts.back().limited.status), 0) << hosts.back().limited.proc->err();
    EXPECT_EQ(exit_code(watches.back().limited.status), 0) << watches.back().limited.proc->err();
}
