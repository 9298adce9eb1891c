/* The sequence: a resizable array of records with a maximum (its capacity), a
 * length (the valid records, from index 0) and an absolute maximum (the bound
 * of the capacity). A sequence either owns its buffer, a contiguous array of
 * initialised records that it allocates and releases itself, or holds a loan:
 * somebody else's array of records, or array of record pointers, that it only
 * points at and never releases.
 *
 * DDSSequence<T> is a plain structure (no base, nothing virtual) so that the
 * free operations in namespace vt::seq apply to any storage of its layout;
 * storage that does not carry DDS_SEQUENCE_INIT_MARK is put into the initial
 * state by the first checking operation. Element behaviour and the name in
 * the log contexts come from SequenceElementTraits<T>.
 *
 * Failures are reported as FALSE, NULL or 0 with a message in the layer's log
 * (submodule DDS_SUBMODULE_MASK_SEQUENCE); nothing throws. */
#ifndef VT_DDS_SEQUENCE_H
#define VT_DDS_SEQUENCE_H

#include "dds_sequence_traits.h"
#include "dds_types.h"

/* Carried by every initialised sequence. */
inline constexpr DDS_Long DDS_SEQUENCE_INIT_MARK = 0x7344;

/* The initial absolute maximum: the largest 32-bit signed value. */
inline constexpr DDS_UnsignedLong DDS_SEQUENCE_ABSOLUTE_MAXIMUM_DEFAULT = 2147483647u;

template <class T>
struct DDSSequence;

namespace vt::seq {

template <class T> DDS_Boolean initialize(DDSSequence<T> *self);
template <class T> DDS_Boolean finalize(DDSSequence<T> *self);

template <class T> DDS_Boolean get_element_pointers_allocation(const DDSSequence<T> *self);
template <class T> DDS_Boolean set_element_pointers_allocation(DDSSequence<T> *self, DDS_Boolean flag);
template <class T>
DDS_Boolean set_element_allocation_params(DDSSequence<T> *self, const DDS_TypeAllocationParams_t *params);
template <class T>
void get_element_allocation_params(DDSSequence<T> *self, DDS_TypeAllocationParams_t *params);
template <class T>
DDS_Boolean set_element_deallocation_params(DDSSequence<T> *self, const DDS_TypeDeallocationParams_t *params);
template <class T>
void get_element_deallocation_params(DDSSequence<T> *self, DDS_TypeDeallocationParams_t *params);

template <class T> DDS_Long get_maximum(const DDSSequence<T> *self);
template <class T> DDS_Boolean set_absolute_maximum(DDSSequence<T> *self, DDS_Long value);
template <class T> DDS_Boolean set_maximum(DDSSequence<T> *self, DDS_Long new_max);
template <class T> DDS_Long get_length(const DDSSequence<T> *self);
template <class T> DDS_Boolean set_length(DDSSequence<T> *self, DDS_Long new_length);
template <class T> DDS_Boolean ensure_length(DDSSequence<T> *self, DDS_Long length, DDS_Long max);
template <class T> DDS_Boolean has_ownership(const DDSSequence<T> *self);

template <class T> T get(const DDSSequence<T> *self, DDS_Long i);
template <class T> T *get_reference(const DDSSequence<T> *self, DDS_Long i);
template <class T> T *get_contiguous_bufferI(const DDSSequence<T> *self);
template <class T> T *get_contiguous_buffer(const DDSSequence<T> *self);
template <class T> T **get_discontiguous_bufferI(const DDSSequence<T> *self);
template <class T> T **get_discontiguous_buffer(const DDSSequence<T> *self);

template <class T> DDS_Boolean copy_no_alloc(DDSSequence<T> *self, const DDSSequence<T> *src);
template <class T> DDS_Boolean copy_no_allocI(DDSSequence<T> *self, const DDSSequence<T> *src);
template <class T> DDSSequence<T> *copy(DDSSequence<T> *self, const DDSSequence<T> *src);
template <class T> DDS_Boolean from_array(DDSSequence<T> *self, const T *array, DDS_Long length);
template <class T> DDS_Boolean to_array(DDSSequence<T> *self, T *array, DDS_Long length);

template <class T>
DDS_Boolean loan_contiguous(DDSSequence<T> *self, T *buffer, DDS_Long new_length, DDS_Long new_max);
template <class T>
DDS_Boolean loan_discontiguous(DDSSequence<T> *self, T **buffer, DDS_Long new_length, DDS_Long new_max);
template <class T> DDS_Boolean unloan(DDSSequence<T> *self);

template <class T> void get_read_tokenI(const DDSSequence<T> *self, void **token1, void **token2);
template <class T> void set_read_tokenI(DDSSequence<T> *self, void *token1, void *token2);

} // namespace vt::seq

