// The remote endpoints matched with one of the layer's endpoints.
#ifndef VT_FASTDDS_MATCHED_ENDPOINTS_H
#define VT_FASTDDS_MATCHED_ENDPOINTS_H

#include <mutex>
#include <vector>

#include "builtin_sequences.h"
#include "convert.h"

namespace vt::fastdds {

// The handles of the remote endpoints matched with one endpoint, kept from
// Fast DDS's matched-status callbacks. Thread-safe, under a leaf lock
// (impl.h, Locks).
class MatchedEndpoints {
public:
    // A callback's last handle and change of the current count.
    void change(const eprosima::fastdds::dds::InstanceHandle_t &handle, int32_t current_count_change);
    // The handles now matched, into `handles`; OUT_OF_RESOURCES when the
    // sequence cannot hold them.
    DDS_ReturnCode_t get(DDS_InstanceHandleSeq &handles);

private:
    std::mutex lock_;
    std::vector<eprosima::fastdds::dds::InstanceHandle_t> handles_;
};

} // namespace vt::fastdds

#endif
