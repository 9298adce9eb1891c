// wreckwatch's listener: takes every waiting sample on loan and prints each
// report with valid data.
#include "AccidentListener.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "AccidentDataReader.h"
#include "AccidentSeq.h"
#include "terminal_text.h"

namespace {

// "Accident    %s      %s      %d                      %s" with route,
// vehicle, stopNumber and timestamp; the strings come from the network and
// go out terminal-safe.
void print_report(const Accident &a)
{
    std::fputs("Accident    ", stdout);
    write_terminal_safe(stdout, a.route);
    std::fputs("      ", stdout);
    write_terminal_safe(stdout, a.vehicle);
    std::printf("      %d                      ", (int)a.stopNumber);
    write_terminal_safe(stdout, a.timestamp);
}

// Says once per process, on standard error, that reports could not be
// written, with the reason: standard output on a full device or a terminal
// that went away loses every report, and without a word the program would
// look as if none had arrived.
void say_reports_lost(int error)
{
    static std::atomic<bool> said{false};
    if (said.exchange(true)) return;
    std::fprintf(stderr, "cannot write to standard output (%s): reports are lost\n",
                 std::strerror(error != 0 ? error : EIO));
}

} // namespace

void AccidentListener::on_data_available(DDSDataReader *reader)
{
    AccidentSeq data_seq(0);
    DDS_SampleInfoSeq info_seq(0);

    AccidentDataReader *accident_reader = AccidentDataReader::narrow(reader);
    if (!accident_reader) {
        std::fprintf(stderr, "DataReader narrow error\n");
        return;
    }
    DDS_ReturnCode_t retcode = accident_reader->take(data_seq, info_seq, DDS_LENGTH_UNLIMITED, DDS_ANY_SAMPLE_STATE,
                                                     DDS_ANY_VIEW_STATE, DDS_ANY_INSTANCE_STATE);
    if (retcode == DDS_RETCODE_NO_DATA) return;
    if (retcode != DDS_RETCODE_OK) {
        std::fprintf(stderr, "take error %d\n", retcode);
        return;
    }
    // A write that fails sets the stream's error flag and errno, and the
    // standard library drops what it could not write: the flag, not a later
    // flush, tells that reports were lost.
    errno = 0;
    for (DDS_Long i = 0; i < data_seq.length(); ++i) {
        if (info_seq[i].valid_data) print_report(data_seq[i]);
    }
    int write_error = std::ferror(stdout) ? errno : 0;
    retcode = accident_reader->return_loan(data_seq, info_seq);
    if (retcode != DDS_RETCODE_OK) std::fprintf(stderr, "return loan error %d\n", retcode);
    // The texts have no line end: flush so that a report is never left in
    // the buffer when the program is stopped by a signal.
    if (std::fflush(stdout) != 0 && write_error == 0) write_error = errno;
    if (std::ferror(stdout)) {
        say_reports_lost(write_error);
        std::clearerr(stdout);
    }
}
