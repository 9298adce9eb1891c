// The default QoS records.
#include "dds_qos.h"

// The DDS standard's defaults: writers reliable, readers and topics best
// effort; volatile; the last sample of each instance; no resource limits;
// children enabled on creation.
const DDS_DomainParticipantQos DDS_PARTICIPANT_QOS_DEFAULT = {{DDS_BOOLEAN_TRUE}};
const DDS_PublisherQos DDS_PUBLISHER_QOS_DEFAULT = {{DDS_BOOLEAN_TRUE}};
const DDS_SubscriberQos DDS_SUBSCRIBER_QOS_DEFAULT = {{DDS_BOOLEAN_TRUE}};
const DDS_TopicQos DDS_TOPIC_QOS_DEFAULT = {{DDS_VOLATILE_DURABILITY_QOS},
                                            {DDS_BEST_EFFORT_RELIABILITY_QOS, {0, 100000000}},
                                            {DDS_KEEP_LAST_HISTORY_QOS, 1},
                                            {DDS_LENGTH_UNLIMITED, DDS_LENGTH_UNLIMITED, DDS_LENGTH_UNLIMITED}};
const DDS_DataWriterQos DDS_DATAWRITER_QOS_DEFAULT = {{DDS_VOLATILE_DURABILITY_QOS},
                                                      {DDS_RELIABLE_RELIABILITY_QOS, {0, 100000000}},
                                                      {DDS_KEEP_LAST_HISTORY_QOS, 1},
                                                      {DDS_LENGTH_UNLIMITED, DDS_LENGTH_UNLIMITED, DDS_LENGTH_UNLIMITED}};
const DDS_DataReaderQos DDS_DATAREADER_QOS_DEFAULT = {{DDS_VOLATILE_DURABILITY_QOS},
                                                      {DDS_BEST_EFFORT_RELIABILITY_QOS, {0, 100000000}},
                                                      {DDS_KEEP_LAST_HISTORY_QOS, 1},
                                                      {DDS_LENGTH_UNLIMITED, DDS_LENGTH_UNLIMITED, DDS_LENGTH_UNLIMITED}};
