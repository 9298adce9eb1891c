// AccidentSeq: the generic sequence instantiated for Accident.
#include "AccidentSeq.h"

template struct DDSSequence<Accident>;

DDS_Boolean AccidentSeq_initialize(AccidentSeq *self) { return dds_seq::initialize(self); }
DDS_Boolean AccidentSeq_finalize(AccidentSeq *self) { return dds_seq::finalize(self); }

DDS_Boolean AccidentSeq_get_element_pointers_allocation(const AccidentSeq *self)
{
    return dds_seq::get_element_pointers_allocation(self);
}
DDS_Boolean AccidentSeq_set_element_pointers_allocation(AccidentSeq *self, DDS_Boolean allocatePointers)
{
    return dds_seq::set_element_pointers_allocation(self, allocatePointers);
}
DDS_Boolean AccidentSeq_set_element_allocation_params(AccidentSeq *self, const DDS_TypeAllocationParams_t *params)
{
    return dds_seq::set_element_allocation_params(self, params);
}
void AccidentSeq_get_element_allocation_params(AccidentSeq *self, DDS_TypeAllocationParams_t *params)
{
    dds_seq::get_element_allocation_params(self, params);
}
DDS_Boolean AccidentSeq_set_element_deallocation_params(AccidentSeq *self,
                                                        const DDS_TypeDeallocationParams_t *params)
{
    return dds_seq::set_element_deallocation_params(self, params);
}
void AccidentSeq_get_element_deallocation_params(AccidentSeq *self, DDS_TypeDeallocationParams_t *params)
{
    dds_seq::get_element_deallocation_params(self, params);
}

DDS_Long AccidentSeq_get_maximum(const AccidentSeq *self) { return dds_seq::get_maximum(self); }
DDS_Boolean AccidentSeq_set_absolute_maximum(AccidentSeq *self, DDS_Long value)
{
    return dds_seq::set_absolute_maximum(self, value);
}
DDS_Boolean AccidentSeq_set_maximum(AccidentSeq *self, DDS_Long new_max) { return dds_seq::set_maximum(self, new_max); }
DDS_Long AccidentSeq_get_length(const AccidentSeq *self) { return dds_seq::get_length(self); }
DDS_Boolean AccidentSeq_set_length(AccidentSeq *self, DDS_Long new_length)
{
    return dds_seq::set_length(self, new_length);
}
DDS_Boolean AccidentSeq_ensure_length(AccidentSeq *self, DDS_Long length, DDS_Long max)
{
    return dds_seq::ensure_length(self, length, max);
}

Accident AccidentSeq_get(const AccidentSeq *self, DDS_Long i) { return dds_seq::get(self, i); }
Accident *AccidentSeq_get_reference(const AccidentSeq *self, DDS_Long i) { return dds_seq::get_reference(self, i); }

DDS_Boolean AccidentSeq_copy_no_alloc(AccidentSeq *self, const AccidentSeq *src)
{
    return dds_seq::copy_no_alloc(self, src);
}
DDS_Boolean AccidentSeq_copy_no_allocI(AccidentSeq *self, const AccidentSeq *src)
{
    return dds_seq::copy_no_allocI(self, src);
}
AccidentSeq *AccidentSeq_copy(AccidentSeq *self, const AccidentSeq *src) { return dds_seq::copy(self, src); }
DDS_Boolean AccidentSeq_from_array(AccidentSeq *self, const Accident array[], DDS_Long length)
{
    return dds_seq::from_array(self, array, length);
}
DDS_Boolean AccidentSeq_to_array(AccidentSeq *self, Accident array[], DDS_Long length)
{
    return dds_seq::to_array(self, array, length);
}

DDS_Boolean AccidentSeq_loan_contiguous(AccidentSeq *self, Accident *buffer, DDS_Long new_length,
                                        DDS_Long new_max)
{
    return dds_seq::loan_contiguous(self, buffer, new_length, new_max);
}
DDS_Boolean AccidentSeq_loan_discontiguous(AccidentSeq *self, Accident **buffer, DDS_Long new_length,
                                           DDS_Long new_max)
{
    return dds_seq::loan_discontiguous(self, buffer, new_length, new_max);
}
DDS_Boolean AccidentSeq_unloan(AccidentSeq *self) { return dds_seq::unloan(self); }

Accident *AccidentSeq_get_contiguous_bufferI(const AccidentSeq *self) { return dds_seq::get_contiguous_bufferI(self); }
Accident *AccidentSeq_get_contiguous_buffer(const AccidentSeq *self) { return dds_seq::get_contiguous_buffer(self); }
Accident **AccidentSeq_get_discontiguous_bufferI(const AccidentSeq *self)
{
    return dds_seq::get_discontiguous_bufferI(self);
}
Accident **AccidentSeq_get_discontiguous_buffer(const AccidentSeq *self)
{
    return dds_seq::get_discontiguous_buffer(self);
}
DDS_Boolean AccidentSeq_has_ownership(const AccidentSeq *self) { return dds_seq::has_ownership(self); }

void AccidentSeq_get_read_tokenI(const AccidentSeq *self, void **token1, void **token2)
{
    dds_seq::get_read_tokenI(self, token1, token2);
}
void AccidentSeq_set_read_tokenI(AccidentSeq *self, void *token1, void *token2)
{
    dds_seq::set_read_tokenI(self, token1, token2);
}
