// The handles of the remote endpoints matched with a writer or reader.
// Fast DDS 2.9 does not list them itself (its get_matched_* answer
// UNSUPPORTED), so they are kept from its matched-status callbacks.
#include "matched_endpoints.h"

#include <algorithm>

namespace fdds = eprosima::fastdds::dds;

namespace vt::fastdds {

void MatchedEndpoints::change(const fdds::InstanceHandle_t &handle, int32_t current_count_change)
{
    std::lock_guard<std::mutex> hold(lock_);
    const auto known = std::find(handles_.begin(), handles_.end(), handle);
    // Each callback tells of one match or unmatch of `handle`. The change of
    // the count is 0 when a status read came between Fast DDS's update and
    // its callback; a handle is then matched exactly when it was not.
    const bool matched = current_count_change > 0 || (current_count_change == 0 && known == handles_.end());
    if (!matched) {
        if (known != handles_.end()) handles_.erase(known);
        return;
    }
    if (known != handles_.end()) return;
    try {
        handles_.push_back(handle);
    } catch (const std::bad_alloc &) {
        // Out of memory: the list goes on without this handle.
    }
}

DDS_ReturnCode_t MatchedEndpoints::get(DDS_InstanceHandleSeq &handles)
{
    std::lock_guard<std::mutex> hold(lock_);
    if (!handles.length((DDS_Long)handles_.size())) return DDS_RETCODE_OUT_OF_RESOURCES;
    for (std::size_t i = 0; i < handles_.size(); ++i) handles[(DDS_Long)i] = to_dds(handles_[i]);
    return DDS_RETCODE_OK;
}

} // namespace vt::fastdds
