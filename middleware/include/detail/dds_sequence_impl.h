/* Private to the sequence: the generic operations and the class members.
 * Included by dds_sequence.h only. */
#ifndef VT_DETAIL_DDS_SEQUENCE_IMPL_H
#define VT_DETAIL_DDS_SEQUENCE_IMPL_H

#include <new>

#include "dds_log.h"
#include "detail/dds_sequence_context.h"

namespace vt::seq::detail {

// Implements a growable sequence of records that either owns its array or borrows one from a
// lender. The free functions hold the logic: they check their arguments, most of them put unmarked
// storage into its initial state, and they log refusals under a per-operation context; the class
// members forward to them. Arrays are allocated and released in set_maximum alone, which
// set_length, ensure_length, copy and the destructor reach when the size has to change. The
// ownership flag ties it together: while a loan is in place set_maximum refuses, so unloan must
// come before any resizing. Indexed access and copies find their records through one shared
// helper.
template <class... Args>
inline void log_error(const char *ctx, const RTILogMessage &message, Args... args)
{
    DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DDS_SUBMODULE_MASK_SEQUENCE, ctx, &message, args...);
}

// True when the argument is there; otherwise logs it as a bad parameter
// under the operation's context.
template <class P>
inline bool present(const char *ctx, const P *arg, const char *name)
{
    if (arg) return true;
    log_error(ctx, DDS_LOG_BAD_PARAMETER_s, name);
    return false;
}

// Same route as log_error but at the local level, for events that are not failures; ensure_length
// uses it to note that it is about to grow the array.
template <class... Args>
inline void log_local(const char *ctx, const RTILogMessage &message, Args... args)
{
    DDSLog_emit(RTI_LOG_BIT_LOCAL, DDS_SUBMODULE_MASK_SEQUENCE, ctx, &message, args...);
}

/* The initial state; nothing that the old fields point to is released. */
template <class T>
void reset(DDSSequence<T> *s)
{
    // An empty sequence counts as the owner of its missing array; without this set_maximum would
    // take it for a loan and refuse to allocate.
    s->_owned = DDS_BOOLEAN_TRUE;
    s->_contiguous_buffer = nullptr;
    s->_discontiguous_buffer = nullptr;
    s->_maximum = 0;
    s->_length = 0;
    s->_sequence_init = DDS_SEQUENCE_INIT_MARK;
    s->_read_token1 = nullptr;
    s->_read_token2 = nullptr;
    s->_elementAllocParams = DDS_TYPE_ALLOCATION_PARAMS_DEFAULT;
    s->_elementDeallocParams = DDS_TYPE_DEALLOCATION_PARAMS_DEFAULT;
    s->_absolute_maximum = DDS_SEQUENCE_ABSOLUTE_MAXIMUM_DEFAULT;
}

/* Lazy initialisation of storage that was never initialised. Operations
 * that take the sequence read-only do it too, so they write through const:
 * a constructed sequence always carries the mark, so only raw storage is
 * ever written here. */
template <class T>
void ensure_marked(const DDSSequence<T> *s)
{
    if (s->_sequence_init != DDS_SEQUENCE_INIT_MARK) reset(const_cast<DDSSequence<T> *>(s));
}

/* The opening that most operations share: true when the sequence is there,
 * after putting storage that was never initialised into the initial state;
 * otherwise logs it as a bad parameter under the operation's context. */
template <class T>
bool present_marked(const char *ctx, const DDSSequence<T> *self)
{
    if (!present(ctx, self, "self")) return false;
    ensure_marked(self);
    return true;
}

/* Element i: through the pointer array when there is one, else in the array
 * of records; NULL when the sequence has neither. Element access and the
 * copies use this one rule, so that a sequence holding both pointers (a loan
 * of one kind made on a maximum-0 loan of the other) is always walked through
 * the buffer whose size `_maximum` describes. */
template <class T>
T *element(const DDSSequence<T> *s, DDS_UnsignedLong i)
{
    // The index is not checked here: callers first compare it with the length or the maximum. An
    // entry of the pointer array may itself be NULL, which is why callers test the result even for
    // a valid index.
    if (s->_discontiguous_buffer) return s->_discontiguous_buffer[i];
    return s->_contiguous_buffer ? s->_contiguous_buffer + i : nullptr;
}

/* Both loans share their checks; `buffer` is the array of either kind. */
template <int op, class T>
bool loan_allowed(DDSSequence<T> *self, const void *buffer, DDS_Long new_length, DDS_Long new_max)
{
    // The operation is a template argument so that a refusal is logged under the loan function
    // that was called, not under this shared check.
    const char *ctx = context<op, T>();
    if (!present_marked(ctx, self)) return false;
    // A loan overwrites the buffer pointer, so a sequence that still has records must give them up
    // first: an owner through set_maximum(0), a borrower through unloan. Otherwise the old array
    // would be lost.
    if (self->_maximum != 0) {
        log_error(ctx, RTI_LOG_ASSERT_FAILURE_s, "max size must be 0");
        return false;
    }
    // Must precede the unsigned cast further down, which would turn a negative maximum into a huge
    // one.
    if (new_length < 0 || new_max < 0) {
        log_error(ctx, RTI_LOG_ASSERT_FAILURE_s, "negative argument");
        return false;
    }
    if (new_length > new_max) {
        log_error(ctx, RTI_LOG_INSUFFICIENT_SPACE_FAILURE_dd, (int)new_max, (int)new_length);
        return false;
    }
    // A NULL buffer is accepted with a maximum of 0, which lets from_array and to_array take an
    // empty array without a special case.
    if (new_max > 0 && !buffer) {
        log_error(ctx, RTI_LOG_ASSERT_FAILURE_s, "NULL buffer can't have non-zero maximum");
        return false;
    }
    if ((DDS_UnsignedLong)new_max > self->_absolute_maximum) {
        log_error(ctx, RTI_LOG_ASSERT_FAILURE_s, "new_max greater than absolute maximum size");
        return false;
    }
    return true;
}

