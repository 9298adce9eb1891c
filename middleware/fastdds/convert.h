// Conversions between the layer's values (statuses, handles, times, sample
// infos, status masks, return codes) and Fast DDS's; the QoS policies are
// in qos_mapping.h.
#ifndef VT_FASTDDS_CONVERT_H
#define VT_FASTDDS_CONVERT_H

#include <fastdds/dds/core/status/StatusMask.hpp>
#include <fastdds/dds/subscriber/SampleInfo.hpp>
#include <fastdds/dds/core/status/BaseStatus.hpp>
#include <fastdds/dds/core/status/DeadlineMissedStatus.hpp>
#include <fastdds/dds/core/status/IncompatibleQosStatus.hpp>
#include <fastdds/dds/core/status/LivelinessChangedStatus.hpp>
#include <fastdds/dds/core/status/PublicationMatchedStatus.hpp>
#include <fastdds/dds/core/status/SampleRejectedStatus.hpp>
#include <fastdds/dds/core/status/SubscriptionMatchedStatus.hpp>

#include <fastrtps/types/TypesBase.h>

#include "dds_status.h"
#include "sample_info.h"


namespace vt::fastdds {

using ReturnCode = eprosima::fastrtps::types::ReturnCode_t;

inline DDS_ReturnCode_t to_dds(const ReturnCode &rc) { return (DDS_ReturnCode_t)rc(); }

eprosima::fastdds::dds::InstanceHandle_t to_fast(const DDS_InstanceHandle_t &handle);
DDS_InstanceHandle_t to_dds(const eprosima::fastdds::dds::InstanceHandle_t &handle);

eprosima::fastrtps::Time_t to_fast(const DDS_Time_t &time);
eprosima::fastrtps::Duration_t to_fast_duration(const DDS_Duration_t &duration);
DDS_Duration_t to_dds_duration(const eprosima::fastrtps::Duration_t &duration);

inline eprosima::fastdds::dds::StatusMask to_fast_mask(DDS_StatusMask mask)
{
    return eprosima::fastdds::dds::StatusMask((uint32_t)mask);
}
inline DDS_StatusMask to_dds_mask(const eprosima::fastdds::dds::StatusMask &mask)
{
    return (DDS_StatusMask)mask.to_ulong();
}

DDS_SampleInfo to_dds(const eprosima::fastdds::dds::SampleInfo &info);

// Fast DDS uses one record for several statuses, hence one name each here.
DDS_LivelinessLostStatus liveliness_lost(const eprosima::fastdds::dds::LivelinessLostStatus &s);
DDS_OfferedDeadlineMissedStatus offered_deadline_missed(const eprosima::fastdds::dds::OfferedDeadlineMissedStatus &s);
DDS_OfferedIncompatibleQosStatus
offered_incompatible_qos(const eprosima::fastdds::dds::OfferedIncompatibleQosStatus &s);
DDS_PublicationMatchedStatus publication_matched(const eprosima::fastdds::dds::PublicationMatchedStatus &s);
DDS_RequestedDeadlineMissedStatus
requested_deadline_missed(const eprosima::fastdds::dds::RequestedDeadlineMissedStatus &s);
DDS_RequestedIncompatibleQosStatus
requested_incompatible_qos(const eprosima::fastdds::dds::RequestedIncompatibleQosStatus &s);
DDS_LivelinessChangedStatus liveliness_changed(const eprosima::fastdds::dds::LivelinessChangedStatus &s);
DDS_SampleLostStatus sample_lost(const eprosima::fastdds::dds::SampleLostStatus &s);
DDS_SampleRejectedStatus sample_rejected(const eprosima::fastdds::dds::SampleRejectedStatus &s);
DDS_SubscriptionMatchedStatus subscription_matched(const eprosima::fastdds::dds::SubscriptionMatchedStatus &s);

} // namespace vt::fastdds

#endif
