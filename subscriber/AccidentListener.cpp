// wreckwatch's listener: takes every waiting sample on loan and prints each
// report with valid data.
#include "AccidentListener.h"

#include <cstdio>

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
    for (DDS_Long i = 0; i < data_seq.length(); ++i) {
        if (info_seq[i].valid_data) print_report(data_seq[i]);
    }
    retcode = accident_reader->return_loan(data_seq, info_seq);
    if (retcode != DDS_RETCODE_OK) std::fprintf(stderr, "return loan error %d\n", retcode);
    // The texts have no line end: flush so that a report is never left in
    // the buffer when the program is stopped by a signal.
    std::fflush(stdout);
}