/* What operator[] and friends hand out for an index without an element. */
template <class T>
T &stand_in()
{
    static thread_local T record{};
    // Wipes whatever an earlier caller wrote through its reference. A reference obtained before in
    // the same thread names this same record and sees the reset too.
    record = T();
    return record;
}

} // namespace vt::seq::detail

namespace vt::seq {

/* ---- initialisation and release ---- */

template <class T>
DDS_Boolean initialize(DDSSequence<T> *self)
{
    const char *ctx = vt::seq::detail::context<vt::seq::detail::OP_INITIALIZE, T>();
    if (!vt::seq::detail::present(ctx, self, "self")) return DDS_BOOLEAN_FALSE;
    // Meant for raw storage or a sequence already finalised: an array that the sequence still owns
    // would lose its last pointer here.
    vt::seq::detail::reset(self);
    return DDS_BOOLEAN_TRUE;
}

// Releases the records by setting the maximum to 0. A loaned sequence is refused and keeps its
// loan, so call unloan first. Afterwards the mark, the element parameters and the absolute maximum
// are still in place and the sequence can grow again.
template <class T>
DDS_Boolean finalize(DDSSequence<T> *self)
{
    return set_maximum(self, 0);
}

/* ---- element parameters (no lazy initialisation) ---- */

template <class T>
DDS_Boolean get_element_pointers_allocation(const DDSSequence<T> *self)
{
    const char *ctx = vt::seq::detail::context<vt::seq::detail::OP_GET_ELEMENT_POINTERS_ALLOCATION, T>();
    if (!vt::seq::detail::present(ctx, self, "self")) return DDS_BOOLEAN_FALSE;
    return self->_elementAllocParams.allocate_pointers;
}

// The storage must be initialised beforehand. On storage without the mark, the next operation that
// calls ensure_marked would reset the fields and put the default parameters back over the flag set
// here.
template <class T>
DDS_Boolean set_element_pointers_allocation(DDSSequence<T> *self, DDS_Boolean flag)
{
    const char *ctx = vt::seq::detail::context<vt::seq::detail::OP_SET_ELEMENT_POINTERS_ALLOCATION, T>();
    if (!vt::seq::detail::present(ctx, self, "self")) return DDS_BOOLEAN_FALSE;
    // Existing records were initialised under the current policy. Changing it while they exist
    // would have them released under a different policy from the one that allocated them.
    if (self->_maximum != 0) {
        vt::seq::detail::log_error(ctx, RTI_LOG_ASSERT_FAILURE_s,
                  "Pointers allocation policy can be configured only when the maximum size of the sequence is 0");
        return DDS_BOOLEAN_FALSE;
    }
    self->_elementAllocParams.allocate_pointers = flag;
    // One flag drives both sides, so that pointers allocated with a record are also deleted with
    // it.
    self->_elementDeallocParams.delete_pointers = flag;
    return DDS_BOOLEAN_TRUE;
}

template <class T>
DDS_Boolean set_element_allocation_params(DDSSequence<T> *self, const DDS_TypeAllocationParams_t *params)
{
    const char *ctx = vt::seq::detail::context<vt::seq::detail::OP_SET_ELEMENT_ALLOCATION_PARAMS, T>();
    if (!vt::seq::detail::present(ctx, self, "self")) return DDS_BOOLEAN_FALSE;
    if (!vt::seq::detail::present(ctx, params, "params")) return DDS_BOOLEAN_FALSE;
    // Same rule as for the pointer flag: the parameters apply when set_maximum initialises
    // records, so they have to be settled before there are any.
    if (self->_maximum != 0) {
        vt::seq::detail::log_error(ctx, RTI_LOG_ASSERT_FAILURE_s,
                  "Member allocation parameters can be configured only when the maximum size of the sequence is 0");
        return DDS_BOOLEAN_FALSE;
    }
    // Only the allocation side changes here; the deallocation parameters keep their values and
    // have their own setter.
    self->_elementAllocParams.allocate_pointers = params->allocate_pointers;
    self->_elementAllocParams.allocate_optional_members = params->allocate_optional_members;
    self->_elementAllocParams.allocate_memory = params->allocate_memory;
    return DDS_BOOLEAN_TRUE;
}

template <class T>
void get_element_allocation_params(DDSSequence<T> *self, DDS_TypeAllocationParams_t *params)
{
    const char *ctx = vt::seq::detail::context<vt::seq::detail::OP_GET_ELEMENT_ALLOCATION_PARAMS, T>();
    if (!vt::seq::detail::present(ctx, self, "self")) return;
    if (!vt::seq::detail::present(ctx, params, "params")) return;
    params->allocate_pointers = self->_elementAllocParams.allocate_pointers;
    params->allocate_optional_members = self->_elementAllocParams.allocate_optional_members;
    params->allocate_memory = self->_elementAllocParams.allocate_memory;
}

// Allowed at any maximum, unlike the allocation setter. The values are read when records are
// finalised, so a change also applies to records that already exist.
template <class T>
DDS_Boolean set_element_deallocation_params(DDSSequence<T> *self, const DDS_TypeDeallocationParams_t *params)
{
    const char *ctx = vt::seq::detail::context<vt::seq::detail::OP_SET_ELEMENT_DEALLOCATION_PARAMS, T>();
    if (!vt::seq::detail::present(ctx, self, "self")) return DDS_BOOLEAN_FALSE;
    if (!vt::seq::detail::present(ctx, params, "params")) return DDS_BOOLEAN_FALSE;
    self->_elementDeallocParams.delete_pointers = params->delete_pointers;
    self->_elementDeallocParams.delete_optional_members = params->delete_optional_members;
    return DDS_BOOLEAN_TRUE;
}

/* Reports under the setter's context. */
template <class T>
void get_element_deallocation_params(DDSSequence<T> *self, DDS_TypeDeallocationParams_t *params)
{
    const char *ctx = vt::seq::detail::context<vt::seq::detail::OP_SET_ELEMENT_DEALLOCATION_PARAMS, T>();
    if (!vt::seq::detail::present(ctx, self, "self")) return;
    if (!vt::seq::detail::present(ctx, params, "params")) return;
    params->delete_pointers = self->_elementDeallocParams.delete_pointers;
    params->delete_optional_members = self->_elementDeallocParams.delete_optional_members;
}

/* ---- counts and ownership ---- */

template <class T>
DDS_Long get_maximum(const DDSSequence<T> *self)
{
    const char *ctx = vt::seq::detail::context<vt::seq::detail::OP_GET_MAXIMUM, T>();
    // A missing sequence yields 0, the same answer as an empty one; only the log tells them apart.
    // ensure_length builds on this.
    if (!vt::seq::detail::present_marked(ctx, self)) return 0;
    return (DDS_Long)self->_maximum;
}

template <class T>
DDS_Long get_length(const DDSSequence<T> *self)
{
    const char *ctx = vt::seq::detail::context<vt::seq::detail::OP_GET_LENGTH, T>();
    if (!vt::seq::detail::present_marked(ctx, self)) return 0;
    return (DDS_Long)self->_length;
}

template <class T>
DDS_Boolean has_ownership(const DDSSequence<T> *self)
{
    const char *ctx = vt::seq::detail::context<vt::seq::detail::OP_HAS_OWNERSHIP, T>();
    if (!vt::seq::detail::present_marked(ctx, self)) return DDS_BOOLEAN_FALSE;
    return self->_owned;
}

/* Reports under the context of set_maximum. A negative value is stored as
 * its unsigned form. */
template <class T>
DDS_Boolean set_absolute_maximum(DDSSequence<T> *self, DDS_Long value)
{
    const char *ctx = vt::seq::detail::context<vt::seq::detail::OP_SET_MAXIMUM, T>();
    if (!vt::seq::detail::present_marked(ctx, self)) return DDS_BOOLEAN_FALSE;
    // The limit may not drop below what is already allocated: with a maximum of 10, a limit of 4
    // is refused and 10 is accepted. A value of -1 becomes the largest unsigned number, which no
    // requested maximum can exceed.
    if (self->_maximum > (DDS_UnsignedLong)value) {
        vt::seq::detail::log_error(ctx, RTI_LOG_ASSERT_FAILURE_s, "new absolute max cannot be smaller than max");
        return DDS_BOOLEAN_FALSE;
    }
    self->_absolute_maximum = (DDS_UnsignedLong)value;
    return DDS_BOOLEAN_TRUE;
}

/* Every change of the maximum makes a new array of exactly new_max
 * initialised records, copies the kept ones into them and releases the old
 * array with all of its records. When a record cannot be initialised or
 * copied, the new array goes again and the sequence stays as it was. */
template <class T>
DDS_Boolean set_maximum(DDSSequence<T> *self, DDS_Long new_max)
{
    using Traits = SequenceElementTraits<T>;
    const char *ctx = vt::seq::detail::context<vt::seq::detail::OP_SET_MAXIMUM, T>();
    if (!vt::seq::detail::present_marked(ctx, self)) return DDS_BOOLEAN_FALSE;
    if (new_max < 0) {
        vt::seq::detail::log_error(ctx, RTI_LOG_ASSERT_FAILURE_s, "max size must be positive");
        return DDS_BOOLEAN_FALSE;
    }
    const DDS_UnsignedLong n = (DDS_UnsignedLong)new_max;
    if (n > self->_absolute_maximum) {
        vt::seq::detail::log_error(ctx, RTI_LOG_ASSERT_FAILURE_s, "new max cannot be larger than absolute maximum");
        return DDS_BOOLEAN_FALSE;
    }
    // Tested before the comparison with the current maximum, so a loaned sequence is refused even
    // when the size would not change. That is what keeps finalize and the destructor away from a
    // lender's records.
    if (!self->_owned) {
        vt::seq::detail::log_error(ctx, RTI_LOG_ASSERT_FAILURE_s, "buffer must not be loaned");
        return DDS_BOOLEAN_FALSE;
    }
    // Nothing is reallocated for an unchanged size, so element pointers stay valid. Any other size
    // replaces the array and invalidates them.
    if (n == self->_maximum) return DDS_BOOLEAN_TRUE;

    T *fresh = nullptr;
    if (n > 0) {
        // Value-initialised, so that every record has defined members before
        // its initialisation, also when that allocates nothing.
        try {
            fresh = new T[n]();
        } catch (const std::bad_alloc &) {
            vt::seq::detail::log_error(ctx, RTI_LOG_MALLOC_FAILURE_d, (unsigned long)n * (unsigned long)sizeof(T));
            return DDS_BOOLEAN_FALSE;
        }
    }

    // Shrinking cuts the length as well: with a length of 5 and a new maximum of 3, three records
    // are kept; growing to 8 keeps all five.
    const DDS_UnsignedLong kept = self->_length < n ? self->_length : n;
    // The contiguous array is the only one an owner can have here, as loan_discontiguous clears
    // the ownership flag and unloan drops both pointers.
    T *old = self->_contiguous_buffer;
    const DDS_UnsignedLong old_max = self->_maximum;
    bool whole = true;
    // Initialises all n records, not just the kept ones, so that set_length can later raise the
    // length up to the maximum without touching any record. The loop stops at the first failure.
    for (DDS_UnsignedLong i = 0; i < n && whole; ++i)
        whole = Traits::initialize(&fresh[i], &self->_elementAllocParams);
    for (DDS_UnsignedLong i = 0; i < kept && whole; ++i) whole = Traits::copy(&fresh[i], &old[i]);
    if (!whole) {
        // Every record was value-initialised, so each can be released,
        // also one whose initialisation stopped half way.
        for (DDS_UnsignedLong i = 0; i < n; ++i) Traits::finalize(&fresh[i], &self->_elementDeallocParams);
        delete[] fresh;
        return DDS_BOOLEAN_FALSE;
    }

    // The fields change only after every step that can fail has succeeded. With n of 0 the loops
    // above did nothing and the buffer becomes NULL.
    self->_contiguous_buffer = fresh;
    self->_maximum = n;
    self->_length = kept;

    if (old) {
        // Runs to the old maximum rather than the old length, because the records beyond the
        // length were initialised too and may hold memory.
        for (DDS_UnsignedLong i = 0; i < old_max; ++i) Traits::finalize(&old[i], &self->_elementDeallocParams);
        delete[] old;
    }
    return DDS_BOOLEAN_TRUE;
}

template <class T>
DDS_Boolean set_length(DDSSequence<T> *self, DDS_Long new_length)
{
    const char *ctx = vt::seq::detail::context<vt::seq::detail::OP_SET_LENGTH, T>();
    if (!vt::seq::detail::present_marked(ctx, self)) return DDS_BOOLEAN_FALSE;
    // The sign is tested before the cast; a negative length would otherwise be compared as a very
    // large number.
    if (new_length < 0 || (DDS_UnsignedLong)new_length > self->_absolute_maximum) {
        vt::seq::detail::log_error(ctx, RTI_LOG_INSUFFICIENT_SPACE_FAILURE_dd, (int)self->_absolute_maximum,
                                  (int)new_length);
        return DDS_BOOLEAN_FALSE;
    }
    // Within the maximum only the count changes. Records that come into view by raising the length
    // hold whatever they held before; they are not cleared.
    if ((DDS_UnsignedLong)new_length <= self->_maximum) {
        self->_length = (DDS_UnsignedLong)new_length;
        return DDS_BOOLEAN_TRUE;
    }
    // ensure_length calls back into this function, but by then the maximum fits, so the recursion
    // ends. With a maximum of 4 and a new length of 6, it sets the maximum to 6 and the second
    // call merely stores 6.
    return ensure_length(self, new_length, new_length);
}

/* Grows an owned sequence to exactly `max` when `length` does not fit. */
template <class T>
DDS_Boolean ensure_length(DDSSequence<T> *self, DDS_Long length, DDS_Long max)
{
    const char *ctx = vt::seq::detail::context<vt::seq::detail::OP_ENSURE_LENGTH, T>();
    if (length > max) {
        vt::seq::detail::log_error(ctx, RTI_LOG_INSUFFICIENT_SPACE_FAILURE_dd, (int)max, (int)length);
        return DDS_BOOLEAN_FALSE;
    }
    // A NULL sequence needs no test of its own: it reports a maximum of 0, and then either
    // has_ownership or set_length refuses it.
    const DDS_Long current = get_maximum(self);
    // The max argument matters only when the length does not fit. With a current maximum of 10, a
    // request for length 5 and max 20 leaves the array at 10; a request for length 12 and max 20
    // grows it to 20.
    if (current < length) {
        if (!has_ownership(self)) {
            vt::seq::detail::log_error(ctx, DDS_LOG_SEQUENCE_NOT_OWNER);
            return DDS_BOOLEAN_FALSE;
        }
        vt::seq::detail::log_local(ctx, DDS_LOG_MEMORY_ALLOCATED_dd, (int)current, (int)max);
        if (!set_maximum(self, max)) {
            vt::seq::detail::log_error(ctx, RTI_LOG_INSUFFICIENT_SPACE_FAILURE_dd, (int)current, (int)max);
            return DDS_BOOLEAN_FALSE;
        }
    }
    if (!set_length(self, length)) {
        vt::seq::detail::log_error(ctx, DDS_LOG_SET_FAILURE_s, "length");
        return DDS_BOOLEAN_FALSE;
    }
    return DDS_BOOLEAN_TRUE;
}

/* ---- element access ---- */

/* A bad index is logged and element 0 is returned; a sequence without an
 * element 0 (maximum 0), or no sequence at all, yields a value-initialised
 * record. The copy shares the element's pointers: it must not be finalised. */
template <class T>
T get(const DDSSequence<T> *self, DDS_Long i)
{
    const char *ctx = vt::seq::detail::context<vt::seq::detail::OP_GET, T>();
    if (!vt::seq::detail::present_marked(ctx, self)) return T();
    if (i < 0 || (DDS_UnsignedLong)i >= self->_length) {
        vt::seq::detail::log_error(ctx, RTI_LOG_ASSERT_FAILURE_s, "index out of bounds");
        i = 0;
    }
    // Compared with the maximum, not the length: after a bad index the fallback to element 0 also
    // works on a sequence of length 0 whose maximum is at least 1, since that record exists and is
    // initialised.
    if ((DDS_UnsignedLong)i >= self->_maximum) return T();
    const T *e = vt::seq::detail::element(self, (DDS_UnsignedLong)i);
    return e ? *e : T();
}

// Unlike get, a bad index gives NULL and no fallback element. The pointer leads into the
// sequence's own or borrowed storage, so it stops being valid once the maximum changes or the
// lender frees the records.
template <class T>
T *get_reference(const DDSSequence<T> *self, DDS_Long i)
{
    const char *ctx = vt::seq::detail::context<vt::seq::detail::OP_GET_REFERENCE, T>();
    if (!vt::seq::detail::present_marked(ctx, self)) return nullptr;
    if (i < 0 || (DDS_UnsignedLong)i >= self->_length) {
        vt::seq::detail::log_error(ctx, RTI_LOG_ASSERT_FAILURE_s, "index out of bounds");
        return nullptr;
    }
    return vt::seq::detail::element(self, (DDS_UnsignedLong)i);
}

// Hands out the array itself, not a copy. It is NULL for an empty sequence and for one that only
// borrows an array of pointers, so callers that must handle both kinds of loan should go by index.
template <class T>
T *get_contiguous_bufferI(const DDSSequence<T> *self)
{
    const char *ctx = vt::seq::detail::context<vt::seq::detail::OP_GET_CONTIGUOUS_BUFFER, T>();
    if (!vt::seq::detail::present_marked(ctx, self)) return nullptr;
    return self->_contiguous_buffer;
}

template <class T>
T *get_contiguous_buffer(const DDSSequence<T> *self)
{
    return get_contiguous_bufferI(self);
}

// An owned sequence gives NULL, as its records lie in one array; a pointer array comes in through
// loan_discontiguous.
template <class T>
T **get_discontiguous_bufferI(const DDSSequence<T> *self)
{
    const char *ctx = vt::seq::detail::context<vt::seq::detail::OP_GET_DISCONTIGUOUS_BUFFER, T>();
    if (!vt::seq::detail::present_marked(ctx, self)) return nullptr;
    return self->_discontiguous_buffer;
}

template <class T>
T **get_discontiguous_buffer(const DDSSequence<T> *self)
{
    return get_discontiguous_bufferI(self);
}

/* ---- copies ---- */

/* Copies src's elements into the records that self already holds; never
 * grows self. */
template <class T>
DDS_Boolean copy_no_alloc(DDSSequence<T> *self, const DDSSequence<T> *src)
{
    const char *ctx = vt::seq::detail::context<vt::seq::detail::OP_COPY_NO_ALLOC, T>();
    if (!vt::seq::detail::present(ctx, self, "self")) return DDS_BOOLEAN_FALSE;
    if (!vt::seq::detail::present(ctx, src, "src")) return DDS_BOOLEAN_FALSE;
    vt::seq::detail::ensure_marked(self);
    // A borrowed destination that is too small gets the more telling message that it is not the
    // owner. An owned one that is too small passes here and is refused in copy_no_allocI for lack
    // of space.
    if (!self->_owned && src->_length > self->_maximum) {
        vt::seq::detail::log_error(ctx, DDS_LOG_SEQUENCE_NOT_OWNER);
        return DDS_BOOLEAN_FALSE;
    }
    return copy_no_allocI(self, src);
}

/* A source without the mark counts as empty and is left as it is. Results of
 * the element copies are not looked at. */
template <class T>
DDS_Boolean copy_no_allocI(DDSSequence<T> *self, const DDSSequence<T> *src)
{
    const char *ctx = vt::seq::detail::context<vt::seq::detail::OP_COPY_NO_ALLOC_I, T>();
    if (!vt::seq::detail::present(ctx, self, "self")) return DDS_BOOLEAN_FALSE;
    if (!vt::seq::detail::present(ctx, src, "src")) return DDS_BOOLEAN_FALSE;
    const DDS_UnsignedLong count = src->_sequence_init == DDS_SEQUENCE_INIT_MARK ? src->_length : 0;
    // Has to come before set_length, which would grow an owned sequence instead of failing. After
    // this test the call below only stores the new length.
    if (self->_maximum < count) {
        vt::seq::detail::log_error(ctx, RTI_LOG_INSUFFICIENT_SPACE_FAILURE_dd, (int)self->_maximum, (int)count);
        return DDS_BOOLEAN_FALSE;
    }
    if (!set_length(self, (DDS_Long)count)) {
        vt::seq::detail::log_error(ctx, RTI_LOG_INSUFFICIENT_SPACE_FAILURE_dd, (int)self->_absolute_maximum,
                                   (int)count);
        return DDS_BOOLEAN_FALSE;
    }
    for (DDS_UnsignedLong i = 0; i < count; ++i) {
        T *to = vt::seq::detail::element(self, i);
        const T *from = vt::seq::detail::element(src, i);
        // A missing record on either side, such as a NULL entry in a borrowed pointer array, is
        // skipped; the destination record then keeps its old content.
        if (to && from) SequenceElementTraits<T>::copy(to, from);
    }
    return DDS_BOOLEAN_TRUE;
}

/* Grows an owned destination to the source's maximum when the source's
 * length does not fit, then copies. */
template <class T>
DDSSequence<T> *copy(DDSSequence<T> *self, const DDSSequence<T> *src)
{
    const char *ctx = vt::seq::detail::context<vt::seq::detail::OP_COPY, T>();
    if (!vt::seq::detail::present(ctx, self, "self")) return nullptr;
    if (!vt::seq::detail::present(ctx, src, "src")) return nullptr;
    vt::seq::detail::ensure_marked(self);
    // Compares the destination's maximum with the source's length. A source of length 3 and
    // maximum 8 grows a destination of maximum 2 to 8, but leaves one of maximum 5 as it is. A
    // borrowed destination that is too small fails in set_maximum.
    if (get_maximum(self) < get_length(src)) {
        if (!set_maximum(self, get_maximum(src))) return nullptr;
    }
    if (!copy_no_alloc(self, src)) return nullptr;
    return self;
}

/* Lends the array to a temporary sequence and copies from it. */
template <class T>
DDS_Boolean from_array(DDSSequence<T> *self, const T *array, DDS_Long length)
{
    const char *ctx = vt::seq::detail::context<vt::seq::detail::OP_FROM_ARRAY, T>();
    DDSSequence<T> lent(0);
    // The cast drops const just to fit the loan's signature; the temporary serves as a source, so
    // the array is read and not written. Its maximum equals the length, so a destination that is
    // too small grows to exactly that length.
    if (!loan_contiguous(&lent, const_cast<T *>(array), length, length)) {
        vt::seq::detail::log_error(ctx, DDS_LOG_SET_FAILURE_s, "loan contiguous array");
        return DDS_BOOLEAN_FALSE;
    }
    if (!copy(self, &lent)) {
        vt::seq::detail::log_error(ctx, DDS_LOG_SET_FAILURE_s, "copying array sequence");
        return DDS_BOOLEAN_FALSE;
    }
    // The loan goes back before the temporary is destroyed, because its destructor sets the
    // maximum to 0, which is refused and logged as an error while a loan is in place.
    unloan(&lent);
    return DDS_BOOLEAN_TRUE;
}

/* Lends the array to a temporary sequence and copies into it: the array must
 * hold at least the sequence's length of initialised records. */
template <class T>
DDS_Boolean to_array(DDSSequence<T> *self, T *array, DDS_Long length)
{
    const char *ctx = vt::seq::detail::context<vt::seq::detail::OP_TO_ARRAY, T>();
    DDSSequence<T> lent(0);
    if (!loan_contiguous(&lent, array, length, length)) {
        vt::seq::detail::log_error(ctx, DDS_LOG_SET_FAILURE_s, "loan contiguous array");
        return DDS_BOOLEAN_FALSE;
    }
    // Writes straight into the caller's records through the loan. A sequence of length 4 does not
    // fit an array of 3 and is refused with the array untouched; in an array of 10 the first four
    // are written and the other six stay as they were.
    if (!copy_no_allocI(&lent, self)) {
        vt::seq::detail::log_error(ctx, DDS_LOG_SET_FAILURE_s, "copying array sequence");
        return DDS_BOOLEAN_FALSE;
    }
    unloan(&lent);
    return DDS_BOOLEAN_TRUE;
}

/* ---- loans ---- */

template <class T>
DDS_Boolean loan_contiguous(DDSSequence<T> *self, T *buffer, DDS_Long new_length, DDS_Long new_max)
{
    if (!vt::seq::detail::loan_allowed<vt::seq::detail::OP_LOAN_CONTIGUOUS>(self, buffer, new_length, new_max))
        return DDS_BOOLEAN_FALSE;
    // The buffer is borrowed, not copied: it must stay alive until unloan, and its records must
    // already be initialised, since copies into the sequence go into them.
    self->_contiguous_buffer = buffer;
    self->_length = (DDS_UnsignedLong)new_length;
    self->_maximum = (DDS_UnsignedLong)new_max;
    // From here on set_maximum refuses, so the sequence can neither replace nor release the
    // lender's array. Lengths up to the lent maximum can still be set.
    self->_owned = DDS_BOOLEAN_FALSE;
    return DDS_BOOLEAN_TRUE;
}

// Borrows an array of pointers to records, which may lie anywhere. Both the pointer array and the
// records have to outlive the loan.
template <class T>
DDS_Boolean loan_discontiguous(DDSSequence<T> *self, T **buffer, DDS_Long new_length, DDS_Long new_max)
{
    if (!vt::seq::detail::loan_allowed<vt::seq::detail::OP_LOAN_DISCONTIGUOUS>(self, buffer, new_length, new_max))
        return DDS_BOOLEAN_FALSE;
    self->_discontiguous_buffer = buffer;
    self->_maximum = (DDS_UnsignedLong)new_max;
    self->_length = (DDS_UnsignedLong)new_length;
    self->_owned = DDS_BOOLEAN_FALSE;
    return DDS_BOOLEAN_TRUE;
}

/* Forgets the loan; the lender's records are not touched, the tokens stay. */
template <class T>
DDS_Boolean unloan(DDSSequence<T> *self)
{
    const char *ctx = vt::seq::detail::context<vt::seq::detail::OP_UNLOAN, T>();
    if (!vt::seq::detail::present_marked(ctx, self)) return DDS_BOOLEAN_FALSE;
    // An owner is turned away because clearing the pointers below would lose its array without
    // releasing it.
    if (self->_owned) {
        vt::seq::detail::log_error(ctx, RTI_LOG_ASSERT_FAILURE_s, "buffer must be loaned");
        return DDS_BOOLEAN_FALSE;
    }
    // Both pointers are cleared, whichever loan was made, since a sequence can hold one of each
    // kind.
    self->_contiguous_buffer = nullptr;
    self->_discontiguous_buffer = nullptr;
    self->_maximum = 0;
    self->_length = 0;
    // Makes the sequence an empty owner again, so it can allocate its own array or take a new
    // loan.
    self->_owned = DDS_BOOLEAN_TRUE;
    return DDS_BOOLEAN_TRUE;
}

/* ---- read tokens: opaque to the sequence ---- */

template <class T>
void get_read_tokenI(const DDSSequence<T> *self, void **token1, void **token2)
{
    const char *ctx = vt::seq::detail::context<vt::seq::detail::OP_GET_READ_TOKEN, T>();
    if (!vt::seq::detail::present_marked(ctx, self)) return;
    // Both destinations are required; if either is missing, neither is written.
    if (!token1 || !token2) {
        vt::seq::detail::log_error(ctx, DDS_LOG_GET_FAILURE_s, "token (NULL)");
        return;
    }
    *token1 = self->_read_token1;
    *token2 = self->_read_token2;
}

template <class T>
void set_read_tokenI(DDSSequence<T> *self, void *token1, void *token2)
{
    const char *ctx = vt::seq::detail::context<vt::seq::detail::OP_SET_READ_TOKEN, T>();
    if (!vt::seq::detail::present_marked(ctx, self)) return;
    self->_read_token1 = token1;
    self->_read_token2 = token2;
}

} // namespace vt::seq

