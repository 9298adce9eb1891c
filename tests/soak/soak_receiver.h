// The receiving side of a soak in this process: a listener on a typed reader
// that takes every report on loan, as wreckwatch's does, and checks the
// numbering.
#ifndef VT_SOAK_RECEIVER_H
#define VT_SOAK_RECEIVER_H

#include <mutex>

#include "dds_cpp.h"
#include "soak_stream.h"

class ReportCounter : public DDSDataReaderListener {
public:
    void on_data_available(DDSDataReader *reader) override;

    // The tally so far; called from any thread.
    Tally tally();

private:
    std::mutex lock_;
    Tally tally_;  // written by the listener thread under lock_
};

#endif
