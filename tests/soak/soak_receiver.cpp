/*
 * Drains the reader into a Tally whenever data is announced, and hands out copies of that Tally.
 * One mutex covers both, so a caller can ask for figures while reports still arrive.
 */
#include "soak_receiver.h"

#include "AccidentDataReader.h"
#include "AccidentSeq.h"

Tally ReportCounter::tally()
{
    std::lock_guard<std::mutex> hold(lock_);
    return tally_;
}

void ReportCounter::on_data_available(DDSDataReader *reader)
{
    AccidentDataReader *accident_reader = AccidentDataReader::narrow(reader);
    std::lock_guard<std::mutex> hold(lock_);
    if (!accident_reader) {
        ++tally_.errors;
        return;
    }
    AccidentSeq data(0);
    DDS_SampleInfoSeq infos(0);
    DDS_ReturnCode_t rc = accident_reader->take(data, infos, DDS_LENGTH_UNLIMITED, DDS_ANY_SAMPLE_STATE,
                                                DDS_ANY_VIEW_STATE, DDS_ANY_INSTANCE_STATE);
    if (rc == DDS_RETCODE_NO_DATA) return;
    if (rc != DDS_RETCODE_OK) {
        ++tally_.errors;
        return;
    }
    for (DDS_Long i = 0; i < data.length(); ++i) {
        // Such a sample tells of a change of instance state and carries no report.
        if (!infos[i].valid_data) continue;
        const Accident &report = data[i];
        long long n = route_number(report.route);
        // The publisher fills in nothing but the route, so any other content means a damaged or
        // foreign report.
        if (n < 0 || report.vehicle[0] != '\0' || report.timestamp[0] != '\0' || report.stopNumber != 0) {
            ++tally_.malformed;
            continue;
        }
        tally_.see(n);
    }
    if (accident_reader->return_loan(data, infos) != DDS_RETCODE_OK) ++tally_.errors;
}
