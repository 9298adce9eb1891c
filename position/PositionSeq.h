/* PositionSeq: the resizable, loanable sequence of Position records, and its
 * operations as free functions. Records are initialised, copied and released
 * with the Position_ record functions; log contexts read "PositionSeq_...". */
#ifndef VT_POSITION_SEQ_H
#define VT_POSITION_SEQ_H

#include "Position.h"
#include "dds_sequence.h"
#include "dds_types.h"
#include "typekit/record_sequence.h"

template <>
struct SequenceElementTraits<Position>
    : vt::typekit::RecordElements<Position, Position_initialize_w_params, Position_finalize_w_params, Position_copy> {
    static constexpr const char *name = "PositionSeq";
};

typedef DDSSequence<Position> PositionSeq;

extern template struct DDSSequence<Position>;

DDS_Boolean PositionSeq_initialize(PositionSeq *self);
DDS_Boolean PositionSeq_finalize(PositionSeq *self);

DDS_Boolean PositionSeq_get_element_pointers_allocation(const PositionSeq *self);
DDS_Boolean PositionSeq_set_element_pointers_allocation(PositionSeq *self, DDS_Boolean allocatePointers);
DDS_Boolean PositionSeq_set_element_allocation_params(PositionSeq *self, const DDS_TypeAllocationParams_t *params);
void PositionSeq_get_element_allocation_params(PositionSeq *self, DDS_TypeAllocationParams_t *params);
DDS_Boolean PositionSeq_set_element_deallocation_params(PositionSeq *self,
                                                        const DDS_TypeDeallocationParams_t *params);
void PositionSeq_get_element_deallocation_params(PositionSeq *self, DDS_TypeDeallocationParams_t *params);

DDS_Long PositionSeq_get_maximum(const PositionSeq *self);
DDS_Boolean PositionSeq_set_absolute_maximum(PositionSeq *self, DDS_Long value);
DDS_Boolean PositionSeq_set_maximum(PositionSeq *self, DDS_Long new_max);
DDS_Long PositionSeq_get_length(const PositionSeq *self);
DDS_Boolean PositionSeq_set_length(PositionSeq *self, DDS_Long new_length);
DDS_Boolean PositionSeq_ensure_length(PositionSeq *self, DDS_Long length, DDS_Long max);

/* A bad index is logged and element 0 is returned, or a record whose members
 * are all NULL and 0 when there is no element 0. The strings of the result
 * are the element's own: it must not be finalised. */
Position PositionSeq_get(const PositionSeq *self, DDS_Long i);
Position *PositionSeq_get_reference(const PositionSeq *self, DDS_Long i);

DDS_Boolean PositionSeq_copy_no_alloc(PositionSeq *self, const PositionSeq *src);
DDS_Boolean PositionSeq_copy_no_allocI(PositionSeq *self, const PositionSeq *src);
PositionSeq *PositionSeq_copy(PositionSeq *self, const PositionSeq *src);
DDS_Boolean PositionSeq_from_array(PositionSeq *self, const Position array[], DDS_Long length);
DDS_Boolean PositionSeq_to_array(PositionSeq *self, Position array[], DDS_Long length);

DDS_Boolean PositionSeq_loan_contiguous(PositionSeq *self, Position *buffer, DDS_Long new_length,
                                        DDS_Long new_max);
DDS_Boolean PositionSeq_loan_discontiguous(PositionSeq *self, Position **buffer, DDS_Long new_length,
                                           DDS_Long new_max);
DDS_Boolean PositionSeq_unloan(PositionSeq *self);

Position *PositionSeq_get_contiguous_bufferI(const PositionSeq *self);
Position *PositionSeq_get_contiguous_buffer(const PositionSeq *self);
Position **PositionSeq_get_discontiguous_bufferI(const PositionSeq *self);
Position **PositionSeq_get_discontiguous_buffer(const PositionSeq *self);
DDS_Boolean PositionSeq_has_ownership(const PositionSeq *self);

void PositionSeq_get_read_tokenI(const PositionSeq *self, void **token1, void **token2);
void PositionSeq_set_read_tokenI(PositionSeq *self, void *token1, void *token2);

#endif
