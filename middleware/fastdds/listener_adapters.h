// Fast DDS's listeners of an endpoint, which pass its callbacks on to the
// layer's listener of the endpoint (listener_adapters.cpp).
#ifndef VT_FASTDDS_LISTENER_ADAPTERS_H
#define VT_FASTDDS_LISTENER_ADAPTERS_H

#include <fastdds/dds/publisher/DataWriterListener.hpp>
#include <fastdds/dds/subscriber/DataReaderListener.hpp>

#include "convert.h"

class DDSDataReader_impl;
class DDSDataWriter_impl;

namespace vt_fastdds {

class ReaderListenerAdapter : public fdds::DataReaderListener {
public:
    explicit ReaderListenerAdapter(DDSDataReader_impl *owner) : owner_(owner) {}
    void on_data_available(fdds::DataReader *reader) override;
    void on_subscription_matched(fdds::DataReader *reader, const fdds::SubscriptionMatchedStatus &info) override;
    void on_requested_deadline_missed(fdds::DataReader *reader,
                                      const fdds::RequestedDeadlineMissedStatus &status) override;
    void on_liveliness_changed(fdds::DataReader *reader, const fdds::LivelinessChangedStatus &status) override;
    void on_sample_rejected(fdds::DataReader *reader, const fdds::SampleRejectedStatus &status) override;
    void on_requested_incompatible_qos(fdds::DataReader *reader,
                                       const fdds::RequestedIncompatibleQosStatus &status) override;
    void on_sample_lost(fdds::DataReader *reader, const fdds::SampleLostStatus &status) override;

private:
    DDSDataReader_impl *owner_;
};

class WriterListenerAdapter : public fdds::DataWriterListener {
public:
    explicit WriterListenerAdapter(DDSDataWriter_impl *owner) : owner_(owner) {}
    void on_publication_matched(fdds::DataWriter *writer, const fdds::PublicationMatchedStatus &info) override;
    void on_offered_deadline_missed(fdds::DataWriter *writer,
                                    const fdds::OfferedDeadlineMissedStatus &status) override;
    void on_offered_incompatible_qos(fdds::DataWriter *writer,
                                     const fdds::OfferedIncompatibleQosStatus &status) override;
    void on_liveliness_lost(fdds::DataWriter *writer, const fdds::LivelinessLostStatus &status) override;

private:
    DDSDataWriter_impl *owner_;
};

} // namespace vt_fastdds

#endif
