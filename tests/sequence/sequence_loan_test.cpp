// Loans of both kinds, their refusals, unloan, the read tokens and the
// destructor of a lent sequence.
#include <gtest/gtest.h>

#include <vector>

#include "AccidentSeq.h"
#include "log_capture.h"
#include "records.h"
#include "seq_fixture.h"

namespace {

// The lender hands out its record addresses in reverse, so element i of the sequence is record 3 -
// i of the lender: s[0] is lender[3] and s[2] is lender[1]. Reading the records as if they lay
// side by side would give other addresses and fail here.
TEST(SequenceLoan, PointerArrayLoanLendsTheLendersRecordsUntilUnloan)
{
    Records lender(4, "lent");
    std::vector<Accident *> pointers = lender.reversed_pointers();
    AccidentSeq s(0);
    ASSERT_TRUE(s.loan_discontiguous(pointers.data(), 4, 4));
    EXPECT_EQ(s.length(), 4);
    EXPECT_EQ(s.maximum(), 4);
    EXPECT_FALSE(s.has_ownership());
    // The sequence keeps the caller's array itself rather than a copy of it, so the pointer vector
    // must live as long as the loan. The contiguous buffer stays null, because this loan fills
    // just one of the two buffer fields.
    EXPECT_EQ(s.get_discontiguous_bufferI(), pointers.data());
    EXPECT_EQ(s.get_contiguous_bufferI(), nullptr);
    EXPECT_EQ(&s[2], pointers[2]);
    EXPECT_EQ(AccidentSeq_get_reference(&s, 0), &lender[3]);
    // EXPECT_EQ on two char pointers compares addresses, not text. The record returned by value
    // therefore shares its route string with lender[2], and a caller must not free it.
    EXPECT_EQ(AccidentSeq_get(&s, 1).route, lender[2].route);

    ASSERT_TRUE(s.unloan());
    EXPECT_EQ(s.length(), 0);
    EXPECT_EQ(s.maximum(), 0);
    EXPECT_TRUE(s.has_ownership());
    EXPECT_EQ(s.get_discontiguous_bufferI(), nullptr);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(route_of(lender[i]), "lent" + std::to_string(i));
}

TEST(SequenceLoan, RecordArrayLoanMayLeaveRoomBeyondTheLength)
{
    Records lender(5, "lent");
    AccidentSeq s;
    ASSERT_TRUE(s.loan_contiguous(lender.data(), 3, 5));
    EXPECT_EQ(s.length(), 3);
    EXPECT_EQ(s.maximum(), 5);
    EXPECT_EQ(&s[1], &lender[1]);
    // A lent sequence can change its length up to its maximum.
    ASSERT_TRUE(s.length(5));
    EXPECT_EQ(&s[4], &lender[4]);
    // Without the unloan the destructor would meet a lent buffer and log a refusal.
    ASSERT_TRUE(s.unloan());
}

TEST(SequenceLoan, EmptyLoansSucceedAgainAndAgain)
{
    Records lender(1);
    AccidentSeq s;
    ASSERT_TRUE(s.loan_discontiguous(nullptr, 0, 0));
    EXPECT_FALSE(s.has_ownership());
    EXPECT_EQ(s.maximum(), 0);
    // A second loan without an unloan is accepted here because the check looks at the maximum,
    // which is still 0, and not at the ownership, which the first loan already took away.
    ASSERT_TRUE(s.loan_discontiguous(nullptr, 0, 0));
    ASSERT_TRUE(s.loan_contiguous(lender.data(), 0, 0));
    EXPECT_EQ(s.get_contiguous_bufferI(), lender.data());
    ASSERT_TRUE(s.unloan());
    EXPECT_EQ(s.get_contiguous_bufferI(), nullptr);
}

// Every refusal, for both kinds of loan: FALSE, the message under the loan's
// context, and the sequence as it was.
TEST(SequenceLoan, RefusalsOfBothKinds)
{
    struct Row {
        const char *name;
        int state; // 0 owned empty, 1 owned maximum 1, 2 lent maximum 2
        bool null_buffer;
        // An absolute of 0 leaves the sequence's default limit in place; the last row sets 2 so
        // that a maximum of 3 exceeds it.
        DDS_Long length, max, absolute;
        const char *text;
    };
    const Row rows[] = {
        {"owned sequence of maximum 1", 1, false, 0, 0, 0, "!assert max size must be 0\n"},
        {"lent sequence of maximum 2", 2, false, 0, 0, 0, "!assert max size must be 0\n"},
        {"negative length", 0, false, -1, 2, 0, "!assert negative argument\n"},
        {"negative maximum", 0, false, 0, -2, 0, "!assert negative argument\n"},
        {"length above maximum", 0, false, 4, 2, 0, "available space 2 < 4\n"},
        {"NULL buffer with a maximum", 0, true, 0, 3, 0, "!assert NULL buffer can't have non-zero maximum\n"},
        {"maximum above the absolute maximum", 0, false, 1, 3, 2,
         "!assert new_max greater than absolute maximum size\n"},
    };
    for (bool contiguous : {true, false}) {
        for (const Row &row : rows) {
            SCOPED_TRACE(std::string(contiguous ? "contiguous: " : "discontiguous: ") + row.name);
            Records lender(3, "lent");
            std::vector<Accident *> pointers = lender.reversed_pointers();
            AccidentSeq s(row.state == 1 ? 1 : 0);
            if (row.state == 2) {
                ASSERT_TRUE(s.loan_contiguous(lender.data(), 2, 2));
            }
            if (row.absolute) {
                ASSERT_TRUE(s.absolute_maximum(row.absolute));
            }
            // The buffer differs by state: null for the empty sequence, the sequence's own record
            // for state 1 and the lender's array for state 2. It is saved so that the refused loan
            // can be shown to leave it in place.
            const Accident *contiguous_before = s.get_contiguous_bufferI();
            const DDS_Long max_before = s.maximum();
            LogCapture log;
            const bool ok = contiguous
                                ? s.loan_contiguous(row.null_buffer ? nullptr : lender.data(), row.length, row.max)
                                : s.loan_discontiguous(row.null_buffer ? nullptr : pointers.data(), row.length,
                                                       row.max);
            EXPECT_FALSE(ok);
            EXPECT_EQ(log.entries(),
                      (std::vector<LogEntry>{
                          err(contiguous ? "AccidentSeq_loan_contiguous" : "AccidentSeq_loan_discontiguous",
                              row.text)}));
            EXPECT_EQ(s.get_contiguous_bufferI(), contiguous_before);
            EXPECT_EQ(s.get_discontiguous_bufferI(), nullptr);
            EXPECT_EQ(s.maximum(), max_before);
            EXPECT_EQ(s.has_ownership(), row.state != 2);
            // The earlier loan is still in force after the refusal and has to end before s is
            // destroyed, or the destructor would log its own refusal.
            if (row.state == 2) s.unloan();
        }
    }
}

TEST(SequenceLoan, UnloanOfAnOwnedSequenceIsRefused)
{
    AccidentSeq s(2);
    LogCapture log;
    EXPECT_FALSE(s.unloan());
    // The two owned records must stay, so the maximum is still 2; dropping the buffer as for a
    // loan would lose them.
    EXPECT_EQ(s.maximum(), 2);
    EXPECT_EQ(log.entries(), (std::vector<LogEntry>{err("AccidentSeq_unloan", "!assert buffer must be loaned\n")}));
}

TEST(SequenceLoan, ReadTokensComeBackInOrderAndSurviveLoans)
{
    int a = 0, b = 0;
    Records lender(1);
    Accident *pointer = lender.data();
    AccidentSeq s;
    s.set_read_tokenI(&a, &b);
    ASSERT_TRUE(s.loan_discontiguous(&pointer, 1, 1));
    ASSERT_TRUE(s.unloan());
    void *t1 = nullptr, *t2 = nullptr;
    s.get_read_tokenI(&t1, &t2);
    EXPECT_EQ(t1, &a);
    EXPECT_EQ(t2, &b);

    LogCapture log;
    // The start value is neither null nor one of the tokens, so a write through the one valid
    // output would show. A null in either place makes the call log and write nothing.
    void *untouched = &log;
    AccidentSeq_get_read_tokenI(&s, &untouched, nullptr);
    AccidentSeq_get_read_tokenI(&s, nullptr, &untouched);
    EXPECT_EQ(untouched, &log);
    EXPECT_EQ(log.entries(), (std::vector<LogEntry>{
                                 err("AccidentSeq_get_read_tokenI", "ERROR: Failed to get token (NULL)\n"),
                                 err("AccidentSeq_get_read_tokenI", "ERROR: Failed to get token (NULL)\n"),
                             }));
}

// The destructor releases an owned buffer with all of its records and
// refuses to touch a lent one. Run under valgrind as well.
TEST(SequenceDestructor, ReleasesOwnedRecordsAndLeavesALoanToItsLender)
{
    {
        AccidentSeq owned(4);
        fill(owned, 3);
    }
    Records lender(2, "lent");
    std::vector<Accident *> pointers = lender.reversed_pointers();
    LogCapture log;
    {
        // Both sequences borrow the same two records, one as an array and one through pointers,
        // and both are destroyed while the loans are in force.
        AccidentSeq records;
        ASSERT_TRUE(records.loan_contiguous(lender.data(), 2, 2));
        AccidentSeq indirect;
        ASSERT_TRUE(indirect.loan_discontiguous(pointers.data(), 2, 2));
    }
    // One message comes from each destructor. Its context is set_maximum, the same refusal that
    // finalizing a lent sequence gives.
    EXPECT_EQ(log.entries(), (std::vector<LogEntry>{
                                 err("AccidentSeq_set_maximum", "!assert buffer must not be loaned\n"),
                                 err("AccidentSeq_set_maximum", "!assert buffer must not be loaned\n"),
                             }));
    EXPECT_EQ(route_of(lender[0]), "lent0");
    EXPECT_EQ(route_of(lender[1]), "lent1");
}

} // namespace
