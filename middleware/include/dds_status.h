/* Communication status records of topics, writers and readers, as the DDS
 * standard defines them. Fast DDS keeps no peak of the matched counts:
 * current_count_peak reports the current count. */
#ifndef VT_DDS_STATUS_H
#define VT_DDS_STATUS_H

#include "dds_values.h"

/* Carries counts and details of the latest event from the layer to the application, through a
   writer's status getters or as the const argument of a listener callback. As in DDS, a total
   count accumulates over the entity's life, while a change field is the difference since the
   status was last read or passed to a listener. */
typedef DDS_Long DDS_QosPolicyId_t;

struct DDS_InconsistentTopicStatus {
    DDS_Long total_count;
    DDS_Long total_count_change;
};

struct DDS_LivelinessLostStatus {
    DDS_Long total_count;
    DDS_Long total_count_change;
};

struct DDS_OfferedDeadlineMissedStatus {
    DDS_Long total_count;
    DDS_Long total_count_change;
    DDS_InstanceHandle_t last_instance_handle;
};

struct DDS_OfferedIncompatibleQosStatus {
    DDS_Long total_count;
    DDS_Long total_count_change;
    DDS_QosPolicyId_t last_policy_id;
};

/* Losing a match lowers current_count but not total_count. If two readers match and one leaves
   before the status is read, total_count is 2 and current_count is 1. */
struct DDS_PublicationMatchedStatus {
    DDS_Long total_count;
    DDS_Long total_count_change;
    DDS_Long current_count;
    DDS_Long current_count_peak;
    /* Negative when more matches were lost than gained since the last look. */
    DDS_Long current_count_change;
    DDS_InstanceHandle_t last_subscription_handle;
};

/* Requests accepted by a service writer; this layer has no such writers. */
struct DDS_ServiceRequestAcceptedStatus {
    DDS_Long total_count;
    DDS_Long total_count_change;
    DDS_Long current_count;
    DDS_Long current_count_change;
    DDS_InstanceHandle_t last_request_handle;
    DDS_Long service_id;
};

struct DDS_RequestedDeadlineMissedStatus {
    DDS_Long total_count;
    DDS_Long total_count_change;
    DDS_InstanceHandle_t last_instance_handle;
};

struct DDS_RequestedIncompatibleQosStatus {
    DDS_Long total_count;
    DDS_Long total_count_change;
    DDS_QosPolicyId_t last_policy_id;
};

/* A writer that stops asserting its liveliness moves between the counts: alive_count_change is -1
   and not_alive_count_change is 1. */
struct DDS_LivelinessChangedStatus {
    DDS_Long alive_count;
    DDS_Long not_alive_count;
    DDS_Long alive_count_change;
    DDS_Long not_alive_count_change;
    DDS_InstanceHandle_t last_publication_handle;
};

struct DDS_SampleLostStatus {
    DDS_Long total_count;
    DDS_Long total_count_change;
};

/* Values 1 to 3 follow the DDS standard's resource limits; 4 is this layer's addition. */
typedef enum {
    DDS_NOT_REJECTED = 0,
    DDS_REJECTED_BY_INSTANCES_LIMIT = 1,
    DDS_REJECTED_BY_SAMPLES_LIMIT = 2,
    DDS_REJECTED_BY_SAMPLES_PER_INSTANCE_LIMIT = 3,
    /* the type plug-in refused the sample's bytes */
    DDS_REJECTED_BY_DECODE_FAILURE = 4
} DDS_SampleRejectedStatusKind;

struct DDS_SampleRejectedStatus {
    DDS_Long total_count;
    DDS_Long total_count_change;
    DDS_SampleRejectedStatusKind last_reason;
    DDS_InstanceHandle_t last_instance_handle;
};

struct DDS_SubscriptionMatchedStatus {
    DDS_Long total_count;
    DDS_Long total_count_change;
    DDS_Long current_count;
    DDS_Long current_count_peak;
    DDS_Long current_count_change;
    DDS_InstanceHandle_t last_publication_handle;
};

#endif
