/* Descriptions of discovered participants and endpoints, as the built-in
 * topics of the DDS standard carry them. This layer does not fill them (see
 * the operations that take them). */
#ifndef VT_DDS_BUILTIN_TOPIC_H
#define VT_DDS_BUILTIN_TOPIC_H

#include "dds_types.h"

struct DDS_BuiltinTopicKey_t {
    DDS_Long value[4];
};

struct DDS_ParticipantBuiltinTopicData {
    DDS_BuiltinTopicKey_t key;
};

struct DDS_PublicationBuiltinTopicData {
    DDS_BuiltinTopicKey_t key;
    DDS_BuiltinTopicKey_t participant_key;
    const char *topic_name;
    const char *type_name;
};

struct DDS_SubscriptionBuiltinTopicData {
    DDS_BuiltinTopicKey_t key;
    DDS_BuiltinTopicKey_t participant_key;
    const char *topic_name;
    const char *type_name;
};

#endif
