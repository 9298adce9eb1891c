// Reads what wreckwatch prints for numbered reports (those of the soak and
// of the wreckfeed host), piece by piece as it comes off its terminal. Each
// report is printed without a line end as
//   "Accident    this is a route N      " "      0" and 22 blanks
// (empty vehicle and timestamp, stop 0).
#ifndef VT_TESTS_SUPPORT_PRINTED_REPORTS_H
#define VT_TESTS_SUPPORT_PRINTED_REPORTS_H

#include <string>
#include <vector>

#include "soak_stream.h"

class PrintedReports {
public:
    // Counts every report complete in what has come so far, text by text;
    // keeps the start of a report cut off at the end of text.
    void feed(const std::string &text);

    const Tally &tally() const { return tally_; }
    // The numbers of the well-formed reports, in the order printed.
    const std::vector<long long> &numbers() const { return numbers_; }
    // Bytes held back as the start of an incomplete report.
    std::size_t pending() const { return pending_.size(); }

private:
    std::string pending_;
    Tally tally_;
    std::vector<long long> numbers_;
};

#endif
