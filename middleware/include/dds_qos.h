/* Quality-of-service records of the entities and their defaults.
 *
 * Each record holds the policies that the layer maps onto Fast DDS; the
 * *_QOS_DEFAULT objects carry the DDS standard's defaults. An entity starts
 * from Fast DDS's default QoS (for participants, that of the default XML
 * profile) with every policy of its record put over it, so the default
 * object and a copy of it make the same entity. A limit of
 * DDS_LENGTH_UNLIMITED (-1) means no limit. Network settings are not
 * here: they come from Fast DDS's XML profiles. */
#ifndef VT_DDS_QOS_H
#define VT_DDS_QOS_H

#include "dds_values.h"

typedef enum {
    DDS_VOLATILE_DURABILITY_QOS = 0,
    DDS_TRANSIENT_LOCAL_DURABILITY_QOS = 1,
    DDS_TRANSIENT_DURABILITY_QOS = 2,
    DDS_PERSISTENT_DURABILITY_QOS = 3
} DDS_DurabilityQosPolicyKind;

struct DDS_DurabilityQosPolicy {
    DDS_DurabilityQosPolicyKind kind;
};

typedef enum {
    DDS_BEST_EFFORT_RELIABILITY_QOS = 0,
    DDS_RELIABLE_RELIABILITY_QOS = 1
} DDS_ReliabilityQosPolicyKind;

struct DDS_ReliabilityQosPolicy {
    DDS_ReliabilityQosPolicyKind kind;
    DDS_Duration_t max_blocking_time; /* how long a reliable write may block */
};

typedef enum {
    DDS_KEEP_LAST_HISTORY_QOS = 0,
    DDS_KEEP_ALL_HISTORY_QOS = 1
} DDS_HistoryQosPolicyKind;

struct DDS_HistoryQosPolicy {
    DDS_HistoryQosPolicyKind kind;
    DDS_Long depth; /* samples kept per instance with KEEP_LAST */
};

struct DDS_ResourceLimitsQosPolicy {
    DDS_Long max_samples;
    DDS_Long max_instances;
    DDS_Long max_samples_per_instance;
};

struct DDS_EntityFactoryQosPolicy {
    DDS_Boolean autoenable_created_entities; /* enable children on creation */
};

struct DDS_DomainParticipantQos {
    DDS_EntityFactoryQosPolicy entity_factory;
};

struct DDS_PublisherQos {
    DDS_EntityFactoryQosPolicy entity_factory;
};

struct DDS_SubscriberQos {
    DDS_EntityFactoryQosPolicy entity_factory;
};

struct DDS_TopicQos {
    DDS_DurabilityQosPolicy durability;
    DDS_ReliabilityQosPolicy reliability;
    DDS_HistoryQosPolicy history;
    DDS_ResourceLimitsQosPolicy resource_limits;
};

struct DDS_DataWriterQos {
    DDS_DurabilityQosPolicy durability;
    DDS_ReliabilityQosPolicy reliability;
    DDS_HistoryQosPolicy history;
    DDS_ResourceLimitsQosPolicy resource_limits;
};

struct DDS_DataReaderQos {
    DDS_DurabilityQosPolicy durability;
    DDS_ReliabilityQosPolicy reliability;
    DDS_HistoryQosPolicy history;
    DDS_ResourceLimitsQosPolicy resource_limits;
};

extern const DDS_DomainParticipantQos DDS_PARTICIPANT_QOS_DEFAULT;
extern const DDS_PublisherQos DDS_PUBLISHER_QOS_DEFAULT;
extern const DDS_SubscriberQos DDS_SUBSCRIBER_QOS_DEFAULT;
extern const DDS_TopicQos DDS_TOPIC_QOS_DEFAULT;
extern const DDS_DataWriterQos DDS_DATAWRITER_QOS_DEFAULT;
extern const DDS_DataReaderQos DDS_DATAREADER_QOS_DEFAULT;

#endif
