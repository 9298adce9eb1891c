/* Sequences of the layer's own values that entities hand in and out:
 * instance handles and strings. */
#ifndef VT_BUILTIN_SEQUENCES_H
#define VT_BUILTIN_SEQUENCES_H

#include "dds_sequence.h"
#include "dds_types.h"
#include "dds_values.h"

template <>
struct SequenceElementTraits<DDS_InstanceHandle_t> : SequenceElementDefaults<DDS_InstanceHandle_t> {
    static constexpr const char *name = "DDS_InstanceHandleSeq";
};

typedef DDSSequence<DDS_InstanceHandle_t> DDS_InstanceHandleSeq;

/* Each element is NULL or a string of DDS_String_alloc that the element owns.
 * Initialisation with allocate_memory gives an empty string; a copy writes
 * into the destination's string when the text fits in it, else replaces it. */
template <>
struct SequenceElementTraits<char *> : SequenceElementDefaults<char *> {
    static constexpr const char *name = "DDS_StringSeq";
    static RTIBool initialize(char **element, const DDS_TypeAllocationParams_t *params);
    static void finalize(char **element, const DDS_TypeDeallocationParams_t *params);
    static RTIBool copy(char **destination, char *const *source);
};

typedef DDSSequence<char *> DDS_StringSeq;

extern template struct DDSSequence<DDS_InstanceHandle_t>;
extern template struct DDSSequence<char *>;

#endif