/* ---- class members ---- */

template <class T>
DDSSequence<T>::DDSSequence(DDS_Long new_max)
    : _owned(DDS_BOOLEAN_TRUE), _contiguous_buffer(nullptr), _discontiguous_buffer(nullptr), _maximum(0),
      _length(0), _sequence_init(DDS_SEQUENCE_INIT_MARK), _read_token1(nullptr), _read_token2(nullptr),
      _elementAllocParams(DDS_TYPE_ALLOCATION_PARAMS_DEFAULT),
      _elementDeallocParams(DDS_TYPE_DEALLOCATION_PARAMS_DEFAULT),
      _absolute_maximum(DDS_SEQUENCE_ABSOLUTE_MAXIMUM_DEFAULT)
{
    // Relies on the fields set above, as set_maximum reads the mark, the ownership and the limit.
    // A failed allocation is not reported to the caller beyond the log: the sequence then simply
    // has a maximum of 0.
    maximum(new_max);
}

template <class T>
DDSSequence<T>::DDSSequence(const DDSSequence &src) : DDSSequence(0)
{
    // Takes over the source's maximum, not just its length: a source with maximum 8 and length 3
    // gives a copy with the same two numbers. The copy owns its array even when the source is on
    // loan, and it keeps the default element parameters and absolute maximum.
    maximum(src.maximum());
    vt::seq::copy_no_alloc(this, &src);
}

