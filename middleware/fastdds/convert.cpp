// Conversions between the layer's values and Fast DDS's.
#include "convert.h"

namespace fdds = eprosima::fastdds::dds;

namespace vt::fastdds {

fdds::InstanceHandle_t to_fast(const DDS_InstanceHandle_t &handle)
{
    fdds::InstanceHandle_t fast;
    if (handle.isValid) {
        for (int i = 0; i < 16; ++i) fast.value[i] = handle.keyHash[i];
    }
    return fast;
}

DDS_InstanceHandle_t to_dds(const fdds::InstanceHandle_t &handle)
{
    DDS_InstanceHandle_t dds = DDS_HANDLE_NIL;
    if (handle.isDefined()) {
        for (int i = 0; i < 16; ++i) dds.keyHash[i] = handle.value[i];
        dds.isValid = 1;
    }
    return dds;
}

eprosima::fastrtps::Time_t to_fast(const DDS_Time_t &time)
{
    return eprosima::fastrtps::Time_t(time.sec, time.nanosec);
}

eprosima::fastrtps::Duration_t to_fast_duration(const DDS_Duration_t &duration)
{
    if (duration.sec == DDS_DURATION_INFINITE.sec && duration.nanosec == DDS_DURATION_INFINITE.nanosec)
        return eprosima::fastrtps::c_TimeInfinite;
    return eprosima::fastrtps::Duration_t(duration.sec, duration.nanosec);
}

DDS_Duration_t to_dds_duration(const eprosima::fastrtps::Duration_t &duration)
{
    if (duration == eprosima::fastrtps::c_TimeInfinite) return DDS_DURATION_INFINITE;
    return DDS_Duration_t{duration.seconds, duration.nanosec};
}

namespace {

DDS_Time_t to_dds_time(const eprosima::fastrtps::rtps::Time_t &time)
{
    return DDS_Time_t{time.seconds(), time.nanosec()};
}

} // namespace

DDS_SampleInfo to_dds(const fdds::SampleInfo &info)
{
    DDS_SampleInfo dds{};
    // The state kinds and masks have the DDS standard's values on both sides.
    dds.sample_state = (DDS_SampleStateKind)info.sample_state;
    dds.view_state = (DDS_ViewStateKind)info.view_state;
    dds.instance_state = (DDS_InstanceStateKind)info.instance_state;
    dds.source_timestamp = to_dds_time(info.source_timestamp);
    dds.instance_handle = to_dds(info.instance_handle);
    dds.publication_handle = to_dds(info.publication_handle);
    dds.disposed_generation_count = info.disposed_generation_count;
    dds.no_writers_generation_count = info.no_writers_generation_count;
    dds.sample_rank = info.sample_rank;
    dds.generation_rank = info.generation_rank;
    dds.absolute_generation_rank = info.absolute_generation_rank;
    dds.valid_data = info.valid_data ? DDS_BOOLEAN_TRUE : DDS_BOOLEAN_FALSE;
    dds.reception_timestamp = to_dds_time(info.reception_timestamp);
    return dds;
}

DDS_LivelinessLostStatus liveliness_lost(const fdds::LivelinessLostStatus &s)
{
    return DDS_LivelinessLostStatus{s.total_count, s.total_count_change};
}

DDS_OfferedDeadlineMissedStatus offered_deadline_missed(const fdds::OfferedDeadlineMissedStatus &s)
{
    return DDS_OfferedDeadlineMissedStatus{(DDS_Long)s.total_count, (DDS_Long)s.total_count_change,
                                           to_dds(s.last_instance_handle)};
}

DDS_OfferedIncompatibleQosStatus offered_incompatible_qos(const fdds::OfferedIncompatibleQosStatus &s)
{
    return DDS_OfferedIncompatibleQosStatus{(DDS_Long)s.total_count, (DDS_Long)s.total_count_change,
                                            (DDS_QosPolicyId_t)s.last_policy_id};
}

// Fast DDS keeps no peak of the current count: current_count_peak is the
// current count.
DDS_PublicationMatchedStatus publication_matched(const fdds::PublicationMatchedStatus &s)
{
    return DDS_PublicationMatchedStatus{s.total_count,          s.total_count_change,
                                        s.current_count,        s.current_count,
                                        s.current_count_change, to_dds(s.last_subscription_handle)};
}

DDS_RequestedDeadlineMissedStatus requested_deadline_missed(const fdds::RequestedDeadlineMissedStatus &s)
{
    return DDS_RequestedDeadlineMissedStatus{(DDS_Long)s.total_count, (DDS_Long)s.total_count_change,
                                             to_dds(s.last_instance_handle)};
}

DDS_RequestedIncompatibleQosStatus requested_incompatible_qos(const fdds::RequestedIncompatibleQosStatus &s)
{
    return DDS_RequestedIncompatibleQosStatus{(DDS_Long)s.total_count, (DDS_Long)s.total_count_change,
                                              (DDS_QosPolicyId_t)s.last_policy_id};
}

DDS_LivelinessChangedStatus liveliness_changed(const fdds::LivelinessChangedStatus &s)
{
    return DDS_LivelinessChangedStatus{s.alive_count, s.not_alive_count, s.alive_count_change,
                                       s.not_alive_count_change, to_dds(s.last_publication_handle)};
}

DDS_SampleLostStatus sample_lost(const fdds::SampleLostStatus &s)
{
    return DDS_SampleLostStatus{s.total_count, s.total_count_change};
}

DDS_SampleRejectedStatus sample_rejected(const fdds::SampleRejectedStatus &s)
{
    return DDS_SampleRejectedStatus{(DDS_Long)s.total_count, (DDS_Long)s.total_count_change,
                                    (DDS_SampleRejectedStatusKind)s.last_reason, to_dds(s.last_instance_handle)};
}

// current_count_peak is the current count, as for the publication status.
DDS_SubscriptionMatchedStatus subscription_matched(const fdds::SubscriptionMatchedStatus &s)
{
    return DDS_SubscriptionMatchedStatus{s.total_count,          s.total_count_change,
                                         s.current_count,        s.current_count,
                                         s.current_count_change, to_dds(s.last_publication_handle)};
}

} // namespace vt::fastdds
