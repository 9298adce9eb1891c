// The receiving side of a soak: a listener on a typed reader that takes
// every report on loan, as wreckwatch's does, and checks the numbering.
#ifndef VT_SOAK_RECEIVER_H
#define VT_SOAK_RECEIVER_H

#include <atomic>

#include "dds_cpp.h"

class ReportCounter : public DDSDataReaderListener {
public:
    void on_data_available(DDSDataReader *reader) override;

    // Reports with valid data taken so far.
    std::atomic<long long> received{0};
    // Numbers skipped: reports that did not arrive before a later one did.
    std::atomic<long long> missing{0};
    // Reports whose number was not above the one before (late or twice).
    std::atomic<long long> out_of_order{0};
    // Reports whose route is not the publisher's numbered text.
    std::atomic<long long> malformed{0};
    // take failures other than NO_DATA, and failed return_loan.
    std::atomic<long long> take_errors{0};

private:
    long long next_ = 0;  // the number expected next; listener thread only
};

#endif
