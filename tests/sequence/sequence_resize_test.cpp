// Maximum, length and absolute maximum: growth to exactly the length asked,
// shrinking, the element parameters, and every refusal with its message.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "AccidentSeq.h"
#include "log_capture.h"
#include "records.h"
#include "seq_fixture.h"

namespace {

TEST(SequenceResize, SetLengthGrowsToExactlyTheLengthWithTheLocalStatusMessage)
{
    // The first mask lets only level 0x1 through, the second adds level 0x4. Growth is the same
    // under both; just the status message depends on the mask.
    for (unsigned int levels : {0x1u, 0x5u}) {
        SCOPED_TRACE(levels);
        AccidentSeq s(4);
        fill(s, 4);
        // The old address is kept for comparison and must not be read after the growth, which
        // replaces the buffer.
        const Accident *old = s.get_contiguous_buffer();
        LogCapture log(levels);
        // Going from length 4 to 7 makes the maximum 7, with no spare room such as doubling to 8
        // would give.
        ASSERT_TRUE(s.length(7));
        EXPECT_EQ(s.maximum(), 7);
        EXPECT_EQ(s.length(), 7);
        EXPECT_NE(s.get_contiguous_buffer(), old);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(route_of(s[i]), "s" + std::to_string(i));
            EXPECT_EQ(s[i].stopNumber, i);
        }
        // Records 4 to 6 never held data, yet their strings are allocated and empty rather than
        // null.
        for (int i = 4; i < 7; ++i) {
            ASSERT_NE(s[i].route, nullptr);
            EXPECT_STREQ(s[i].route, "");
            EXPECT_EQ(s[i].stopNumber, 0);
        }
        std::vector<LogEntry> expected;
        if (levels & 0x4)
            expected.push_back(LogEntry{"AccidentSeq_ensure_length", "memory allocation: original 4, new 7\n", 4});
        EXPECT_EQ(log.entries(), expected);
    }
}

TEST(SequenceResize, SetMaximumReallocatesKeepsCopiesAndTruncates)
{
    AccidentSeq s(5);
    fill(s, 5);
    const Accident *old = s.get_contiguous_buffer();
    {
        LogCapture log;
        // Asking for the maximum it already has is a no-op: same buffer, no message.
        EXPECT_TRUE(s.maximum(5));
        EXPECT_EQ(s.get_contiguous_buffer(), old);
        EXPECT_TRUE(log.entries().empty());
    }
    // Shrinking the maximum from 5 to 2 also cuts the length to 2, since the length may not exceed
    // the maximum. The first two records keep their text.
    ASSERT_TRUE(s.maximum(2));
    EXPECT_EQ(s.maximum(), 2);
    EXPECT_EQ(s.length(), 2);
    EXPECT_EQ(route_of(s[0]), "s0");
    EXPECT_EQ(route_of(s[1]), "s1");

    ASSERT_TRUE(AccidentSeq_finalize(&s));
    EXPECT_EQ(s.maximum(), 0);
    EXPECT_EQ(s.length(), 0);
    EXPECT_EQ(s.get_contiguous_buffer(), nullptr);
    EXPECT_TRUE(s.has_ownership());
    // The marker outlives finalize, so the sequence stays usable and the next call does not take
    // it for raw storage.
    EXPECT_EQ(s._sequence_init, 0x7344);
}

TEST(SequenceResize, ShorterLengthKeepsTheBufferAndItsRecords)
{
    AccidentSeq s(3);
    fill(s, 3);
    // The string's address is saved because equal text alone could also come from a fresh copy.
    char *route2 = s[2].route;
    ASSERT_TRUE(s.length(1));
    EXPECT_EQ(s.maximum(), 3);
    // Growing back within the maximum reuses record 2 as it was; it is not reset to empty, so a
    // caller who needs blank records must clear them.
    ASSERT_TRUE(s.length(3));
    EXPECT_EQ(s[2].route, route2);
    EXPECT_EQ(route_of(s[2]), "s2");
}

