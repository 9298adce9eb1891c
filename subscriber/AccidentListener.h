/* The listener of wreckwatch's reader: prints every accident report with
 * valid data that reaches the reader, one text each, without a line end. */
#ifndef VT_ACCIDENT_LISTENER_H
#define VT_ACCIDENT_LISTENER_H

#include "dds_cpp.h"

class AccidentListener : public DDSDataReaderListener {
public:
    void on_requested_deadline_missed(DDSDataReader *, const DDS_RequestedDeadlineMissedStatus &) override {}
    void on_liveliness_changed(DDSDataReader *, const DDS_LivelinessChangedStatus &) override {}
    void on_requested_incompatible_qos(DDSDataReader *, const DDS_RequestedIncompatibleQosStatus &) override {}
    void on_sample_rejected(DDSDataReader *, const DDS_SampleRejectedStatus &) override {}
    void on_data_available(DDSDataReader *reader) override;
    void on_sample_lost(DDSDataReader *, const DDS_SampleLostStatus &) override {}
    void on_subscription_matched(DDSDataReader *, const DDS_SubscriptionMatchedStatus &) override {}
};

#endif