template <class T>
DDSSequence<T>::~DDSSequence()
{
    // Releases the array of an owner. On a loan the call is refused and logged, and the lender's
    // records are left alone.
    maximum(0);
}

template <class T>
DDSSequence<T> &DDSSequence<T>::operator=(const DDSSequence &src)
{
    // The operator cannot report failure, for example when a borrowed destination is too small;
    // the copy member does the same work and returns whether it succeeded. The destination's
    // element parameters are not replaced.
    vt::seq::copy(this, &src);
    return *this;
}

template <class T>
bool DDSSequence<T>::element_pointers_allocation(bool allocate_pointers)
{
    return vt::seq::set_element_pointers_allocation(this, (DDS_Boolean)allocate_pointers) != 0;
}

template <class T>
bool DDSSequence<T>::element_pointers_allocation()
{
    return _elementAllocParams.allocate_pointers != 0;
}

template <class T>
bool DDSSequence<T>::element_allocation_params(const DDS_TypeAllocationParams_t &params)
{
    return vt::seq::set_element_allocation_params(this, &params) != 0;
}

template <class T>
DDS_TypeAllocationParams_t DDSSequence<T>::element_allocation_params()
{
    DDS_TypeAllocationParams_t params{};
    vt::seq::get_element_allocation_params(this, &params);
    return params;
}

