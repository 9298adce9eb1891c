/* What a reader tells about each sample it delivers, and the sequence of
 * those records that travels beside a typed data sequence in read and take. */
#ifndef VT_SAMPLE_INFO_H
#define VT_SAMPLE_INFO_H

#include "dds_sequence.h"
#include "dds_types.h"
#include "dds_values.h"

struct DDS_SampleInfo {
    DDS_SampleStateKind sample_state;
    DDS_ViewStateKind view_state;
    DDS_InstanceStateKind instance_state;
    DDS_Time_t source_timestamp;
    DDS_InstanceHandle_t instance_handle;
    DDS_InstanceHandle_t publication_handle;
    DDS_Long disposed_generation_count;
    DDS_Long no_writers_generation_count;
    DDS_Long sample_rank;
    DDS_Long generation_rank;
    DDS_Long absolute_generation_rank;
    /* FALSE for a sample that only announces a change of the instance state. */
    DDS_Boolean valid_data;
    DDS_Time_t reception_timestamp;
};

template <>
struct SequenceElementTraits<DDS_SampleInfo> : SequenceElementDefaults<DDS_SampleInfo> {
    static constexpr const char *name = "DDS_SampleInfoSeq";
};

typedef DDSSequence<DDS_SampleInfo> DDS_SampleInfoSeq;

extern template struct DDSSequence<DDS_SampleInfo>;

#endif
