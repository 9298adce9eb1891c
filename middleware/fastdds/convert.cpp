// Conversions between the layer's values and Fast DDS's.
#include "convert.h"

#include <algorithm>
#include <cstring>

namespace vt_fastdds {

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

// DDS_LENGTH_UNLIMITED is Fast DDS's 0 (no limit), and back.
int32_t limit_to_fast(DDS_Long limit) { return limit == DDS_LENGTH_UNLIMITED ? 0 : limit; }
DDS_Long limit_to_dds(int32_t limit) { return limit <= 0 ? DDS_LENGTH_UNLIMITED : limit; }

template <class FastQos, class Qos>
void apply_common(const Qos &qos, FastQos &fast)
{
    switch (qos.durability.kind) {
    case DDS_VOLATILE_DURABILITY_QOS: fast.durability().kind = fdds::VOLATILE_DURABILITY_QOS; break;
    case DDS_TRANSIENT_LOCAL_DURABILITY_QOS: fast.durability().kind = fdds::TRANSIENT_LOCAL_DURABILITY_QOS; break;
    case DDS_TRANSIENT_DURABILITY_QOS: fast.durability().kind = fdds::TRANSIENT_DURABILITY_QOS; break;
    case DDS_PERSISTENT_DURABILITY_QOS: fast.durability().kind = fdds::PERSISTENT_DURABILITY_QOS; break;
    }
    fast.reliability().kind = qos.reliability.kind == DDS_RELIABLE_RELIABILITY_QOS ? fdds::RELIABLE_RELIABILITY_QOS
                                                                                   : fdds::BEST_EFFORT_RELIABILITY_QOS;
    fast.reliability().max_blocking_time = to_fast_duration(qos.reliability.max_blocking_time);
    fast.history().kind = qos.history.kind == DDS_KEEP_ALL_HISTORY_QOS ? fdds::KEEP_ALL_HISTORY_QOS
                                                                       : fdds::KEEP_LAST_HISTORY_QOS;
    fast.history().depth = qos.history.depth;
    auto &limits = fast.resource_limits();
    limits.max_samples = limit_to_fast(qos.resource_limits.max_samples);
    limits.max_instances = limit_to_fast(qos.resource_limits.max_instances);
    limits.max_samples_per_instance = limit_to_fast(qos.resource_limits.max_samples_per_instance);
    // What Fast DDS allocates up front must stay within the limit.
    if (limits.max_samples > 0) limits.allocated_samples = std::min(limits.allocated_samples, limits.max_samples);
}

template <class FastQos, class Qos>
void read_back_common(const FastQos &fast, Qos &qos)
{
    switch (fast.durability().kind) {
    case fdds::VOLATILE_DURABILITY_QOS: qos.durability.kind = DDS_VOLATILE_DURABILITY_QOS; break;
    case fdds::TRANSIENT_LOCAL_DURABILITY_QOS: qos.durability.kind = DDS_TRANSIENT_LOCAL_DURABILITY_QOS; break;
    case fdds::TRANSIENT_DURABILITY_QOS: qos.durability.kind = DDS_TRANSIENT_DURABILITY_QOS; break;
    case fdds::PERSISTENT_DURABILITY_QOS: qos.durability.kind = DDS_PERSISTENT_DURABILITY_QOS; break;
    }
    qos.reliability.kind = fast.reliability().kind == fdds::RELIABLE_RELIABILITY_QOS
                               ? DDS_RELIABLE_RELIABILITY_QOS
                               : DDS_BEST_EFFORT_RELIABILITY_QOS;
    qos.reliability.max_blocking_time = to_dds_duration(fast.reliability().max_blocking_time);
    qos.history.kind = fast.history().kind == fdds::KEEP_ALL_HISTORY_QOS ? DDS_KEEP_ALL_HISTORY_QOS
                                                                         : DDS_KEEP_LAST_HISTORY_QOS;
    qos.history.depth = fast.history().depth;
    qos.resource_limits.max_samples = limit_to_dds(fast.resource_limits().max_samples);
    qos.resource_limits.max_instances = limit_to_dds(fast.resource_limits().max_instances);
    qos.resource_limits.max_samples_per_instance = limit_to_dds(fast.resource_limits().max_samples_per_instance);
}

} // namespace

void apply(const DDS_TopicQos &qos, fdds::TopicQos &fast) { apply_common(qos, fast); }
void apply(const DDS_DataWriterQos &qos, fdds::DataWriterQos &fast) { apply_common(qos, fast); }
void apply(const DDS_DataReaderQos &qos, fdds::DataReaderQos &fast) { apply_common(qos, fast); }
void read_back(const fdds::TopicQos &fast, DDS_TopicQos &qos) { read_back_common(fast, qos); }
void read_back(const fdds::DataWriterQos &fast, DDS_DataWriterQos &qos) { read_back_common(fast, qos); }
void read_back(const fdds::DataReaderQos &fast, DDS_DataReaderQos &qos) { read_back_common(fast, qos); }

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

} // namespace vt_fastdds
