/* Read, query and index conditions of readers, with the parameter records
 * that make them. This layer makes none of them (the reader operations that
 * would create one return NULL), so the classes stay opaque. */
#ifndef VT_DDS_CONDITION_H
#define VT_DDS_CONDITION_H

#include "dds_values.h"

class DDSReadCondition;
class DDSQueryCondition;
class DDSIndexCondition;

struct DDS_ReadConditionParams {
    DDS_SampleStateMask sample_states;
    DDS_ViewStateMask view_states;
    DDS_InstanceStateMask instance_states;
};

struct DDS_QueryConditionParams {
    DDS_ReadConditionParams as_readconditionparams;
    const char *query_expression;
};

#endif