template <class T>
bool DDSSequence<T>::element_deallocation_params(const DDS_TypeDeallocationParams_t &params)
{
    return vt::seq::set_element_deallocation_params(this, &params) != 0;
}

template <class T>
DDS_TypeDeallocationParams_t DDSSequence<T>::element_deallocation_params()
{
    DDS_TypeDeallocationParams_t params{};
    vt::seq::get_element_deallocation_params(this, &params);
    return params;
}

template <class T>
bool DDSSequence<T>::maximum(DDS_Long new_max)
{
    return vt::seq::set_maximum(this, new_max) != 0;
}

template <class T>
bool DDSSequence<T>::absolute_maximum(DDS_Long new_absolute_max)
{
    return vt::seq::set_absolute_maximum(this, new_absolute_max) != 0;
}

template <class T>
bool DDSSequence<T>::length(DDS_Long new_length)
{
    return vt::seq::set_length(this, new_length) != 0;
}

template <class T>
bool DDSSequence<T>::ensure_length(DDS_Long length, DDS_Long max)
{
    return vt::seq::ensure_length(this, length, max) != 0;
}

template <class T>
bool DDSSequence<T>::copy_no_alloc(const DDSSequence &src)
{
    return vt::seq::copy_no_alloc(this, &src) != 0;
}

