// Copies between owned and lent sequences, growth by copy, the array
// conversions with their failure paths, and element access.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AccidentSeq.h"
#include "log_capture.h"
#include "records.h"
#include "seq_fixture.h"

namespace {

enum Kind { OWNED, LENT_RECORDS, LENT_POINTERS };
// Indexed by Kind, so the names must stay in the order of the enumerators.
const char *const kKindName[] = {"owned", "lent records", "lent pointers"};

// A sequence of `n` elements "<tag><i>" of the given kind, with its lender.
struct Side {
    // Members are initialised in the order declared here: pointers is built from lender and must
    // follow it. seq also comes after both, so it is destroyed before the storage it may borrow.
    Records lender;
    std::vector<Accident *> pointers;
    AccidentSeq seq;
    Kind kind;

    Side(Kind k, int n, const char *tag) : lender(n, tag), pointers(lender.reversed_pointers()), kind(k)
    {
        if (k == OWNED) {
            seq.maximum(n);
            fill(seq, n, tag);
        } else if (k == LENT_RECORDS) {
            seq.loan_contiguous(lender.data(), n, n);
        } else {
            // Element i is lender record n-1-i; name them so that element
            // i reads "<tag><i>" like the other kinds.
            for (int i = 0; i < n; ++i) lender.set(n - 1 - i, tag, i);
            seq.loan_discontiguous(pointers.data(), n, n);
        }
    }
    ~Side()
    {
        // The destructor body runs before the members go, so the loan is given back while the lent
        // records still exist. An owned sequence has no loan to return.
        if (kind != OWNED) seq.unloan();
    }
};

TEST(SequenceCopy, CopiesIntoTheDestinationsOwnRecordsForEveryBufferCombination)
{
    for (Kind from : {OWNED, LENT_RECORDS, LENT_POINTERS}) {
        for (Kind to : {OWNED, LENT_RECORDS, LENT_POINTERS}) {
            SCOPED_TRACE(std::string(kKindName[from]) + " into " + kKindName[to]);
            Side src(from, 3, "src");
            Side dst(to, 3, "dst");
            // The addresses of the route strings before the copy. Comparing text alone would not
            // tell a copy into these strings from one that took over the source's pointers, which
            // would leave two owners for one string.
            std::vector<char *> strings;
            for (int i = 0; i < 3; ++i) strings.push_back(dst.seq[i].route);
            ASSERT_TRUE(dst.seq.copy_no_alloc(src.seq));
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(route_of(dst.seq[i]), "src" + std::to_string(i));
                EXPECT_EQ(dst.seq[i].stopNumber, i);
                EXPECT_EQ(dst.seq[i].route, strings[i]) << "copied into the string that was there";
            }
            // Looks at the lender directly, to show that the copy went into the lent memory.
            // Through the reversed pointers, record 0 of three is element 2, hence "src2".
            if (to != OWNED) {
                EXPECT_EQ(route_of(dst.lender[0]), to == LENT_RECORDS ? "src0" : "src2");
            }
            EXPECT_EQ(route_of(src.seq[0]), "src0");
        }
    }
}

TEST(SequenceCopy, CopyGrowsAnOwnedDestinationToTheSourcesMaximum)
{
    AccidentSeq src(10);
    fill(src, 3, "src");
    AccidentSeq dst(2);
    // The C function returns the destination on success and null on refusal, so the result is
    // compared with &dst.
    ASSERT_EQ(AccidentSeq_copy(&dst, &src), &dst);
    // The new maximum is the source's maximum of 10, not its length of 3, although 3 would have
    // been enough room for the elements.
    EXPECT_EQ(dst.maximum(), 10);
    EXPECT_EQ(dst.length(), 3);
    EXPECT_EQ(route_of(dst[2]), "src2");

    // Large enough already: maximum kept, length follows the source.
    AccidentSeq small(1);
    fill(small, 1, "one");
    ASSERT_TRUE(dst.copy(small));
    EXPECT_EQ(dst.maximum(), 10);
    EXPECT_EQ(dst.length(), 1);
}

