// The listener adapters: each Fast DDS callback of an endpoint goes on to
// the layer's listener of it, converted; the matched-status callbacks also
// keep the matched handles.
#include "listener_adapters.h"

#include "endpoint_ops.h"
#include "impl.h"

namespace fdds = eprosima::fastdds::dds;

namespace vt::fastdds {

// ----------------------------------------------------------------- writer

void WriterListenerAdapter::on_publication_matched(fdds::DataWriter *, const fdds::PublicationMatchedStatus &info)
{
    matched_changed(owner_, DDS_PUBLICATION_MATCHED_STATUS, info.last_subscription_handle, info,
                    &DDSDataWriterListener::on_publication_matched, publication_matched(info));
}

void WriterListenerAdapter::on_offered_deadline_missed(fdds::DataWriter *,
                                                       const fdds::OfferedDeadlineMissedStatus &status)
{
    notify(owner_, &DDSDataWriterListener::on_offered_deadline_missed, offered_deadline_missed(status));
}

void WriterListenerAdapter::on_offered_incompatible_qos(fdds::DataWriter *,
                                                        const fdds::OfferedIncompatibleQosStatus &status)
{
    notify(owner_, &DDSDataWriterListener::on_offered_incompatible_qos, offered_incompatible_qos(status));
}

void WriterListenerAdapter::on_liveliness_lost(fdds::DataWriter *, const fdds::LivelinessLostStatus &status)
{
    notify(owner_, &DDSDataWriterListener::on_liveliness_lost, liveliness_lost(status));
}

// ----------------------------------------------------------------- reader

void ReaderListenerAdapter::on_data_available(fdds::DataReader *)
{
    notify(owner_, &DDSDataReaderListener::on_data_available);
}

void ReaderListenerAdapter::on_subscription_matched(fdds::DataReader *, const fdds::SubscriptionMatchedStatus &info)
{
    matched_changed(owner_, DDS_SUBSCRIPTION_MATCHED_STATUS, info.last_publication_handle, info,
                    &DDSDataReaderListener::on_subscription_matched, subscription_matched(info));
}

void ReaderListenerAdapter::on_requested_deadline_missed(fdds::DataReader *,
                                                         const fdds::RequestedDeadlineMissedStatus &status)
{
    notify(owner_, &DDSDataReaderListener::on_requested_deadline_missed, requested_deadline_missed(status));
}

void ReaderListenerAdapter::on_liveliness_changed(fdds::DataReader *, const fdds::LivelinessChangedStatus &status)
{
    notify(owner_, &DDSDataReaderListener::on_liveliness_changed, liveliness_changed(status));
}

void ReaderListenerAdapter::on_sample_rejected(fdds::DataReader *, const fdds::SampleRejectedStatus &status)
{
    notify(owner_, &DDSDataReaderListener::on_sample_rejected, sample_rejected(status));
}

void ReaderListenerAdapter::on_requested_incompatible_qos(fdds::DataReader *,
                                                          const fdds::RequestedIncompatibleQosStatus &status)
{
    notify(owner_, &DDSDataReaderListener::on_requested_incompatible_qos, requested_incompatible_qos(status));
}

void ReaderListenerAdapter::on_sample_lost(fdds::DataReader *, const fdds::SampleLostStatus &status)
{
    notify(owner_, &DDSDataReaderListener::on_sample_lost, sample_lost(status));
}

} // namespace vt::fastdds
