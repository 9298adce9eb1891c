/* Private to the sequence: the log context texts "<SeqName>_<operation>",
 * one constant per element type and operation, joined at compile time from
 * SequenceElementTraits<T>::name so that no call builds a string. */
#ifndef VT_DETAIL_DDS_SEQUENCE_CONTEXT_H
#define VT_DETAIL_DDS_SEQUENCE_CONTEXT_H

#include <array>
#include <cstddef>

#include "dds_sequence_traits.h"

namespace vt::seq::detail {

enum Op {
    OP_INITIALIZE,
    OP_SET_ELEMENT_POINTERS_ALLOCATION,
    OP_GET_ELEMENT_POINTERS_ALLOCATION,
    OP_SET_ELEMENT_ALLOCATION_PARAMS,
    OP_GET_ELEMENT_ALLOCATION_PARAMS,
    OP_SET_ELEMENT_DEALLOCATION_PARAMS,
    OP_GET_MAXIMUM,
    OP_SET_MAXIMUM,
    OP_GET_LENGTH,
    OP_SET_LENGTH,
    OP_ENSURE_LENGTH,
    OP_HAS_OWNERSHIP,
    OP_GET,
    OP_GET_REFERENCE,
    OP_GET_CONTIGUOUS_BUFFER,
    OP_GET_DISCONTIGUOUS_BUFFER,
    OP_COPY_NO_ALLOC,
    OP_COPY_NO_ALLOC_I,
    OP_COPY,
    OP_FROM_ARRAY,
    OP_TO_ARRAY,
    OP_LOAN_CONTIGUOUS,
    OP_LOAN_DISCONTIGUOUS,
    OP_UNLOAN,
    OP_GET_READ_TOKEN,
    OP_SET_READ_TOKEN,
    OP_COUNT
};

inline constexpr const char *kOpSuffix[OP_COUNT] = {
    "_initialize",
    "_set_element_pointers_allocation",
    "_get_element_pointers_allocation",
    "_set_element_allocation_params",
    "_get_element_allocation_params",
    "_set_element_deallocation_params",
    "_get_maximum",
    "_set_maximum",
    "_get_length",
    "_set_length",
    "_ensure_length",
    "_has_ownership",
    "_get",
    "_get_reference",
    "_get_contiguous_bufferI",
    "_get_discontiguous_bufferI",
    "_copy_no_alloc",
    "_copy_no_allocI",
    "_copy",
    "_from_array",
    "_to_array",
    "_loan_contiguous",
    "_loan_discontiguous",
    "_unloan",
    "_get_read_tokenI",
    "_set_read_tokenI",
};

constexpr std::size_t text_length(const char *text)
{
    std::size_t n = 0;
    while (text[n]) ++n;
    return n;
}

template <std::size_t N>
constexpr std::array<char, N> join(const char *head, const char *tail)
{
    std::array<char, N> out{};
    std::size_t n = 0;
    for (std::size_t i = 0; head[i]; ++i) out[n++] = head[i];
    for (std::size_t i = 0; tail[i]; ++i) out[n++] = tail[i];
    out[n] = '\0';
    return out;
}

template <class T, int op>
struct ContextText {
    static constexpr const char *name = SequenceElementTraits<T>::name;
    static constexpr std::size_t size = text_length(name) + text_length(kOpSuffix[op]) + 1;
    static constexpr std::array<char, size> text = join<size>(name, kOpSuffix[op]);
};

/* The context text of operation `op` of the sequence of T. */
template <int op, class T>
constexpr const char *context()
{
    return ContextText<T, op>::text.data();
}

} // namespace vt::seq::detail

#endif
