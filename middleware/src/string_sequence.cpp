// Element operations of DDS_StringSeq.
#include <cstring>

#include "builtin_sequences.h"
#include "dds_heap.h"

RTIBool SequenceElementTraits<char *>::initialize(char **element, const DDS_TypeAllocationParams_t *params)
{
    if (!element || !params) return FALSE;
    if (params->allocate_memory) {
        *element = DDS_String_alloc(0);
        return *element != nullptr;
    }
    if (*element) (*element)[0] = '\0';
    return TRUE;
}

void SequenceElementTraits<char *>::finalize(char **element, const DDS_TypeDeallocationParams_t *)
{
    if (!element) return;
    DDS_String_free(*element);
    *element = nullptr;
}

RTIBool SequenceElementTraits<char *>::copy(char **destination, char *const *source)
{
    if (!destination || !source) return FALSE;
    if (!*source) {
        DDS_String_free(*destination);
        *destination = nullptr;
        return TRUE;
    }
    const std::size_t need = std::strlen(*source);
    // A string holds at least its own length and the zero, so a text no
    // longer than the current one fits in its buffer.
    if (*destination && std::strlen(*destination) >= need) {
        std::memcpy(*destination, *source, need + 1);
        return TRUE;
    }
    char *fresh = DDS_String_alloc(need);
    if (!fresh) return FALSE;
    std::memcpy(fresh, *source, need + 1);
    DDS_String_free(*destination);
    *destination = fresh;
    return TRUE;
}
