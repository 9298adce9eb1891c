// PositionSeq: the generic sequence instantiated for Position.
#include "PositionSeq.h"

template struct DDSSequence<Position>;

DDS_Boolean PositionSeq_initialize(PositionSeq *self) { return vt::seq::initialize(self); }
DDS_Boolean PositionSeq_finalize(PositionSeq *self) { return vt::seq::finalize(self); }

DDS_Boolean PositionSeq_get_element_pointers_allocation(const PositionSeq *self)
{
    return vt::seq::get_element_pointers_allocation(self);
}
DDS_Boolean PositionSeq_set_element_pointers_allocation(PositionSeq *self, DDS_Boolean allocatePointers)
{
    return vt::seq::set_element_pointers_allocation(self, allocatePointers);
}
DDS_Boolean PositionSeq_set_element_allocation_params(PositionSeq *self, const DDS_TypeAllocationParams_t *params)
{
    return vt::seq::set_element_allocation_params(self, params);
}
void PositionSeq_get_element_allocation_params(PositionSeq *self, DDS_TypeAllocationParams_t *params)
{
    vt::seq::get_element_allocation_params(self, params);
}
DDS_Boolean PositionSeq_set_element_deallocation_params(PositionSeq *self,
                                                        const DDS_TypeDeallocationParams_t *params)
{
    return vt::seq::set_element_deallocation_params(self, params);
}
void PositionSeq_get_element_deallocation_params(PositionSeq *self, DDS_TypeDeallocationParams_t *params)
{
    vt::seq::get_element_deallocation_params(self, params);
}

DDS_Long PositionSeq_get_maximum(const PositionSeq *self) { return vt::seq::get_maximum(self); }
DDS_Boolean PositionSeq_set_absolute_maximum(PositionSeq *self, DDS_Long value)
{
    return vt::seq::set_absolute_maximum(self, value);
}
DDS_Boolean PositionSeq_set_maximum(PositionSeq *self, DDS_Long new_max) { return vt::seq::set_maximum(self, new_max); }
DDS_Long PositionSeq_get_length(const PositionSeq *self) { return vt::seq::get_length(self); }
DDS_Boolean PositionSeq_set_length(PositionSeq *self, DDS_Long new_length)
{
    return vt::seq::set_length(self, new_length);
}
DDS_Boolean PositionSeq_ensure_length(PositionSeq *self, DDS_Long length, DDS_Long max)
{
    return vt::seq::ensure_length(self, length, max);
}

Position PositionSeq_get(const PositionSeq *self, DDS_Long i) { return vt::seq::get(self, i); }
Position *PositionSeq_get_reference(const PositionSeq *self, DDS_Long i) { return vt::seq::get_reference(self, i); }

DDS_Boolean PositionSeq_copy_no_alloc(PositionSeq *self, const PositionSeq *src)
{
    return vt::seq::copy_no_alloc(self, src);
}
DDS_Boolean PositionSeq_copy_no_allocI(PositionSeq *self, const PositionSeq *src)
{
    return vt::seq::copy_no_allocI(self, src);
}
PositionSeq *PositionSeq_copy(PositionSeq *self, const PositionSeq *src) { return vt::seq::copy(self, src); }
DDS_Boolean PositionSeq_from_array(PositionSeq *self, const Position array[], DDS_Long length)
{
    return vt::seq::from_array(self, array, length);
}
DDS_Boolean PositionSeq_to_array(PositionSeq *self, Position array[], DDS_Long length)
{
    return vt::seq::to_array(self, array, length);
}

DDS_Boolean PositionSeq_loan_contiguous(PositionSeq *self, Position *buffer, DDS_Long new_length,
                                        DDS_Long new_max)
{
    return vt::seq::loan_contiguous(self, buffer, new_length, new_max);
}
DDS_Boolean PositionSeq_loan_discontiguous(PositionSeq *self, Position **buffer, DDS_Long new_length,
                                           DDS_Long new_max)
{
    return vt::seq::loan_discontiguous(self, buffer, new_length, new_max);
}
DDS_Boolean PositionSeq_unloan(PositionSeq *self) { return vt::seq::unloan(self); }

Position *PositionSeq_get_contiguous_bufferI(const PositionSeq *self) { return vt::seq::get_contiguous_bufferI(self); }
Position *PositionSeq_get_contiguous_buffer(const PositionSeq *self) { return vt::seq::get_contiguous_buffer(self); }
Position **PositionSeq_get_discontiguous_bufferI(const PositionSeq *self)
{
    return vt::seq::get_discontiguous_bufferI(self);
}
Position **PositionSeq_get_discontiguous_buffer(const PositionSeq *self)
{
    return vt::seq::get_discontiguous_buffer(self);
}
DDS_Boolean PositionSeq_has_ownership(const PositionSeq *self) { return vt::seq::has_ownership(self); }

void PositionSeq_get_read_tokenI(const PositionSeq *self, void **token1, void **token2)
{
    vt::seq::get_read_tokenI(self, token1, token2);
}
void PositionSeq_set_read_tokenI(PositionSeq *self, void *token1, void *token2)
{
    vt::seq::set_read_tokenI(self, token1, token2);
}