template <class T>
struct DDSSequence {
    DDS_Boolean _owned;
    T *_contiguous_buffer;
    T **_discontiguous_buffer;
    DDS_UnsignedLong _maximum;
    DDS_UnsignedLong _length;
    DDS_Long _sequence_init;
    void *_read_token1;
    void *_read_token2;
    DDS_SeqElementTypeAllocationParams_t _elementAllocParams;
    DDS_SeqElementTypeDeallocationParams_t _elementDeallocParams;
    DDS_UnsignedLong _absolute_maximum;

    /* An owned sequence with new_max initialised records and length 0; when
     * the maximum cannot be set it stays 0 (the log tells why). */
    explicit DDSSequence(DDS_Long new_max = 0);
    /* Always owns its copy, also of a lent source. */
    DDSSequence(const DDSSequence &src);
    /* Releases an owned buffer; a lent one is refused and left to its lender. */
    ~DDSSequence();
    DDSSequence &operator=(const DDSSequence &src);

    bool element_pointers_allocation(bool allocate_pointers);
    bool element_pointers_allocation();
    bool element_allocation_params(const DDS_TypeAllocationParams_t &params);
    DDS_TypeAllocationParams_t element_allocation_params();
    bool element_deallocation_params(const DDS_TypeDeallocationParams_t &params);
    DDS_TypeDeallocationParams_t element_deallocation_params();

    DDS_Long maximum() const { return (DDS_Long)_maximum; }
    bool maximum(DDS_Long new_max);
    bool absolute_maximum(DDS_Long new_absolute_max);
    DDS_Long length() const { return (DDS_Long)_length; }
    bool length(DDS_Long new_length);
    bool ensure_length(DDS_Long length, DDS_Long max);
    bool has_ownership() { return _owned != 0; }

    bool copy_no_alloc(const DDSSequence &src);
    bool copy(const DDSSequence &src);
    bool from_array(const T *array, DDS_Long length);
    bool to_array(T *array, DDS_Long length);

    bool loan_contiguous(T *buffer, DDS_Long new_length, DDS_Long new_max);
    bool loan_discontiguous(T **buffer, DDS_Long new_length, DDS_Long new_max);
    bool unloan();

    T *get_contiguous_bufferI() const { return _contiguous_buffer; }
    T *get_contiguous_buffer() const { return _contiguous_buffer; }
    T **get_discontiguous_bufferI() const { return _discontiguous_buffer; }
    T **get_discontiguous_buffer() const { return _discontiguous_buffer; }

    void get_read_tokenI(void **token1, void **token2) const;
    void set_read_tokenI(void *token1, void *token2);

    /* Element access. An index outside 0 to length - 1 is logged and yields a
     * value-initialised stand-in record of the calling thread, never memory
     * outside the buffer; set_at then copies nothing. */
    T &set_at(DDS_Long i, const T &value);
    const T &get_at(DDS_Long i) const;
    const T &operator[](DDS_Long i) const;
    T &operator[](DDS_Long i);
};

#include "detail/dds_sequence_impl.h"

#endif
