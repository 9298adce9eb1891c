// wreckwatch whose count runs out while its listener is stalled on the
// terminal, between take and return_loan: the shutdown waits for the
// listener, which prints its reports and gives the loan back, and the
// program exits 0 with every report it took printed whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "program_runner.h"
#include "report_writer.h"
#include "terminal_text.h"

using namespace std::chrono_literals;
using vt::programs::exit_code;

namespace {

// 255 control bytes: each goes out as a 4-byte escape, so that a few
// reports fill the terminal's buffer.
std::string control_text()
{
    std::string text;
    for (int i = 0; i < 255; ++i) text += (char)(1 + i % 31);
    return text;
}

std::string terminal_safe(const std::string &text)
{
    char *buffer = nullptr;
    std::size_t size = 0;
    std::FILE *out = open_memstream(&buffer, &size);
    write_terminal_safe(out, text.c_str());
    std::fclose(out);
    std::string safe(buffer, size);
    std::free(buffer);
    return safe;
}

// The printed report with stop number n.
std::string printed(long n)
{
    const std::string safe = terminal_safe(control_text());
    return "Accident    " + safe + "      " + safe + "      " + std::to_string(n) + std::string(22, ' ') + safe;
}

} // namespace

TEST(StalledTerminal, CountRunsOutDuringAStalledListenerCall)
{
    // Count 1: the shutdown comes after 4 s, while the terminal, unread from
    // the 1st to the 8th second, holds the listener in its write.
    const auto started = std::chrono::steady_clock::now();
    auto watch = std::make_unique<ChildProcess>(
        VT_PTS_NAMESPACE, std::vector<std::string>{"--stall", "1000,8000", VT_WRECKWATCH, "8", "1"});
    VT_SKIP_IF_NOT_ISOLATED(watch);

    vt::programs::ReportWriter feed(8);
    ASSERT_NE(feed.writer, nullptr);
    Accident *report = AccidentTypeSupport::create_data(DDS_TYPE_ALLOCATION_PARAMS_DEFAULT);
    const std::string text = control_text();
    std::strcpy(report->route, text.c_str());
    std::strcpy(report->vehicle, text.c_str());
    std::strcpy(report->timestamp, text.c_str());
    std::string out;
    for (long n = 0; watch->running() && std::chrono::steady_clock::now() - started < 20s; ++n) {
        report->stopNumber = (DDS_Long)n;
        feed.writer->write(*report, DDS_HANDLE_NIL);
        watch->drain();
        out += watch->take_out();
        std::this_thread::sleep_for(10ms);
    }
    AccidentTypeSupport::delete_data(report, DDS_TYPE_DEALLOCATION_PARAMS_DEFAULT);
    const int status = watch->wait_for_exit(20s);
    out += watch->take_out();
    const auto ran = std::chrono::steady_clock::now() - started;

    EXPECT_EQ(exit_code(status), 0) << watch->err();
    EXPECT_EQ(watch->err(), "");
    EXPECT_GE(ran, 7s) << "the terminal never held the listener past the end of the count";
    // Every report printed is whole, in the order written.
    const std::string head = "Accident    ";
    const std::size_t number_at = printed(0).rfind("0" + std::string(22, ' '));
    long last = -1, reports = 0;
    for (std::size_t at = out.find(head); at != std::string::npos; ++reports) {
        const std::size_t next = out.find(head, at + 1);
        const std::string piece = out.substr(at, next == std::string::npos ? std::string::npos : next - at);
        const long n = std::strtol(piece.c_str() + number_at, nullptr, 10);
        EXPECT_GT(n, last);
        EXPECT_EQ(piece, printed(n)) << "report " << reports << " is not whole";
        last = n;
        at = next;
    }
    EXPECT_EQ(out.rfind(head, 0), 0u) << "the output does not begin with a report";
    EXPECT_GE(reports, 2);
}
