// The layer's heap: zero-filled, tagged blocks; strings.
#include "dds_heap.h"
#include "dds_log.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Every block starts with this header, so that a release can check that it
// names the kind and tag the block was allocated with.
struct alignas(16) BlockHeader {
    std::size_t size;
    unsigned int tag;
    int kind;
};

const RTILogMessage kHeapMismatch = {"!heap block released as kind %d tag 0x%x, allocated as kind %d tag 0x%x\n"};

} // namespace

RTIBool RTIOsapiHeap_reallocateMemoryInternal(void **pointer, std::size_t size, int /*alignment*/,
                                              int isRealloc, int blockKind, const char * /*function*/,
                                              unsigned int tag, const char * /*typeName*/)
{
    if (!pointer) return FALSE;
    BlockHeader *old = (isRealloc && *pointer) ? static_cast<BlockHeader *>(*pointer) - 1 : nullptr;
    if (size > SIZE_MAX - sizeof(BlockHeader)) {
        *pointer = nullptr;
        return FALSE;
    }
    auto *block = static_cast<BlockHeader *>(std::calloc(1, sizeof(BlockHeader) + size));
    if (!block) {
        if (!isRealloc) *pointer = nullptr;
        return FALSE;
    }
    block->size = size;
    block->tag = tag;
    block->kind = blockKind;
    if (old) {
        std::memcpy(block + 1, old + 1, old->size < size ? old->size : size);
        std::free(old);
    }
    *pointer = block + 1;
    return TRUE;
}

void RTIOsapiHeap_freeMemoryInternal(void *memory, int blockKind, const char *function, unsigned int tag)
{
    if (!memory) return;
    BlockHeader *block = static_cast<BlockHeader *>(memory) - 1;
    if (block->kind != blockKind || block->tag != tag)
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DDS_SUBMODULE_MASK_ALL, function, &kHeapMismatch, blockKind,
                    tag, block->kind, block->tag);
    std::free(block);
}

char *DDS_String_alloc(std::size_t length)
{
    if (length == SIZE_MAX) return nullptr;
    return static_cast<char *>(std::calloc(length + 1, 1));
}

void DDS_String_free(char *string)
{
    std::free(string);
}

RTIBool RTICdrType_copyStringEx(char **dst, const char *src, unsigned int maxLength, RTIBool allocate)
{
    if (!dst || !src) return FALSE;
    std::size_t need = strnlen(src, maxLength) + 1;
    if (need > maxLength) return FALSE;
    if (!*dst) {
        if (!allocate || maxLength == 0) return FALSE;
        *dst = DDS_String_alloc(maxLength - 1);
        if (!*dst) return FALSE;
    }
    std::memcpy(*dst, src, need);
    return TRUE;
}
