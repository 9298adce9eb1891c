// The QoS policies of the layer's records on Fast DDS's QoS, and back.
#include "qos_mapping.h"

#include <algorithm>

namespace fdds = eprosima::fastdds::dds;

namespace vt::fastdds {

namespace {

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

} // namespace vt::fastdds
