/* The layer's heap and string allocator. Structures and buffers come
 * zero-filled and carry an allocation tag that their release must repeat. */
#ifndef VT_DDS_HEAP_H
#define VT_DDS_HEAP_H

#include <cstddef>
#include "dds_types.h"

/* Block kinds of the heap. */
enum {
    RTI_OSAPI_STRUCT_BLOCK = 0,  /* a plain structure */
    RTI_OSAPI_BUFFER_BLOCK = 1   /* an aligned buffer */
};

/* Allocates (isRealloc 0) or resizes a block; stores its address in *pointer
 * and returns TRUE when a block came back. The block starts at a multiple of
 * `alignment`: -1 is the heap's default of 16 bytes, a power of two up to
 * 4096 is honoured (those below 16 get 16), any other is refused. The whole
 * block is zero-filled, except what a resize carries over from the old block
 * (its bytes, up to the smaller size), which it then releases. On failure
 * (out of memory, a refused alignment) *pointer is NULL, or for a resize
 * still the old block. */
RTIBool RTIOsapiHeap_reallocateMemoryInternal(void **pointer, std::size_t size, int alignment,
                                              int isRealloc, int blockKind, const char *function,
                                              unsigned int tag, const char *typeName);

/* Frees a block of the heap; NULL is ignored. A block whose kind or tag do not
 * match its allocation is reported and still released. */
void RTIOsapiHeap_freeMemoryInternal(void *block, int blockKind, const char *function,
                                     unsigned int tag);

/* A zero-filled string with room for `length` characters and the zero. */
char *DDS_String_alloc(std::size_t length);
/* Releases a string of DDS_String_alloc; NULL is ignored. */
void DDS_String_free(char *string);

/* Copies `src` with its zero into *dst when it fits in maxLength bytes.
 * allocate FALSE: writes into the buffer *dst holds, FALSE when it is NULL.
 * allocate TRUE: a NULL *dst gets a new string of maxLength - 1 characters.
 * FALSE, with nothing written, for a NULL src or one that does not fit. */
RTIBool RTICdrType_copyStringEx(char **dst, const char *src, unsigned int maxLength,
                                RTIBool allocate);

#endif
