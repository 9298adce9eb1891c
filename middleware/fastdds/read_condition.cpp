// A reader's read conditions: made and deleted under the participant's
// lock, and looked up by the reads.
#include <algorithm>
#include <memory>
#include <mutex>
#include <new>

#include "convert.h"
#include "dds_log.h"
#include "impl.h"

namespace fdds = eprosima::fastdds::dds;

using vt::fastdds::to_dds;

namespace {

const unsigned int kSubscriptionLog = DDS_SUBMODULE_MASK_SUBSCRIPTION;

} // namespace

DDSReadCondition *DDSDataReader_impl::create_condition(const DDS_ReadConditionParams &params)
{
    static const char *const context = "DDSDataReader::create_readcondition";
    std::lock_guard<EntityLock> hold(subscriber->participant->entity_lock);
    std::unique_ptr<DDSReadCondition_impl> condition(new (std::nothrow) DDSReadCondition_impl(this, nullptr));
    bool listed = false;
    if (condition) {
        std::lock_guard<std::mutex> list(conditions_lock_);
        try {
            conditions_.reserve(conditions_.size() + 1);
            listed = true;
        } catch (const std::bad_alloc &) {
        }
    }
    if (!listed) {
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, kSubscriptionLog, context, &RTI_LOG_CREATION_FAILURE_s, "read condition");
        return nullptr;
    }
    condition->fast = fast->create_readcondition((fdds::SampleStateMask)params.sample_states,
                                                 (fdds::ViewStateMask)params.view_states,
                                                 (fdds::InstanceStateMask)params.instance_states);
    if (!condition->fast) {
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, kSubscriptionLog, context, &RTI_LOG_CREATION_FAILURE_s, "read condition");
        return nullptr;
    }
    std::lock_guard<std::mutex> list(conditions_lock_);
    conditions_.push_back(std::move(condition));   // room reserved above
    return &conditions_.back()->facade;
}

fdds::ReadCondition *DDSDataReader_impl::condition_of(DDSReadCondition *condition, const char *context)
{
    {
        std::lock_guard<std::mutex> list(conditions_lock_);
        for (const auto &mine : conditions_)
            if (&mine->facade == condition) return mine->fast;
    }
    DDSLog_emit(RTI_LOG_BIT_EXCEPTION, kSubscriptionLog, context, &DDS_LOG_BAD_PARAMETER_s,
                condition ? "condition of another reader" : "condition");
    return nullptr;
}

DDS_ReturnCode_t DDSDataReader_impl::delete_condition(DDSReadCondition *condition)
{
    std::lock_guard<EntityLock> hold(subscriber->participant->entity_lock);
    fdds::ReadCondition *fast_condition = condition_of(condition, "DDSDataReader::delete_readcondition");
    if (!fast_condition) return DDS_RETCODE_BAD_PARAMETER;
    // Outside the list's lock: Fast DDS waits for reads under way.
    const DDS_ReturnCode_t rc = to_dds(fast->delete_readcondition(fast_condition));
    if (rc != DDS_RETCODE_OK) return rc;
    std::lock_guard<std::mutex> list(conditions_lock_);
    conditions_.erase(std::find_if(conditions_.begin(), conditions_.end(),
                                   [condition](const auto &mine) { return &mine->facade == condition; }));
    return DDS_RETCODE_OK;
}

DDS_ReturnCode_t DDSDataReader_impl::delete_conditions()
{
    std::lock_guard<EntityLock> hold(subscriber->participant->entity_lock);
    for (;;) {
        DDSReadCondition *last = nullptr;
        {
            std::lock_guard<std::mutex> list(conditions_lock_);
            if (conditions_.empty()) return DDS_RETCODE_OK;
            last = &conditions_.back()->facade;
        }
        const DDS_ReturnCode_t rc = delete_condition(last);
        if (rc != DDS_RETCODE_OK) return rc;
    }
}

bool DDSDataReader_impl::has_conditions()
{
    std::lock_guard<std::mutex> list(conditions_lock_);
    return !conditions_.empty();
}

DDS_Boolean DDSReadCondition::get_trigger_value() { return _impl->fast->get_trigger_value(); }
DDS_SampleStateMask DDSReadCondition::get_sample_state_mask() { return _impl->fast->get_sample_state_mask(); }
DDS_ViewStateMask DDSReadCondition::get_view_state_mask() { return _impl->fast->get_view_state_mask(); }
DDS_InstanceStateMask DDSReadCondition::get_instance_state_mask() { return _impl->fast->get_instance_state_mask(); }
DDSDataReader *DDSReadCondition::get_datareader() { return _impl->reader->handed_out; }
