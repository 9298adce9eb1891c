// Reports from the wreckfeed host reach wreckwatch and its terminal.
#include <gtest/gtest.h>

#include "program_runner.h"

using namespace std::chrono_literals;
using vt::programs::exit_code;
using vt::programs::report_text;

namespace {

std::string host_lines(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) text += "Writing Accident, count " + std::to_string(i) + "\n";
    return text;
}

// Reports the host writes: enough that, on a loaded machine, discovery
// matches the two programs while the host is still writing.
constexpr int kReports = 16;

// Runs wreckwatch for two periods and a host writing kReports reports in the
// same domain; returns what wreckwatch printed (on its terminal, or on its
// standard output when it has none).
struct Flow {
    std::string printed, watch_err;
    int watch_status = -1;
    bool isolated = true;
};

Flow run_flow(const std::string &domain, vt::programs::Terminal terminal)
{
    Flow flow;
    auto watch = vt::programs::start_wreckwatch({domain, "2"}, terminal);
    std::this_thread::sleep_for(1500ms);  // wreckwatch's reader is up
    if (!watch->running()) {
        flow.watch_status = watch->wait_for_exit(1s);
        flow.isolated = exit_code(flow.watch_status) != vt::programs::kCannotIsolate;
        flow.watch_err = watch->err();
        return flow;
    }
    auto host = vt::programs::start_host({domain, std::to_string(kReports)});
    int host_status = host->wait_for_exit(20s);
    EXPECT_EQ(exit_code(host_status), 0);
    EXPECT_EQ(host->out(), host_lines(kReports));
    EXPECT_EQ(host->err(), "");
    flow.watch_status = watch->wait_for_exit(20s);
    flow.printed = watch->out();
    flow.watch_err = watch->err();
    return flow;
}

// The host writes its first reports right after creating its writer, often
// before discovery has matched it with wreckwatch's reader; with the default
// (volatile) QoS those are not delivered, as in any DDS system. From the
// first report that arrives on, every later one arrives, in order, with
// nothing between them, up to the last.
void expect_reports(const std::string &printed)
{
    std::string tail;
    for (int first = kReports - 1; first >= 0; --first) {
        tail = report_text(first) + tail;
        if (printed == tail) return;
    }
    ADD_FAILURE() << "not the host's last reports in order: [" << printed << "]";
}

} // namespace

TEST(ReportFlow, ReportsOfTheHostAppearOnWreckwatchsTerminal)
{
    Flow flow = run_flow("214", vt::programs::Terminal::Own);
    if (!flow.isolated) GTEST_SKIP() << flow.watch_err;
    EXPECT_EQ(exit_code(flow.watch_status), 0);
    EXPECT_EQ(flow.watch_err, "");
    expect_reports(flow.printed);
}

TEST(ReportFlow, WithoutTheTerminalReportsGoToStandardOutput)
{
    Flow flow = run_flow("215", vt::programs::Terminal::Missing);
    if (!flow.isolated) GTEST_SKIP() << flow.watch_err;
    EXPECT_EQ(exit_code(flow.watch_status), 0);
    EXPECT_NE(flow.watch_err.find("cannot open /dev/pts/1"), std::string::npos) << flow.watch_err;
    expect_reports(flow.printed);
}
