/* Everything a program of the DDS layer uses: entities, QoS, statuses,
 * listeners, type support, sequences and sample infos, log and utilities. */
#ifndef VT_DDS_CPP_H
#define VT_DDS_CPP_H

#include "builtin_sequences.h"
#include "dds_builtin_topic.h"
#include "dds_condition.h"
#include "dds_domain.h"
#include "dds_entity.h"
#include "dds_heap.h"
#include "dds_listener.h"
#include "dds_log.h"
#include "dds_publication.h"
#include "dds_qos.h"
#include "dds_status.h"
#include "dds_subscription.h"
#include "dds_topic.h"
#include "dds_typesupport.h"
#include "dds_types.h"
#include "dds_values.h"
#include "ndds_utility.h"
#include "sample_info.h"
#include "type_plugin.h"

#endif