TEST(SequenceCopy, CopyNoAllocNeverGrows)
{
    Side src(OWNED, 3, "src");
    {
        // Room for 2 against a length of 3: the copy is refused and the maximum stays 2, where
        // copy would have grown the sequence.
        AccidentSeq dst(2);
        LogCapture log;
        EXPECT_FALSE(dst.copy_no_alloc(src.seq));
        EXPECT_EQ(dst.maximum(), 2);
        EXPECT_EQ(log.entries(),
                  (std::vector<LogEntry>{err("AccidentSeq_copy_no_allocI", "available space 2 < 3\n")}));
    }
    {
        // The same shortage in a lent destination is logged by a different function and with a
        // different text, so ownership decides which message is expected. The lender's record must
        // keep its old route.
        Side dst(LENT_RECORDS, 2, "dst");
        LogCapture log;
        EXPECT_FALSE(dst.seq.copy_no_alloc(src.seq));
        EXPECT_EQ(route_of(dst.lender[1]), "dst1");
        EXPECT_EQ(log.entries(), (std::vector<LogEntry>{err("AccidentSeq_copy_no_alloc",
                                                             "ERROR: Sequence does not own element buffer\n")}));
    }
}

TEST(SequenceCopy, ALentDestinationTooSmallIsRefusedByCopyAndAssignment)
{
    Side src(OWNED, 5, "src");
    Side dst(LENT_RECORDS, 2, "dst");
    LogCapture log;
    EXPECT_EQ(AccidentSeq_copy(&dst.seq, &src.seq), nullptr);
    // Assignment returns the destination whether or not it copied, so a refusal shows only in the
    // log and in the unchanged contents. That is why the log below holds two equal entries, one
    // for the copy and one for the assignment.
    AccidentSeq &self = (dst.seq = src.seq);
    EXPECT_EQ(&self, &dst.seq);
    EXPECT_EQ(dst.seq.maximum(), 2);
    EXPECT_EQ(dst.seq.length(), 2);
    EXPECT_EQ(route_of(dst.lender[0]), "dst0");
    EXPECT_EQ(log.entries(), (std::vector<LogEntry>{
                                 err("AccidentSeq_set_maximum", "!assert buffer must not be loaned\n"),
                                 err("AccidentSeq_set_maximum", "!assert buffer must not be loaned\n"),
                             }));
}

TEST(SequenceCopy, CopyConstructionAlwaysOwnsWithTheSourcesMaximum)
{
    Side lent(LENT_POINTERS, 2, "lent");
    AccidentSeq from_lent(lent.seq);
    EXPECT_TRUE(from_lent.has_ownership());
    EXPECT_EQ(from_lent.maximum(), 2);
    EXPECT_EQ(from_lent.length(), 2);
    EXPECT_EQ(route_of(from_lent[1]), "lent1");
    // Different string addresses prove a deep copy: the new sequence owns its strings and does not
    // depend on the lender's records.
    EXPECT_NE(from_lent[1].route, lent.seq[1].route);
    EXPECT_FALSE(lent.seq.has_ownership());

    AccidentSeq owned(10);
    fill(owned, 3);
    AccidentSeq from_owned(owned);
    EXPECT_EQ(from_owned.maximum(), 10);
    EXPECT_EQ(from_owned.length(), 3);
    EXPECT_EQ(route_of(from_owned[2]), "s2");
}

// A record-array loan of maximum 0 followed by a pointer-array loan leaves
// both buffer pointers set. Access and copies must both go through the
// pointer array, whose size the maximum describes: the one-record array is
// never read or written beyond its end.
TEST(SequenceCopy, ASequenceHoldingBothBuffersIsWalkedThroughThePointers)
{
    auto one = std::make_unique<Records>(1, "one");
    Records lender(2, "lent");
    std::vector<Accident *> pointers = lender.reversed_pointers();
    AccidentSeq both;
    ASSERT_TRUE(both.loan_contiguous(one->data(), 0, 0));
    ASSERT_TRUE(both.loan_discontiguous(pointers.data(), 2, 2));
    // pointers is reversed, so element 1 is lender[0]. Through the record array, index 1 would lie
    // past its single record.
    EXPECT_EQ(&both[1], &lender[0]);

    Side src(OWNED, 2, "src");
    ASSERT_TRUE(both.copy_no_alloc(src.seq));
    // Element 0 is lender[1], so "src0" lands there and "src1" in lender[0]. The single record of
    // the other loan must still read "one0".
    EXPECT_EQ(route_of(lender[1]), "src0");
    EXPECT_EQ(route_of(lender[0]), "src1");
    EXPECT_EQ(route_of((*one)[0]), "one0");

    // Copy construction reads its source, so this covers the reading side of the same rule.
    AccidentSeq out(both);
    EXPECT_EQ(route_of(out[0]), "src0");
    EXPECT_EQ(route_of(out[1]), "src1");
    ASSERT_TRUE(both.unloan());
}

