// A report whose strings carry terminal control sequences reaches
// wreckwatch's terminal with every control byte escaped.
#include <gtest/gtest.h>

#include <cstring>

#include "program_runner.h"
#include "report_writer.h"

using namespace std::chrono_literals;
using vt::programs::exit_code;

TEST(HostileReport, ControlSequencesArePrintedEscaped)
{
    auto watch = vt::programs::start_wreckwatch({"216", "2"});
    VT_SKIP_IF_NOT_ISOLATED(watch);

    vt::programs::ReportWriter feed(216);
    // The writer is null when a set-up step failed, and the write below would go through it.
    ASSERT_NE(feed.writer, nullptr);

    Accident *report = AccidentTypeSupport::create_data(DDS_TYPE_ALLOCATION_PARAMS_DEFAULT);
    std::strcpy(report->route, "\x1b[2J\x1b]0;owned\x07");
    // The literal is split because a hex escape takes every hex digit that follows: unsplit,
    // \x9b31 would be read as one escape. The bytes c2 9b are UTF-8 for U+009B, the one-character
    // form of ESC [.
    std::strcpy(report->vehicle, "bus\r\n\xc2\x9b" "31m");
    std::strcpy(report->timestamp, "caf\xc3\xa9");
    report->stopNumber = 4;
    std::this_thread::sleep_for(1s);  // matched with wreckwatch's reader
    ASSERT_EQ(feed.writer->write(*report, DDS_HANDLE_NIL), DDS_RETCODE_OK);
    AccidentTypeSupport::delete_data(report, DDS_TYPE_DEALLOCATION_PARAMS_DEFAULT);

    int status = watch->wait_for_exit(20s);
    EXPECT_EQ(exit_code(status), 0);

    // Doubled backslashes stand for visible text: byte 1b is expected as the four characters \x1b.
    // The é passes unchanged, though its bytes are above 7f too.
    const std::string expected = std::string("Accident    \\x1b[2J\\x1b]0;owned\\x07      bus\\x0d\\x0a\\xc2\\x9b31m") +
                                 "      4" + std::string(22, ' ') + "caf\xc3\xa9";
    EXPECT_EQ(watch->out(), expected);
}
