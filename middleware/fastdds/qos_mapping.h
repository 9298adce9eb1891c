// The QoS policies of the layer's records on Fast DDS's QoS, and back.
#ifndef VT_FASTDDS_QOS_MAPPING_H
#define VT_FASTDDS_QOS_MAPPING_H

#include <fastdds/dds/publisher/qos/DataWriterQos.hpp>
#include <fastdds/dds/subscriber/qos/DataReaderQos.hpp>
#include <fastdds/dds/topic/qos/TopicQos.hpp>

#include "convert.h"
#include "dds_qos.h"

namespace vt::fastdds {

// The QoS that the layer's record describes, on top of Fast DDS's default.
void apply(const DDS_TopicQos &qos, eprosima::fastdds::dds::TopicQos &fast);
void apply(const DDS_DataWriterQos &qos, eprosima::fastdds::dds::DataWriterQos &fast);
void apply(const DDS_DataReaderQos &qos, eprosima::fastdds::dds::DataReaderQos &fast);
void read_back(const eprosima::fastdds::dds::TopicQos &fast, DDS_TopicQos &qos);
void read_back(const eprosima::fastdds::dds::DataWriterQos &fast, DDS_DataWriterQos &qos);
void read_back(const eprosima::fastdds::dds::DataReaderQos &fast, DDS_DataReaderQos &qos);

} // namespace vt::fastdds

#endif