TEST(SequenceCopy, FromArrayCopiesTheArrayAndGrowsAsNeeded)
{
    Records array(3, "arr");
    AccidentSeq s;
    ASSERT_TRUE(s.from_array(array.data(), 3));
    EXPECT_EQ(s.maximum(), 3);
    EXPECT_EQ(s.length(), 3);
    EXPECT_TRUE(s.has_ownership());
    EXPECT_EQ(route_of(s[2]), "arr2");
    EXPECT_NE(s[2].route, array[2].route);

    AccidentSeq kept(4);
    fill(kept, 2);
    // A null array is accepted when the length is 0: it empties the sequence but keeps its maximum
    // of 4. With a length of 2 it is refused, as a row of the failure test below shows.
    ASSERT_TRUE(AccidentSeq_from_array(&kept, nullptr, 0));
    EXPECT_EQ(kept.length(), 0);
    EXPECT_EQ(kept.maximum(), 4);
}

TEST(SequenceCopy, ToArrayCopiesTheElementsAndLeavesTheRestOfTheArray)
{
    AccidentSeq s(3);
    fill(s, 3);
    Records array(4, "arr");
    // The 4 is the room in the array, not the number to copy. Only the three elements are written,
    // and array[3] keeps its own route.
    ASSERT_TRUE(s.to_array(array.data(), 4));
    EXPECT_EQ(route_of(array[0]), "s0");
    EXPECT_EQ(route_of(array[2]), "s2");
    EXPECT_EQ(route_of(array[3]), "arr3");
}

