/* AccidentSeq: the resizable, loanable sequence of Accident records, and its
 * operations as free functions. Records are initialised, copied and released
 * with the Accident_ record functions; log contexts read "AccidentSeq_...". */
#ifndef VT_ACCIDENT_SEQ_H
#define VT_ACCIDENT_SEQ_H

#include "Accident.h"
#include "dds_sequence.h"
#include "dds_types.h"
#include "typekit/record_sequence.h"

template <>
struct SequenceElementTraits<Accident>
    : vt::typekit::RecordElements<Accident, Accident_initialize_w_params, Accident_finalize_w_params, Accident_copy> {
    static constexpr const char *name = "AccidentSeq";
};

typedef DDSSequence<Accident> AccidentSeq;

extern template struct DDSSequence<Accident>;

DDS_Boolean AccidentSeq_initialize(AccidentSeq *self);
DDS_Boolean AccidentSeq_finalize(AccidentSeq *self);

DDS_Boolean AccidentSeq_get_element_pointers_allocation(const AccidentSeq *self);
DDS_Boolean AccidentSeq_set_element_pointers_allocation(AccidentSeq *self, DDS_Boolean allocatePointers);
DDS_Boolean AccidentSeq_set_element_allocation_params(AccidentSeq *self, const DDS_TypeAllocationParams_t *params);
void AccidentSeq_get_element_allocation_params(AccidentSeq *self, DDS_TypeAllocationParams_t *params);
DDS_Boolean AccidentSeq_set_element_deallocation_params(AccidentSeq *self,
                                                        const DDS_TypeDeallocationParams_t *params);
void AccidentSeq_get_element_deallocation_params(AccidentSeq *self, DDS_TypeDeallocationParams_t *params);

DDS_Long AccidentSeq_get_maximum(const AccidentSeq *self);
DDS_Boolean AccidentSeq_set_absolute_maximum(AccidentSeq *self, DDS_Long value);
DDS_Boolean AccidentSeq_set_maximum(AccidentSeq *self, DDS_Long new_max);
DDS_Long AccidentSeq_get_length(const AccidentSeq *self);
DDS_Boolean AccidentSeq_set_length(AccidentSeq *self, DDS_Long new_length);
DDS_Boolean AccidentSeq_ensure_length(AccidentSeq *self, DDS_Long length, DDS_Long max);

/* A bad index is logged and element 0 is returned, or a record whose members
 * are all NULL and 0 when there is no element 0. The strings of the result
 * are the element's own: it must not be finalised. */
Accident AccidentSeq_get(const AccidentSeq *self, DDS_Long i);
Accident *AccidentSeq_get_reference(const AccidentSeq *self, DDS_Long i);

DDS_Boolean AccidentSeq_copy_no_alloc(AccidentSeq *self, const AccidentSeq *src);
DDS_Boolean AccidentSeq_copy_no_allocI(AccidentSeq *self, const AccidentSeq *src);
AccidentSeq *AccidentSeq_copy(AccidentSeq *self, const AccidentSeq *src);
DDS_Boolean AccidentSeq_from_array(AccidentSeq *self, const Accident array[], DDS_Long length);
DDS_Boolean AccidentSeq_to_array(AccidentSeq *self, Accident array[], DDS_Long length);

DDS_Boolean AccidentSeq_loan_contiguous(AccidentSeq *self, Accident *buffer, DDS_Long new_length,
                                        DDS_Long new_max);
DDS_Boolean AccidentSeq_loan_discontiguous(AccidentSeq *self, Accident **buffer, DDS_Long new_length,
                                           DDS_Long new_max);
DDS_Boolean AccidentSeq_unloan(AccidentSeq *self);

Accident *AccidentSeq_get_contiguous_bufferI(const AccidentSeq *self);
Accident *AccidentSeq_get_contiguous_buffer(const AccidentSeq *self);
Accident **AccidentSeq_get_discontiguous_bufferI(const AccidentSeq *self);
Accident **AccidentSeq_get_discontiguous_buffer(const AccidentSeq *self);
DDS_Boolean AccidentSeq_has_ownership(const AccidentSeq *self);

void AccidentSeq_get_read_tokenI(const AccidentSeq *self, void **token1, void **token2);
void AccidentSeq_set_read_tokenI(AccidentSeq *self, void *token1, void *token2);

#endif
