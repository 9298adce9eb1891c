// What the sequence allocates: nothing for loans and for copies into an
// owned sequence that is large enough, exactly one array of exactly the
// size asked when it grows, and a reported failure when that array cannot
// be had.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "AccidentSeq.h"
#include "alloc_counter.h"
#include "log_capture.h"
#include "records.h"
#include "seq_fixture.h"

namespace {

TEST(SequenceAllocation, LoansAndCopiesThatFitAllocateNothing)
{
    AccidentSeq src(5);
    fill(src, 3, "src");
    Records lender(3, "lent");
    std::vector<Accident *> pointers = lender.reversed_pointers();
    Records array(3, "arr");

    struct Row {
        const char *name;
        std::function<bool(AccidentSeq &)> op;
    };
    const Row rows[] = {
        {"copy_no_alloc", [&](AccidentSeq &d) { return d.copy_no_alloc(src); }},
        {"copy", [&](AccidentSeq &d) { return d.copy(src); }},
        {"operator=", [&](AccidentSeq &d) { return &(d = src) == &d; }},
        {"from_array", [&](AccidentSeq &d) { return d.from_array(array.data(), 3); }},
        {"to_array", [&](AccidentSeq &d) { return d.to_array(array.data(), 3); }},
        {"set_maximum to the same maximum", [](AccidentSeq &d) { return d.maximum(4); }},
        {"loan and unloan of records",
         [&](AccidentSeq &d) {
             return d.maximum(0) && d.loan_contiguous(lender.data(), 3, 3) && d.unloan();
         }},
        {"loan and unloan of pointers",
         [&](AccidentSeq &d) {
             return d.maximum(0) && d.loan_discontiguous(pointers.data(), 3, 3) && d[2].route != nullptr &&
                    d.unloan();
         }},
        {"copy into a lent destination",
         [&](AccidentSeq &d) {
             return d.maximum(0) && d.loan_discontiguous(pointers.data(), 3, 3) && d.copy(src) && d.unloan();
         }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        AccidentSeq dst(4);
        fill(dst, 1, "dst");
        {
            // maximum(0) in the loan rows releases and allocates nothing new.
            vt::alloc_counter::Window window;
            EXPECT_TRUE(row.op(dst));
            EXPECT_EQ(window.counts().news, 0u);
            EXPECT_EQ(window.counts().mallocs, 0u);
        }
    }
}

TEST(SequenceAllocation, GrowthAllocatesOneArrayOfExactlyTheLengthAsked)
{
    AccidentSeq s(4);
    fill(s, 4);
    std::vector<std::size_t> sizes;
    std::size_t mallocs = 0;
    {
        vt::alloc_counter::Window window;
        ASSERT_TRUE(s.length(7));
        sizes = window.counts().array_sizes;
        mallocs = window.counts().mallocs;
    }
    // The new records' strings come from the string allocator: the hook
    // sees them, so the zero counts above are real.
    EXPECT_GT(mallocs, 0u);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0], 7 * sizeof(Accident));
    EXPECT_EQ(s.maximum(), 7);
}

TEST(SequenceAllocation, AFailedArrayAllocationIsReportedAndKeepsTheOldBuffer)
{
    AccidentSeq s(2);
    fill(s, 2);
    const Accident *old = s.get_contiguous_buffer();
    LogCapture log;
    vt::alloc_counter::fail_next_array_new();
    EXPECT_FALSE(s.maximum(100));
    EXPECT_EQ(s.get_contiguous_buffer(), old);
    EXPECT_EQ(s.maximum(), 2);
    EXPECT_EQ(s.length(), 2);
    EXPECT_EQ(route_of(s[1]), "s1");
    EXPECT_EQ(log.entries(), (std::vector<LogEntry>{err("AccidentSeq_set_maximum", "!malloc 3200 bytes\n")}));
}

// A record that cannot be made whole while the maximum changes (one of the
// new records' strings cannot be allocated, or a kept record cannot be
// copied) fails the change: FALSE, and the sequence as it was. The
// sanitizer build shows that nothing of the new array is left behind.
TEST(SequenceAllocation, ARecordThatCannotBeMadeFailsTheChangeAndKeepsTheSequence)
{
    const int strings_of_new_array = 4 * 3;
    for (int k = 0; k < strings_of_new_array; ++k) {
        SCOPED_TRACE("string allocation " + std::to_string(k) + " fails");
        AccidentSeq s(2);
        fill(s, 2);
        const Accident *old = s.get_contiguous_buffer();
        vt::alloc_counter::fail_calloc_after(k);
        EXPECT_FALSE(s.maximum(4));
        vt::alloc_counter::fail_calloc_after(-1);
        EXPECT_EQ(s.get_contiguous_buffer(), old);
        EXPECT_EQ(s.maximum(), 2);
        EXPECT_EQ(s.length(), 2);
        EXPECT_EQ(route_of(s[0]), "s0");
        EXPECT_EQ(route_of(s[1]), "s1");
    }
    // A kept record whose route fills its buffer without a zero cannot be
    // copied.
    AccidentSeq s(2);
    fill(s, 2);
    std::memset(s[1].route, 'x', 256);
    const Accident *old = s.get_contiguous_buffer();
    EXPECT_FALSE(s.maximum(4));
    EXPECT_EQ(s.get_contiguous_buffer(), old);
    EXPECT_EQ(s.maximum(), 2);
    EXPECT_EQ(s.length(), 2);
    EXPECT_EQ(route_of(s[0]), "s0");
    s[1].route[0] = '\0';
    EXPECT_TRUE(s.maximum(4));
}

} // namespace