TEST(SequenceResize, AbsoluteMaximumBoundsTheCapacityAndTakesNegativeValuesUnsigned)
{
    AccidentSeq s(5);
    LogCapture log;
    // A limit below the current maximum 5 is refused, while one equal to it is accepted.
    EXPECT_FALSE(s.absolute_maximum(2));
    EXPECT_TRUE(s.absolute_maximum(5));
    EXPECT_EQ(s._absolute_maximum, 5u);
    // The -1 becomes 4294967295 when taken as unsigned, which is above 5 and so passes the check.
    EXPECT_TRUE(s.absolute_maximum(-1));
    EXPECT_EQ(s._absolute_maximum, 4294967295u);
    EXPECT_EQ(log.entries(), (std::vector<LogEntry>{err("AccidentSeq_set_maximum",
                                                         "!assert new absolute max cannot be smaller than max\n")}));
}

// Each refusal: FALSE, exactly these messages, and the sequence as it was.
TEST(SequenceResize, RefusalsLogTheirMessageAndChangeNothing)
{
    struct Row {
        const char *name;
        bool lent;          // the sequence holds a loan of two records
        DDS_Long absolute;  // 0: the default
        std::function<bool(AccidentSeq &)> op;
        std::vector<LogEntry> log;
    };
    // Where a call fails inside another, the inner message comes first. For ensure_length(3, 4)
    // under limit 3, set_maximum refuses 4, then ensure_length reports the current maximum 2
    // against the 4 it needed. The 2147483647 in the negative length rows is the default absolute
    // maximum, not the current one.
    const Row rows[] = {
        {"negative maximum", false, 0, [](AccidentSeq &s) { return s.maximum(-1); },
         {err("AccidentSeq_set_maximum", "!assert max size must be positive\n")}},
        {"maximum above the absolute maximum", false, 5, [](AccidentSeq &s) { return s.maximum(6); },
         {err("AccidentSeq_set_maximum", "!assert new max cannot be larger than absolute maximum\n")}},
        {"maximum of a lent sequence", true, 0, [](AccidentSeq &s) { return s.maximum(3); },
         {err("AccidentSeq_set_maximum", "!assert buffer must not be loaned\n")}},
        {"finalize of a lent sequence", true, 0, [](AccidentSeq &s) { return AccidentSeq_finalize(&s) != 0; },
         {err("AccidentSeq_set_maximum", "!assert buffer must not be loaned\n")}},
        {"negative length", false, 0, [](AccidentSeq &s) { return s.length(-1); },
         {err("AccidentSeq_set_length", "available space 2147483647 < -1\n")}},
        {"length above the absolute maximum", false, 5, [](AccidentSeq &s) { return s.length(6); },
         {err("AccidentSeq_set_length", "available space 5 < 6\n")}},
        {"length beyond the maximum of a lent sequence", true, 0, [](AccidentSeq &s) { return s.length(5); },
         {err("AccidentSeq_ensure_length", "ERROR: Sequence does not own element buffer\n")}},
        {"ensure_length above its own maximum", false, 0, [](AccidentSeq &s) { return s.ensure_length(5, 3); },
         {err("AccidentSeq_ensure_length", "available space 3 < 5\n")}},
        {"ensure_length with a negative length", false, 0, [](AccidentSeq &s) { return s.ensure_length(-1, 3); },
         {err("AccidentSeq_set_length", "available space 2147483647 < -1\n"),
          err("AccidentSeq_ensure_length", "ERROR: Failed to set length\n")}},
        {"growth above the absolute maximum", false, 3, [](AccidentSeq &s) { return s.ensure_length(3, 4); },
         {err("AccidentSeq_set_maximum", "!assert new max cannot be larger than absolute maximum\n"),
          err("AccidentSeq_ensure_length", "available space 2 < 4\n")}},
        {"allocation parameters at maximum 2", false, 0,
         [](AccidentSeq &s) { return s.element_allocation_params(DDS_TYPE_ALLOCATION_PARAMS_DEFAULT); },
         {err("AccidentSeq_set_element_allocation_params",
              "!assert Member allocation parameters can be configured only when the maximum size of the "
              "sequence is 0\n")}},
        {"pointers allocation at maximum 2", false, 0,
         [](AccidentSeq &s) { return s.element_pointers_allocation(false); },
         {err("AccidentSeq_set_element_pointers_allocation",
              "!assert Pointers allocation policy can be configured only when the maximum size of the "
              "sequence is 0\n")}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Records lender(2, "lent");
        AccidentSeq s;
        // Both branches end with length 2 and maximum 2, so the checks after the operation can use
        // the same numbers for every row.
        if (row.lent) {
            ASSERT_TRUE(s.loan_contiguous(lender.data(), 2, 2));
        } else {
            fill(s, 2);
        }
        if (row.absolute) {
            ASSERT_TRUE(s.absolute_maximum(row.absolute));
        }
        const AccidentSeq before = s; // owned copy of the fields that matter
        const Accident *buffer = s.get_contiguous_buffer();
        const DDS_TypeAllocationParams_t params = s.element_allocation_params();
        {
            // The capture covers the refused operation alone, leaving out whatever the setup and
            // the later unloan do.
            LogCapture log;
            EXPECT_FALSE(row.op(s));
            EXPECT_EQ(log.entries(), row.log);
        }
        EXPECT_EQ(s.get_contiguous_buffer(), buffer);
        EXPECT_EQ(s.maximum(), 2);
        EXPECT_EQ(s.length(), 2);
        EXPECT_EQ(s.has_ownership(), !row.lent);
        EXPECT_EQ(s.element_pointers_allocation(), params.allocate_pointers != 0);
        // The copy has strings of its own, so a text changed in place by the refused operation
        // would differ from it.
        EXPECT_EQ(route_of(s[1]), route_of(before[1]));
        if (row.lent) {
            EXPECT_EQ(route_of(lender[1]), "lent1");
            s.unloan();
        }
    }
}

TEST(SequenceResize, ElementAllocationParamsApplyToTheRecordsMadeFromThenOn)
{
    AccidentSeq s;
    const DDS_TypeAllocationParams_t no_memory = {1, 0, 0};
    // The parameters have to be set while the maximum is 0; once records exist the call is
    // refused.
    ASSERT_TRUE(s.element_allocation_params(no_memory));
    const DDS_TypeAllocationParams_t got = s.element_allocation_params();
    EXPECT_EQ(got.allocate_memory, 0);
    EXPECT_EQ(got.allocate_pointers, 1);

    // New records get no strings; they start with defined, empty members.
    ASSERT_TRUE(s.maximum(3));
    // The length is still 0, so the records are read through the buffer and not by index.
    for (int i = 0; i < 3; ++i) {
        const Accident &r = s.get_contiguous_buffer()[i];
        EXPECT_EQ(r.timestamp, nullptr);
        EXPECT_EQ(r.route, nullptr);
        EXPECT_EQ(r.vehicle, nullptr);
        EXPECT_EQ(r.stopNumber, 0);
    }

    const DDS_TypeDeallocationParams_t keep = {0, 1};
    EXPECT_TRUE(s.element_deallocation_params(keep));
    EXPECT_EQ(s.element_deallocation_params().delete_pointers, 0);

    AccidentSeq t;
    // Turning pointer allocation off also clears delete_pointers, so the two parameter sets agree
    // without a second call.
    ASSERT_TRUE(t.element_pointers_allocation(false));
    EXPECT_FALSE(t.element_pointers_allocation());
    EXPECT_EQ(t._elementDeallocParams.delete_pointers, 0);
}

} // namespace
