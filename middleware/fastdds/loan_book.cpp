// The loan book: records acquired, lent, taken back and recycled.
#include "loan_book.h"

#include <algorithm>
#include <new>

namespace vt::fastdds {

namespace {

// Recycled loan records kept per reader.
const std::size_t kSpareLoans = 8;

} // namespace

// Both lists own their records, so records still lent are freed here too; the sample and handle
// pointers inside them are not released.
LoanBook::~LoanBook()
{
    for (Loan *loan : spare_) delete loan;
    for (Loan *loan : outstanding_) delete loan;
}

Loan *LoanBook::acquire()
{
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (!spare_.empty()) {
            Loan *loan = spare_.back();
            spare_.pop_back();
            return loan;
        }
    }
    // Allocated after the lock is dropped; nothrow turns a lack of memory into NULL.
    return new (std::nothrow) Loan;
}

void LoanBook::recycle(Loan *loan)
{
    // Clearing keeps the vectors' capacity for the next use.
    loan->clear();
    std::lock_guard<std::mutex> hold(lock_);
    // With 8 spares already kept, a ninth record is deleted below, as is one whose push_back
    // throws.
    if (spare_.size() < kSpareLoans) {
        try {
            spare_.push_back(loan);
            return;
        } catch (const std::bad_alloc &) {
        }
    }
    delete loan;
}

// On false the record is not booked and stays the caller's.
bool LoanBook::lend(Loan *loan, DDS_SampleInfoSeq &info_seq, const void *owner)
{
    const DDS_Long count = (DDS_Long)loan->infos.size();
    if (info_seq.loan_contiguous(loan->infos.data(), count, count)) {
        info_seq.set_read_tokenI(loan, const_cast<void *>(owner));
        std::lock_guard<std::mutex> hold(lock_);
        try {
            outstanding_.push_back(loan);
            return true;
        } catch (const std::bad_alloc &) {
        }
    }
    // A sequence left on loan goes back to empty.
    if (!info_seq.has_ownership()) {
        info_seq.unloan();
        info_seq.set_read_tokenI(nullptr, nullptr);
    }
    return false;
}

Loan *LoanBook::take_back(void **data, DDS_Long count, DDS_SampleInfoSeq &info_seq, const void *owner)
{
    void *token1 = nullptr;
    void *token2 = nullptr;
    info_seq.get_read_tokenI(&token1, &token2);
    Loan *loan = static_cast<Loan *>(token1);
    {
        std::lock_guard<std::mutex> hold(lock_);
        const auto lent = std::find(outstanding_.begin(), outstanding_.end(), loan);
        // The order matters: token1 is only compared as an address until it is found in
        // outstanding_, and only then is loan dereferenced.
        if (token2 != owner || lent == outstanding_.end() || (void **)loan->samples.data() != data ||
            (DDS_Long)loan->samples.size() != count || info_seq.get_contiguous_bufferI() != loan->infos.data())
            return nullptr;
        *lent = outstanding_.back();
        // Order is not kept: taking A from [A, B, C] leaves [C, B].
        outstanding_.pop_back();
    }
    info_seq.unloan();
    info_seq.set_read_tokenI(nullptr, nullptr);
    // The record is now off both lists, so the caller owns it.
    return loan;
}

bool LoanBook::has_loans()
{
    std::lock_guard<std::mutex> hold(lock_);
    return !outstanding_.empty();
}

} // namespace vt::fastdds
