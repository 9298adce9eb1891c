// AccidentSeq: the generic sequence instantiated for Accident.
#include "AccidentSeq.h"

template struct DDSSequence<Accident>;

DDS_Boolean AccidentSeq_initialize(AccidentSeq *self) { return vt::seq::initialize(self); }
DDS_Boolean AccidentSeq_finalize(AccidentSeq *self) { return vt::seq::finalize(self); }

DDS_Boolean AccidentSeq_get_element_pointers_allocation(const AccidentSeq *self)
{
    return vt::seq::get_element_pointers_allocation(self);
}
DDS_Boolean AccidentSeq_set_element_pointers_allocation(AccidentSeq *self, DDS_Boolean allocatePointers)
{
    return vt::seq::set_element_pointers_allocation(self, allocatePointers);
}
DDS_Boolean AccidentSeq_set_element_allocation_params(AccidentSeq *self, const DDS_TypeAllocationParams_t *params)
{
    return vt::seq::set_element_allocation_params(self, params);
}
void AccidentSeq_get_element_allocation_params(AccidentSeq *self, DDS_TypeAllocationParams_t *params)
{
    vt::seq::get_element_allocation_params(self, params);
}
DDS_Boolean AccidentSeq_set_element_deallocation_params(AccidentSeq *self,
                                                        const DDS_TypeDeallocationParams_t *params)
{
    return vt::seq::set_element_deallocation_params(self, params);
}
void AccidentSeq_get_element_deallocation_params(AccidentSeq *self, DDS_TypeDeallocationParams_t *params)
{
    vt::seq::get_element_deallocation_params(self, params);
}

DDS_Long AccidentSeq_get_maximum(const AccidentSeq *self) { return vt::seq::get_maximum(self); }
DDS_Boolean AccidentSeq_set_absolute_maximum(AccidentSeq *self, DDS_Long value)
{
    return vt::seq::set_absolute_maximum(self, value);
}
DDS_Boolean AccidentSeq_set_maximum(AccidentSeq *self, DDS_Long new_max) { return vt::seq::set_maximum(self, new_max); }
DDS_Long AccidentSeq_get_length(const AccidentSeq *self) { return vt::seq::get_length(self); }
DDS_Boolean AccidentSeq_set_length(AccidentSeq *self, DDS_Long new_length)
{
    return vt::seq::set_length(self, new_length);
}
DDS_Boolean AccidentSeq_ensure_length(AccidentSeq *self, DDS_Long length, DDS_Long max)
{
    return vt::seq::ensure_length(self, length, max);
}

Accident AccidentSeq_get(const AccidentSeq *self, DDS_Long i) { return vt::seq::get(self, i); }
Accident *AccidentSeq_get_reference(const AccidentSeq *self, DDS_Long i) { return vt::seq::get_reference(self, i); }

DDS_Boolean AccidentSeq_copy_no_alloc(AccidentSeq *self, const AccidentSeq *src)
{
    return vt::seq::copy_no_alloc(self, src);
}
DDS_Boolean AccidentSeq_copy_no_allocI(AccidentSeq *self, const AccidentSeq *src)
{
    return vt::seq::copy_no_allocI(self, src);
}
AccidentSeq *AccidentSeq_copy(AccidentSeq *self, const AccidentSeq *src) { return vt::seq::copy(self, src); }
DDS_Boolean AccidentSeq_from_array(AccidentSeq *self, const Accident array[], DDS_Long length)
{
    return vt::seq::from_array(self, array, length);
}
DDS_Boolean AccidentSeq_to_array(AccidentSeq *self, Accident array[], DDS_Long length)
{
    return vt::seq::to_array(self, array, length);
}

DDS_Boolean AccidentSeq_loan_contiguous(AccidentSeq *self, Accident *buffer, DDS_Long new_length,
                                        DDS_Long new_max)
{
    return vt::seq::loan_contiguous(self, buffer, new_length, new_max);
}
DDS_Boolean AccidentSeq_loan_discontiguous(AccidentSeq *self, Accident **buffer, DDS_Long new_length,
                                           DDS_Long new_max)
{
    return vt::seq::loan_discontiguous(self, buffer, new_length, new_max);
}
DDS_Boolean AccidentSeq_unloan(AccidentSeq *self) { return vt::seq::unloan(self); }

Accident *AccidentSeq_get_contiguous_bufferI(const AccidentSeq *self) { return vt::seq::get_contiguous_bufferI(self); }
Accident *AccidentSeq_get_contiguous_buffer(const AccidentSeq *self) { return vt::seq::get_contiguous_buffer(self); }
Accident **AccidentSeq_get_discontiguous_bufferI(const AccidentSeq *self)
{
    return vt::seq::get_discontiguous_bufferI(self);
}
Accident **AccidentSeq_get_discontiguous_buffer(const AccidentSeq *self)
{
    return vt::seq::get_discontiguous_buffer(self);
}
DDS_Boolean AccidentSeq_has_ownership(const AccidentSeq *self) { return vt::seq::has_ownership(self); }

void AccidentSeq_get_read_tokenI(const AccidentSeq *self, void **token1, void **token2)
{
    vt::seq::get_read_tokenI(self, token1, token2);
}
void AccidentSeq_set_read_tokenI(AccidentSeq *self, void *token1, void *token2)
{
    vt::seq::set_read_tokenI(self, token1, token2);
}
