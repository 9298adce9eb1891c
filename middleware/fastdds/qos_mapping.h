// The QoS policies of the layer's records on Fast DDS's QoS, and back.
#ifndef VT_FASTDDS_QOS_MAPPING_H
#define VT_FASTDDS_QOS_MAPPING_H

#include <fastdds/dds/publisher/qos/DataWriterQos.hpp>
#include <fastdds/dds/subscriber/qos/DataReaderQos.hpp>
#include <fastdds/dds/topic/qos/TopicQos.hpp>

#include "convert.h"
#include "dds_qos.h"

namespace vt_fastdds {

// The QoS that the layer's record describes, on top of Fast DDS's default.
void apply(const DDS_TopicQos &qos, fdds::TopicQos &fast);
void apply(const DDS_DataWriterQos &qos, fdds::DataWriterQos &fast);
void apply(const DDS_DataReaderQos &qos, fdds::DataReaderQos &fast);
void read_back(const fdds::TopicQos &fast, DDS_TopicQos &qos);
void read_back(const fdds::DataWriterQos &fast, DDS_DataWriterQos &qos);
void read_back(const fdds::DataReaderQos &fast, DDS_DataReaderQos &qos);

} // namespace vt_fastdds

#endif
