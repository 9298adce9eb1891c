// The refusal ledger of a data reader: payloads that the type's plug-in
// refused are logged and counted into the sample-rejected status, and those
// that a read (not a take) met stay remembered while they are still in Fast
// DDS's cache, so that a read that meets them again neither delivers nor
// counts them twice.
//
// Locking: one mutex guards the counts and the remembered samples, a leaf
// lock (impl.h, Locks). A lookup while nothing is remembered takes no lock.
#ifndef VT_FASTDDS_REFUSAL_LEDGER_H
#define VT_FASTDDS_REFUSAL_LEDGER_H

#include <fastdds/dds/subscriber/DataReader.hpp>
#include <fastdds/dds/subscriber/SampleInfo.hpp>
#include <fastdds/rtps/common/SampleIdentity.h>

#include <atomic>
#include <cstddef>
#include <mutex>
#include <set>

#include "dds_status.h"

namespace vt::fastdds {

class RefusalLedger {
public:
    using Identity = eprosima::fastrtps::rtps::SampleIdentity;

    // Logs, with the reason `why`, and counts one refused payload of
    // `length` bytes; `remember`: the sample stays in Fast DDS's cache (a
    // read met it).
    void refuse(const eprosima::fastdds::dds::SampleInfo &info, std::size_t length, bool remember, const char *why);
    // Whether the sample was refused before; a take forgets it, since it
    // leaves the cache.
    bool known(const Identity &identity, bool take);
    // The sample-rejected status: Fast DDS's own of `reader`, with the
    // refused payloads added; `consume` resets the change count.
    void rejected_status(eprosima::fastdds::dds::DataReader &reader, DDS_SampleRejectedStatus &status, bool consume);

private:
    std::mutex lock_;
    DDS_Long total_ = 0;
    DDS_Long change_ = 0;
    std::set<Identity> in_cache_;
    std::atomic<bool> empty_{true};   // in_cache_ is empty; written under lock_
};

} // namespace vt::fastdds

#endif
