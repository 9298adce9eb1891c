/* Plain values shared by entities, samples and sequences: time, duration,
 * instance handles, the sample/view/instance state kinds and their masks. */
#ifndef VT_DDS_VALUES_H
#define VT_DDS_VALUES_H

#include <cstring>
#include "dds_types.h"

struct DDS_Time_t {
    DDS_Long sec;
    DDS_UnsignedLong nanosec;
};

struct DDS_Duration_t {
    DDS_Long sec;
    DDS_UnsignedLong nanosec;
};

inline constexpr DDS_Time_t DDS_TIME_ZERO = {0, 0};
inline constexpr DDS_Duration_t DDS_DURATION_ZERO = {0, 0};
inline constexpr DDS_Duration_t DDS_DURATION_INFINITE = {0x7FFFFFFF, 0x7FFFFFFF};

/* An instance or entity handle: 16 bytes and a validity flag. */
struct DDS_InstanceHandle_t {
    DDS_Octet keyHash[16];
    DDS_Boolean isValid;
};

inline constexpr DDS_InstanceHandle_t DDS_HANDLE_NIL = {{0}, 0};

inline bool operator==(const DDS_InstanceHandle_t &a, const DDS_InstanceHandle_t &b)
{
    return a.isValid == b.isValid && std::memcmp(a.keyHash, b.keyHash, sizeof a.keyHash) == 0;
}
inline bool operator!=(const DDS_InstanceHandle_t &a, const DDS_InstanceHandle_t &b) { return !(a == b); }

typedef DDS_UnsignedLong DDS_SampleStateKind;
typedef DDS_UnsignedLong DDS_SampleStateMask;
enum { DDS_READ_SAMPLE_STATE = 0x1, DDS_NOT_READ_SAMPLE_STATE = 0x2 };
inline constexpr DDS_SampleStateMask DDS_ANY_SAMPLE_STATE = 0xFFFF;

typedef DDS_UnsignedLong DDS_ViewStateKind;
typedef DDS_UnsignedLong DDS_ViewStateMask;
enum { DDS_NEW_VIEW_STATE = 0x1, DDS_NOT_NEW_VIEW_STATE = 0x2 };
inline constexpr DDS_ViewStateMask DDS_ANY_VIEW_STATE = 0xFFFF;

typedef DDS_UnsignedLong DDS_InstanceStateKind;
typedef DDS_UnsignedLong DDS_InstanceStateMask;
enum {
    DDS_ALIVE_INSTANCE_STATE = 0x1,
    DDS_NOT_ALIVE_DISPOSED_INSTANCE_STATE = 0x2,
    DDS_NOT_ALIVE_NO_WRITERS_INSTANCE_STATE = 0x4
};
inline constexpr DDS_InstanceStateMask DDS_NOT_ALIVE_INSTANCE_STATE = 0x6;
inline constexpr DDS_InstanceStateMask DDS_ANY_INSTANCE_STATE = 0xFFFF;

/* Largest number of samples a read or take may return: no limit. */
inline constexpr DDS_Long DDS_LENGTH_UNLIMITED = -1;

typedef DDS_UnsignedLong DDS_StatusMask;
typedef DDS_UnsignedLong DDS_StatusKind;
enum : DDS_UnsignedLong {
    DDS_INCONSISTENT_TOPIC_STATUS = 0x1,
    DDS_OFFERED_DEADLINE_MISSED_STATUS = 0x2,
    DDS_REQUESTED_DEADLINE_MISSED_STATUS = 0x4,
    DDS_OFFERED_INCOMPATIBLE_QOS_STATUS = 0x20,
    DDS_REQUESTED_INCOMPATIBLE_QOS_STATUS = 0x40,
    DDS_SAMPLE_LOST_STATUS = 0x80,
    DDS_SAMPLE_REJECTED_STATUS = 0x100,
    DDS_DATA_ON_READERS_STATUS = 0x200,
    DDS_DATA_AVAILABLE_STATUS = 0x400,
    DDS_LIVELINESS_LOST_STATUS = 0x800,
    DDS_LIVELINESS_CHANGED_STATUS = 0x1000,
    DDS_PUBLICATION_MATCHED_STATUS = 0x2000,
    DDS_SUBSCRIPTION_MATCHED_STATUS = 0x4000,
    DDS_DATA_WRITER_DESTINATION_UNREACHABLE_STATUS = 0x40000000
};
inline constexpr DDS_StatusMask DDS_STATUS_MASK_NONE = 0;
inline constexpr DDS_StatusMask DDS_STATUS_MASK_ALL = 0xBFFFFFFF;

typedef DDS_Long DDS_DomainId_t;

#endif
