#include "soak_receiver.h"

#include "AccidentDataReader.h"
#include "AccidentSeq.h"
#include "soak_stream.h"

void ReportCounter::on_data_available(DDSDataReader *reader)
{
    AccidentDataReader *accident_reader = AccidentDataReader::narrow(reader);
    if (!accident_reader) {
        ++take_errors;
        return;
    }
    AccidentSeq data(0);
    DDS_SampleInfoSeq infos(0);
    DDS_ReturnCode_t rc = accident_reader->take(data, infos, DDS_LENGTH_UNLIMITED, DDS_ANY_SAMPLE_STATE,
                                                DDS_ANY_VIEW_STATE, DDS_ANY_INSTANCE_STATE);
    if (rc == DDS_RETCODE_NO_DATA) return;
    if (rc != DDS_RETCODE_OK) {
        ++take_errors;
        return;
    }
    for (DDS_Long i = 0; i < data.length(); ++i) {
        if (!infos[i].valid_data) continue;
        ++received;
        const Accident &report = data[i];
        long long n = route_number(report.route);
        if (n < 0 || report.vehicle[0] != '\0' || report.timestamp[0] != '\0' || report.stopNumber != 0) {
            ++malformed;
            continue;
        }
        if (n < next_) {
            ++out_of_order;
            continue;
        }
        missing += n - next_;
        next_ = n + 1;
    }
    if (accident_reader->return_loan(data, infos) != DDS_RETCODE_OK) ++take_errors;
}
