#include "printed_reports.h"

#include <cctype>

namespace {

const std::string kHead = "Accident    this is a route ";
const std::string kTail = std::string(12, ' ') + "0" + std::string(22, ' ');

} // namespace

void PrintedReports::feed(const std::string &text)
{
    pending_ += text;
    std::size_t at = 0;
    while (at < pending_.size()) {
        // Anything before the next report's head is not a report of ours.
        std::size_t head = pending_.find(kHead, at);
        if (head == std::string::npos) {
            // Keep what could still grow into a head.
            std::size_t keep = std::min(pending_.size() - at, kHead.size() - 1);
            if (pending_.size() - keep > at) ++tally_.malformed;
            at = pending_.size() - keep;
            break;
        }
        if (head > at) ++tally_.malformed;
        std::size_t digits = head + kHead.size();
        std::size_t end = digits;
        while (end < pending_.size() && std::isdigit((unsigned char)pending_[end])) ++end;
        if (end == pending_.size() || pending_.size() - end < kTail.size()) {
            at = head;  // the report is not all here yet
            break;
        }
        if (end == digits || end - digits > 18 || pending_.compare(end, kTail.size(), kTail) != 0) {
            ++tally_.malformed;
            at = end;
            continue;
        }
        numbers_.push_back(std::stoll(pending_.substr(digits, end - digits)));
        tally_.see(numbers_.back());
        at = end + kTail.size();
    }
    pending_.erase(0, at);
}
