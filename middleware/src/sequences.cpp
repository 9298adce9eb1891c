// The layer's own sequences, instantiated once here.
#include "builtin_sequences.h"
#include "sample_info.h"

template struct DDSSequence<DDS_SampleInfo>;
template struct DDSSequence<DDS_InstanceHandle_t>;
template struct DDSSequence<char *>;
