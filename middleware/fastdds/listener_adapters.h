// Fast DDS's listeners of an endpoint, which pass its callbacks on to the
// layer's listener of the endpoint (listener_adapters.cpp).
#ifndef VT_FASTDDS_LISTENER_ADAPTERS_H
#define VT_FASTDDS_LISTENER_ADAPTERS_H

#include <fastdds/dds/publisher/DataWriterListener.hpp>
#include <fastdds/dds/subscriber/DataReaderListener.hpp>

#include "convert.h"

class DDSDataReader_impl;
class DDSDataWriter_impl;

namespace vt::fastdds {

class ReaderListenerAdapter : public eprosima::fastdds::dds::DataReaderListener {
public:
    explicit ReaderListenerAdapter(DDSDataReader_impl *owner) : owner_(owner) {}
    void on_data_available(eprosima::fastdds::dds::DataReader *reader) override;
    void on_subscription_matched(eprosima::fastdds::dds::DataReader *reader,
                                 const eprosima::fastdds::dds::SubscriptionMatchedStatus &info) override;
    void on_requested_deadline_missed(eprosima::fastdds::dds::DataReader *reader,
                                      const eprosima::fastdds::dds::RequestedDeadlineMissedStatus &status) override;
    void on_liveliness_changed(eprosima::fastdds::dds::DataReader *reader,
                               const eprosima::fastdds::dds::LivelinessChangedStatus &status) override;
    void on_sample_rejected(eprosima::fastdds::dds::DataReader *reader,
                            const eprosima::fastdds::dds::SampleRejectedStatus &status) override;
    void on_requested_incompatible_qos(eprosima::fastdds::dds::DataReader *reader,
                                       const eprosima::fastdds::dds::RequestedIncompatibleQosStatus &status) override;
    void on_sample_lost(eprosima::fastdds::dds::DataReader *reader,
                        const eprosima::fastdds::dds::SampleLostStatus &status) override;

private:
    DDSDataReader_impl *owner_;
};

class WriterListenerAdapter : public eprosima::fastdds::dds::DataWriterListener {
public:
    explicit WriterListenerAdapter(DDSDataWriter_impl *owner) : owner_(owner) {}
    void on_publication_matched(eprosima::fastdds::dds::DataWriter *writer,
                                const eprosima::fastdds::dds::PublicationMatchedStatus &info) override;
    void on_offered_deadline_missed(eprosima::fastdds::dds::DataWriter *writer,
                                    const eprosima::fastdds::dds::OfferedDeadlineMissedStatus &status) override;
    void on_offered_incompatible_qos(eprosima::fastdds::dds::DataWriter *writer,
                                     const eprosima::fastdds::dds::OfferedIncompatibleQosStatus &status) override;
    void on_liveliness_lost(eprosima::fastdds::dds::DataWriter *writer,
                            const eprosima::fastdds::dds::LivelinessLostStatus &status) override;

private:
    DDSDataWriter_impl *owner_;
};

} // namespace vt::fastdds

#endif