TEST(SequenceCopy, ArrayConversionFailuresLogEveryStep)
{
    // The expected log lists the messages in the order they are raised, starting with the step
    // that failed. Rows refused by loan_contiguous end after two entries, while those that fail in
    // the copy have a third one from set_maximum.
    struct Row {
        const char *name;
        std::function<bool(AccidentSeq &, Records &)> op;
        std::vector<LogEntry> log;
    };
    const Row rows[] = {
        {"to_array into too short an array",
         [](AccidentSeq &s, Records &a) { return s.to_array(a.data(), 2); },
         {err("AccidentSeq_copy_no_allocI", "available space 2 < 3\n"),
          err("AccidentSeq_to_array", "ERROR: Failed to set copying array sequence\n"),
          err("AccidentSeq_set_maximum", "!assert buffer must not be loaned\n")}},
        {"to_array with a negative length",
         [](AccidentSeq &s, Records &a) { return s.to_array(a.data(), -1); },
         {err("AccidentSeq_loan_contiguous", "!assert negative argument\n"),
          err("AccidentSeq_to_array", "ERROR: Failed to set loan contiguous array\n")}},
        {"from_array with a NULL array of length 2",
         [](AccidentSeq &s, Records &) { return s.from_array(nullptr, 2); },
         {err("AccidentSeq_loan_contiguous", "!assert NULL buffer can't have non-zero maximum\n"),
          err("AccidentSeq_from_array", "ERROR: Failed to set loan contiguous array\n")}},
        {"from_array into a lent sequence too small",
         [](AccidentSeq &s, Records &a) {
             Records lender(1);
             // Gives up the sequence's own buffer first, since the loan is to take its place. The
             // loan has room for one record and the array brings two, so the copy would need to
             // grow a buffer that is not owned.
             s.maximum(0);
             s.loan_contiguous(lender.data(), 1, 1);
             const bool ok = s.from_array(a.data(), 2);
             // The lender is local to this lambda, so the loan must end before it returns. The
             // result is kept in ok so that unloan cannot change it.
             s.unloan();
             return ok;
         },
         {err("AccidentSeq_set_maximum", "!assert buffer must not be loaned\n"),
          err("AccidentSeq_from_array", "ERROR: Failed to set copying array sequence\n"),
          err("AccidentSeq_set_maximum", "!assert buffer must not be loaned\n")}},
        {"from_array into no sequence",
         [](AccidentSeq &, Records &a) { return AccidentSeq_from_array(nullptr, a.data(), 2) != 0; },
         {err("AccidentSeq_copy", "ERROR: Bad parameter: self\n"),
          err("AccidentSeq_from_array", "ERROR: Failed to set copying array sequence\n"),
          err("AccidentSeq_set_maximum", "!assert buffer must not be loaned\n")}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        AccidentSeq s(3);
        fill(s, 3);
        Records array(2, "arr");
        // Opened after the setup, so that only messages from the operation under test are
        // compared.
        LogCapture log;
        EXPECT_FALSE(row.op(s, array));
        EXPECT_EQ(log.entries(), row.log);
        // In the to_array rows this array is the destination: a failed conversion must not leave
        // it partly written.
        EXPECT_EQ(route_of(array[0]), "arr0");
        EXPECT_EQ(route_of(array[1]), "arr1");
    }
}

TEST(SequenceAccess, BadIndexGivesElementZeroOrAnEmptyRecordNeverMemoryOutside)
{
    AccidentSeq s(3);
    fill(s, 3);
    LogCapture log;
    Accident got = AccidentSeq_get(&s, 9);
    // The same pointer, not only the same text: get returns a record by value whose strings still
    // belong to element 0 of the sequence. The caller must not finalize it.
    EXPECT_EQ(got.route, s[0].route);
    EXPECT_EQ(AccidentSeq_get_reference(&s, 9), nullptr);
    EXPECT_EQ(AccidentSeq_get_reference(&s, -1), nullptr);

    // Maximum 0: there is no element 0 to fall back on.
    AccidentSeq empty;
    Accident none = AccidentSeq_get(&empty, 0);
    EXPECT_EQ(none.timestamp, nullptr);
    EXPECT_EQ(none.route, nullptr);
    EXPECT_EQ(none.vehicle, nullptr);
    EXPECT_EQ(none.stopNumber, 0);
    // The same for a lent sequence of maximum 0 whose array is set.
    Records lender(1);
    // Here the array pointer is set but the maximum is 0. The fallback has to go by the maximum,
    // or it would hand out the lender's record, whose route is not null.
    ASSERT_TRUE(empty.loan_contiguous(lender.data(), 0, 0));
    EXPECT_EQ(AccidentSeq_get(&empty, 0).route, nullptr);
    ASSERT_TRUE(empty.unloan());

    EXPECT_EQ(log.entries(), (std::vector<LogEntry>{
                                 err("AccidentSeq_get", "!assert index out of bounds\n"),
                                 err("AccidentSeq_get_reference", "!assert index out of bounds\n"),
                                 err("AccidentSeq_get_reference", "!assert index out of bounds\n"),
                                 err("AccidentSeq_get", "!assert index out of bounds\n"),
                                 err("AccidentSeq_get", "!assert index out of bounds\n"),
                             }));
}

TEST(SequenceAccess, OperatorsAndSetAtOutsideTheLengthTouchNoElement)
{
    AccidentSeq s(3);
    // Length 2 in a maximum of 3: index 2 has an initialised record behind it but lies outside the
    // length, and the length is the bound that counts.
    fill(s, 2);
    LogCapture log;
    Accident &stand_in = s[2];
    EXPECT_EQ(stand_in.route, nullptr);
    EXPECT_EQ(stand_in.stopNumber, 0);
    const AccidentSeq &cs = s;
    EXPECT_EQ(cs.get_at(5).route, nullptr);

    Records value(1, "new");
    Accident &result = s.set_at(2, value[0]);
    EXPECT_EQ(result.route, nullptr);
    // Reads the third record straight from the buffer, past the index check. Its route is still
    // the empty string, so set_at did not write "new0" there.
    EXPECT_STREQ(s.get_contiguous_buffer()[2].route, "");
    // One entry from s[2], one from get_at(5) and two from set_at make four.
    EXPECT_EQ(log.entries().size(), 4u); // set_at looks the element up twice
    for (const LogEntry &e : log.entries())
        EXPECT_EQ(e, err("AccidentSeq_get_reference", "!assert index out of bounds\n"));
}

TEST(SequenceAccess, SetAtCopiesIntoTheElementsOwnStrings)
{
    AccidentSeq s(2);
    fill(s, 2);
    // Kept to show that set_at copies the text into the existing string. Taking over the pointer
    // of value would leave the element with a string that value releases at the end of the test.
    char *route = s[1].route;
    Records value(1, "new");
    // Differs from both the element's stop number 1 and the 0 that Records gave to value, so the
    // check below can only pass if this number was copied.
    value[0].stopNumber = 42;
    Accident &e = s.set_at(1, value[0]);
    EXPECT_EQ(&e, &s[1]);
    EXPECT_EQ(e.route, route);
    EXPECT_STREQ(e.route, "new0");
    EXPECT_EQ(e.stopNumber, 42);
}

} // namespace
