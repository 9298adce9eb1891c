// The refusal ledger: refused payloads logged, counted and remembered.
#include "refusal_ledger.h"

#include <cstdio>
#include <new>

#include "convert.h"
#include "dds_log.h"

namespace vt::fastdds {

namespace {

// Refused samples remembered for reads that meet them again.
const std::size_t kRememberedRefusals = 4096;

// The one log line of a refused payload.
void log_refusal(const eprosima::fastdds::dds::SampleInfo &info, std::size_t length, const char *why)
{
    char text[256];
    std::snprintf(text, sizeof text,
                  "the type plug-in refused a payload of %zu bytes (writer sequence number %llu): %s", length,
                  (unsigned long long)info.sample_identity.sequence_number().to64long(), why);
    DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DDS_SUBMODULE_MASK_SUBSCRIPTION, "DDSDataReader::read_or_take",
                &DDS_LOG_SAMPLE_REJECTED_s, text);
}

} // namespace

void RefusalLedger::refuse(const eprosima::fastdds::dds::SampleInfo &info, std::size_t length, bool remember,
                           const char *why)
{
    log_refusal(info, length, why);
    std::lock_guard<std::mutex> hold(lock_);
    ++total_;
    ++change_;
    if (!remember) return;
    // Samples that only reads met may leave Fast DDS's cache unseen (a
    // history that keeps the last ones): bound what is remembered. The
    // entry forgotten is the first in the set's order (the writer that
    // sorts first, its lowest sequence number); if it is still in the cache
    // it is counted once more.
    if (in_cache_.size() >= kRememberedRefusals) in_cache_.erase(in_cache_.begin());
    try {
        in_cache_.insert(info.sample_identity);
    } catch (const std::bad_alloc &) {
    }
    empty_.store(in_cache_.empty(), std::memory_order_release);
}

bool RefusalLedger::known(const Identity &identity, bool take)
{
    if (empty_.load(std::memory_order_acquire)) return false;
    std::lock_guard<std::mutex> hold(lock_);
    const auto found = in_cache_.find(identity);
    if (found == in_cache_.end()) return false;
    if (take) {
        in_cache_.erase(found);
        empty_.store(in_cache_.empty(), std::memory_order_release);
    }
    return true;
}

void RefusalLedger::rejected_status(eprosima::fastdds::dds::DataReader &reader, DDS_SampleRejectedStatus &status,
                                    bool consume)
{
    eprosima::fastdds::dds::SampleRejectedStatus fast_status;
    if (reader.get_sample_rejected_status(fast_status) != ReturnCode::RETCODE_OK) fast_status = {};
    status = sample_rejected(fast_status);
    std::lock_guard<std::mutex> hold(lock_);
    status.total_count += total_;
    status.total_count_change += change_;
    if (change_ > 0) status.last_reason = DDS_REJECTED_BY_DECODE_FAILURE;
    if (consume) change_ = 0;
}

} // namespace vt::fastdds