template <class T>
bool DDSSequence<T>::copy(const DDSSequence &src)
{
    return vt::seq::copy(this, &src) != nullptr;
}

template <class T>
bool DDSSequence<T>::from_array(const T *array, DDS_Long length)
{
    return vt::seq::from_array(this, array, length) != 0;
}

template <class T>
bool DDSSequence<T>::to_array(T *array, DDS_Long length)
{
    return vt::seq::to_array(this, array, length) != 0;
}

template <class T>
bool DDSSequence<T>::loan_contiguous(T *buffer, DDS_Long new_length, DDS_Long new_max)
{
    return vt::seq::loan_contiguous(this, buffer, new_length, new_max) != 0;
}

template <class T>
bool DDSSequence<T>::loan_discontiguous(T **buffer, DDS_Long new_length, DDS_Long new_max)
{
    return vt::seq::loan_discontiguous(this, buffer, new_length, new_max) != 0;
}

template <class T>
bool DDSSequence<T>::unloan()
{
    return vt::seq::unloan(this) != 0;
}

template <class T>
void DDSSequence<T>::get_read_tokenI(void **token1, void **token2) const
{
    vt::seq::get_read_tokenI(this, token1, token2);
}

template <class T>
void DDSSequence<T>::set_read_tokenI(void *token1, void *token2)
{
    vt::seq::set_read_tokenI(this, token1, token2);
}

template <class T>
T &DDSSequence<T>::set_at(DDS_Long i, const T &value)
{
    // Copies through the element traits, as the other copies do. With an index outside the length
    // the value is dropped.
    if (T *e = vt::seq::get_reference(this, i)) SequenceElementTraits<T>::copy(e, &value);
    T *e = vt::seq::get_reference(this, i);
    return e ? *e : vt::seq::detail::stand_in<T>();
}

template <class T>
const T &DDSSequence<T>::get_at(DDS_Long i) const
{
    T *e = vt::seq::get_reference(this, i);
    // A bad index does not throw: it is logged by get_reference, and the caller gets an empty
    // record that the next bad access in this thread reuses.
    return e ? *e : vt::seq::detail::stand_in<T>();
}

template <class T>
const T &DDSSequence<T>::operator[](DDS_Long i) const
{
    return get_at(i);
}

template <class T>
T &DDSSequence<T>::operator[](DDS_Long i)
{
    T *e = vt::seq::get_reference(this, i);
    return e ? *e : vt::seq::detail::stand_in<T>();
}

#endif
