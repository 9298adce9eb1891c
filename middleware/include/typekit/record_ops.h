/* Record functions over a record description: initialise, release, copy.
 * Strings are 256-byte buffers of DDS_String_alloc; copies write into the
 * buffers that are there and never allocate. */
#ifndef VT_TYPEKIT_RECORD_OPS_H
#define VT_TYPEKIT_RECORD_OPS_H

#include "dds_types.h"
#include "typekit/record_desc.h"

namespace vt::typekit {

/* Members in order: a string gets a new empty buffer (allocate_memory) or is
 * emptied in place; an integer becomes 0. FALSE for NULL arguments or when a
 * string cannot be allocated (that member NULL, the later ones untouched). */
RTIBool record_initialize_w_params(const RecordDesc &d, void *record, const DDS_TypeAllocationParams_t *params);

/* The default parameters with the lowest byte of each flag put in. */
RTIBool record_initialize_ex(const RecordDesc &d, void *record, int allocate_pointers, int allocate_memory);

/* record_initialize_ex with both flags TRUE: every string a new buffer. */
RTIBool record_initialize(const RecordDesc &d, void *record);

/* Releases every non-NULL string and sets it to NULL; integers keep their values. */
void record_finalize_w_params(const RecordDesc &d, void *record, const DDS_TypeDeallocationParams_t *params);
void record_finalize_ex(const RecordDesc &d, void *record, int delete_pointers);
/* record_finalize_ex with delete_pointers TRUE. */
void record_finalize(const RecordDesc &d, void *record);

/* Members in order into the destination's buffers; FALSE at the first string
 * that is NULL on either side or too long, later members left as they were. */
RTIBool record_copy(const RecordDesc &d, void *dst, const void *src);

} // namespace vt::typekit

#endif
