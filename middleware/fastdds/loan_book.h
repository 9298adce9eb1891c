// The loan book of a data reader: the records of the reads and takes that
// are lent to callers until their return_loan, and spare records reused by
// later reads.
//
// Locking: one mutex guards both lists, a leaf lock (impl.h, Locks), so a
// listener may read and return loans while another thread does too.
#ifndef VT_FASTDDS_LOAN_BOOK_H
#define VT_FASTDDS_LOAN_BOOK_H

#include <mutex>
#include <vector>

#include "dds_subscription.h"

namespace vt::fastdds {

// The samples, pool handles and infos of one read or take. Lent to the
// caller until return_loan; reused afterwards.
struct Loan {
    std::vector<void *> samples;
    std::vector<void *> handles;
    std::vector<DDS_SampleInfo> infos;
    void clear()
    {
        samples.clear();
        handles.clear();
        infos.clear();
    }
};

class LoanBook {
public:
    LoanBook() = default;
    LoanBook(const LoanBook &) = delete;
    LoanBook &operator=(const LoanBook &) = delete;
    ~LoanBook();

    // An empty record, spare or new; NULL when out of memory.
    Loan *acquire();
    // Clears `loan` and keeps it as a spare, or deletes it.
    void recycle(Loan *loan);
    // Lends loan's infos through `info_seq` and books the loan as
    // outstanding, with `owner` as the sequence's token; false when it
    // cannot, with info_seq empty if it was left on loan.
    bool lend(Loan *loan, DDS_SampleInfoSeq &info_seq, const void *owner);
    // The outstanding loan that info_seq's token names, taken off the book,
    // and info_seq unloaned; NULL when the token is not `owner`'s or the
    // caller's data array, count or infos are not the loan's.
    Loan *take_back(void **data, DDS_Long count, DDS_SampleInfoSeq &info_seq, const void *owner);
    bool has_loans();

private:
    std::mutex lock_;
    // Loans lent out now: few at a time, and a vector keeps its room, so
    // lending one allocates nothing once the reader has run a while.
    std::vector<Loan *> outstanding_;
    std::vector<Loan *> spare_;
};

} // namespace vt::fastdds

#endif
