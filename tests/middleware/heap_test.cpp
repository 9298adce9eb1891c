// The layer's heap: blocks at the alignment asked for, zero-filled, resized
// with their bytes kept, and refused alignments said and survived.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "dds_heap.h"
#include "dds_log.h"

namespace {

const unsigned int kTag = 0x4E444441;

bool all_zero(const unsigned char *p, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        if (p[i] != 0) return false;
    return true;
}

bool aligned_to(const void *p, std::size_t alignment)
{
    return reinterpret_cast<std::uintptr_t>(p) % alignment == 0;
}

// Collects the heap's log lines while it lives.
struct HeapLog {
    std::vector<std::string> lines;
    HeapLog() { RTILog_setSink(&HeapLog::sink, this); }
    ~HeapLog() { RTILog_setSink(nullptr, nullptr); }
    static void sink(const char *, const char *text, void *user)
    {
        static_cast<HeapLog *>(user)->lines.push_back(text);
    }
};

struct AlignmentCase {
    int asked;
    std::size_t expected;  // the alignment the block must have at least
};

class HeapAlignment : public ::testing::TestWithParam<AlignmentCase> {};

// A block at the alignment asked for, grown and shrunk: every block is
// aligned, new bytes are zero and the bytes written before are kept.
TEST_P(HeapAlignment, BlocksKeepTheirAlignmentThroughResizes)
{
    const AlignmentCase c = GetParam();
    for (int kind : {RTI_OSAPI_STRUCT_BLOCK, RTI_OSAPI_BUFFER_BLOCK}) {
        unsigned char *block = nullptr;
        ASSERT_TRUE(RTIOsapiHeap_reallocateMemoryInternal(reinterpret_cast<void **>(&block), 100, c.asked, 0,
                                                          kind, "test", kTag, "block"));
        ASSERT_NE(nullptr, block);
        EXPECT_TRUE(aligned_to(block, c.expected)) << (void *)block;
        EXPECT_TRUE(all_zero(block, 100));
        for (int i = 0; i < 100; ++i) block[i] = (unsigned char)(i + 1);

        ASSERT_TRUE(RTIOsapiHeap_reallocateMemoryInternal(reinterpret_cast<void **>(&block), 5000, c.asked, 1,
                                                          kind, "test", kTag, "block"));
        EXPECT_TRUE(aligned_to(block, c.expected)) << (void *)block;
        for (int i = 0; i < 100; ++i) ASSERT_EQ((unsigned char)(i + 1), block[i]) << "byte " << i;
        EXPECT_TRUE(all_zero(block + 100, 4900));

        ASSERT_TRUE(RTIOsapiHeap_reallocateMemoryInternal(reinterpret_cast<void **>(&block), 10, c.asked, 1,
                                                          kind, "test", kTag, "block"));
        EXPECT_TRUE(aligned_to(block, c.expected)) << (void *)block;
        for (int i = 0; i < 10; ++i) ASSERT_EQ((unsigned char)(i + 1), block[i]) << "byte " << i;
        RTIOsapiHeap_freeMemoryInternal(block, kind, "test", kTag);
    }
}

INSTANTIATE_TEST_SUITE_P(Alignments, HeapAlignment,
                         ::testing::Values(AlignmentCase{-1, 16}, AlignmentCase{1, 16}, AlignmentCase{8, 16},
                                           AlignmentCase{16, 16}, AlignmentCase{32, 32}, AlignmentCase{64, 64},
                                           AlignmentCase{256, 256}, AlignmentCase{4096, 4096}));

// A block of one alignment resized at another is at the new one.
TEST(Heap, ResizeMovesABlockToTheNewAlignment)
{
    unsigned char *block = nullptr;
    ASSERT_TRUE(RTIOsapiHeap_reallocateMemoryInternal(reinterpret_cast<void **>(&block), 64, -1, 0,
                                                      RTI_OSAPI_BUFFER_BLOCK, "test", kTag, "block"));
    std::memset(block, 0xAB, 64);
    ASSERT_TRUE(RTIOsapiHeap_reallocateMemoryInternal(reinterpret_cast<void **>(&block), 64, 1024, 1,
                                                      RTI_OSAPI_BUFFER_BLOCK, "test", kTag, "block"));
    EXPECT_TRUE(aligned_to(block, 1024));
    for (int i = 0; i < 64; ++i) ASSERT_EQ(0xAB, block[i]);
    RTIOsapiHeap_freeMemoryInternal(block, RTI_OSAPI_BUFFER_BLOCK, "test", kTag);
}

// An alignment that is no power of two, or too large, is refused with a log
// line: a new block is NULL, a resized one stays as it was and can be freed.
TEST(Heap, RefusesAlignmentsItCannotGive)
{
    for (int alignment : {0, -2, 3, 24, 8192, 1 << 30}) {
        SCOPED_TRACE(alignment);
        HeapLog log;
        void *block = reinterpret_cast<void *>(1);
        EXPECT_FALSE(RTIOsapiHeap_reallocateMemoryInternal(&block, 16, alignment, 0, RTI_OSAPI_STRUCT_BLOCK,
                                                           "test", kTag, "block"));
        EXPECT_EQ(nullptr, block);

        unsigned char *kept = nullptr;
        ASSERT_TRUE(RTIOsapiHeap_reallocateMemoryInternal(reinterpret_cast<void **>(&kept), 16, -1, 0,
                                                          RTI_OSAPI_STRUCT_BLOCK, "test", kTag, "block"));
        kept[0] = 7;
        unsigned char *resized = kept;
        EXPECT_FALSE(RTIOsapiHeap_reallocateMemoryInternal(reinterpret_cast<void **>(&resized), 32, alignment, 1,
                                                           RTI_OSAPI_STRUCT_BLOCK, "test", kTag, "block"));
        EXPECT_EQ(kept, resized);
        EXPECT_EQ(7, kept[0]);
        RTIOsapiHeap_freeMemoryInternal(kept, RTI_OSAPI_STRUCT_BLOCK, "test", kTag);

        ASSERT_EQ(2u, log.lines.size());
        EXPECT_EQ("!heap alignment " + std::to_string(alignment) + " (-1, or a power of two up to 4096)\n",
                  log.lines[0]);
    }
}

// A size that no allocation can hold fails; a resized block stays.
TEST(Heap, SizeBeyondTheAddressSpaceFails)
{
    void *block = reinterpret_cast<void *>(1);
    EXPECT_FALSE(RTIOsapiHeap_reallocateMemoryInternal(&block, SIZE_MAX - 8, 64, 0, RTI_OSAPI_BUFFER_BLOCK,
                                                       "test", kTag, "block"));
    EXPECT_EQ(nullptr, block);

    void *kept = nullptr;
    ASSERT_TRUE(RTIOsapiHeap_reallocateMemoryInternal(&kept, 8, 64, 0, RTI_OSAPI_BUFFER_BLOCK, "test", kTag,
                                                      "block"));
    void *resized = kept;
    EXPECT_FALSE(RTIOsapiHeap_reallocateMemoryInternal(&resized, SIZE_MAX, 64, 1, RTI_OSAPI_BUFFER_BLOCK,
                                                       "test", kTag, "block"));
    EXPECT_EQ(kept, resized);
    RTIOsapiHeap_freeMemoryInternal(kept, RTI_OSAPI_BUFFER_BLOCK, "test", kTag);
}

} // namespace
