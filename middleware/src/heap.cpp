// The layer's heap: zero-filled, tagged, aligned blocks; strings.
#include "dds_heap.h"
#include "dds_log.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t kDefaultAlignment = 16;
constexpr int kLargestAlignment = 4096;
static_assert(alignof(std::max_align_t) >= kDefaultAlignment, "calloc must give the default alignment");

// Every block starts right after this header, so that a release can check
// that it names the kind and tag the block was allocated with, and find the
// start of the allocation that a wider alignment moved the block into.
struct alignas(kDefaultAlignment) BlockHeader {
    void *base;  // what calloc returned
    std::size_t size;
    unsigned int tag;
    int kind;
};

const RTILogMessage kHeapMismatch = {"!heap block released as kind %d tag 0x%x, allocated as kind %d tag 0x%x\n"};
const RTILogMessage kBadAlignment = {"!heap alignment %d (-1, or a power of two up to 4096)\n"};

// The alignment a block gets for the argument: 0 when the argument is none.
std::size_t block_alignment(int alignment)
{
    if (alignment == -1) return kDefaultAlignment;
    if (alignment <= 0 || alignment > kLargestAlignment || (alignment & (alignment - 1)) != 0) return 0;
    return (std::size_t)alignment < kDefaultAlignment ? kDefaultAlignment : (std::size_t)alignment;
}

BlockHeader *header_of(void *block) { return static_cast<BlockHeader *>(block) - 1; }

} // namespace

RTIBool RTIOsapiHeap_reallocateMemoryInternal(void **pointer, std::size_t size, int alignment,
                                              int isRealloc, int blockKind, const char *function,
                                              unsigned int tag, const char * /*typeName*/)
{
    if (!pointer) return FALSE;
    BlockHeader *old = (isRealloc && *pointer) ? header_of(*pointer) : nullptr;
    // On failure a new block's pointer becomes NULL; a reallocated one keeps
    // its old block.
    auto fail = [&]() {
        if (!old) *pointer = nullptr;
        return FALSE;
    };
    const std::size_t align = block_alignment(alignment);
    if (align == 0) {
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DDS_SUBMODULE_MASK_ALL, function, &kBadAlignment, alignment);
        return fail();
    }
    // calloc gives the default alignment; a wider one may need up to
    // align - kDefaultAlignment bytes more in front of the header.
    const std::size_t overhead = sizeof(BlockHeader) + (align - kDefaultAlignment);
    if (size > SIZE_MAX - overhead) return fail();
    void *base = std::calloc(1, overhead + size);
    if (!base) return fail();
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(base) + sizeof(BlockHeader);
    void *memory = reinterpret_cast<void *>((first + align - 1) & ~(std::uintptr_t)(align - 1));
    BlockHeader *block = header_of(memory);
    block->base = base;
    block->size = size;
    block->tag = tag;
    block->kind = blockKind;
    if (old) {
        std::memcpy(memory, old + 1, old->size < size ? old->size : size);
        std::free(old->base);
    }
    *pointer = memory;
    return TRUE;
}

void RTIOsapiHeap_freeMemoryInternal(void *memory, int blockKind, const char *function, unsigned int tag)
{
    if (!memory) return;
    BlockHeader *block = header_of(memory);
    if (block->kind != blockKind || block->tag != tag)
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DDS_SUBMODULE_MASK_ALL, function, &kHeapMismatch, blockKind,
                    tag, block->kind, block->tag);
    std::free(block->base);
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
