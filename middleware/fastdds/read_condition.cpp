// A reader's read conditions: made and deleted under the reader's
// conditions lock only (impl.h, Locks), and held by the reads that use
// them. Fast DDS's side of making or deleting a condition runs with no lock
// held: making one takes the reader's mutex, which Fast DDS holds during
// the reader's listener calls.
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

using Conditions = std::vector<std::unique_ptr<DDSReadCondition_impl>>;

// The condition of `list` whose public object is `condition`, made and not
// deleted; end() when there is none.
Conditions::iterator find_live(Conditions &list, DDSReadCondition *condition)
{
    return std::find_if(list.begin(), list.end(), [condition](const std::unique_ptr<DDSReadCondition_impl> &mine) {
        return &mine->facade == condition && mine->fast && !mine->deleted;
    });
}

Conditions::iterator find_any(Conditions &list, DDSReadCondition_impl *condition)
{
    return std::find_if(list.begin(), list.end(),
                        [condition](const std::unique_ptr<DDSReadCondition_impl> &mine) { return mine.get() == condition; });
}

} // namespace

DDSReadCondition *DDSDataReader_impl::create_condition(const DDS_ReadConditionParams &params)
{
    static const char *const context = "DDSDataReader::create_readcondition";
    // Listed first, unmade (reads and deletions pass it by), so that the
    // list has its room before Fast DDS's condition exists.
    DDSReadCondition_impl *made = nullptr;
    {
        std::lock_guard<std::mutex> list(conditions_lock_);
        try {
            conditions_.push_back(std::make_unique<DDSReadCondition_impl>(this));
            made = conditions_.back().get();
        } catch (const std::bad_alloc &) {
        }
    }
    if (!made) {
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, kSubscriptionLog, context, &RTI_LOG_CREATION_FAILURE_s, "read condition");
        return nullptr;
    }
    fdds::ReadCondition *fast_condition = fast->create_readcondition((fdds::SampleStateMask)params.sample_states,
                                                                     (fdds::ViewStateMask)params.view_states,
                                                                     (fdds::InstanceStateMask)params.instance_states);
    std::lock_guard<std::mutex> list(conditions_lock_);
    if (!fast_condition) {
        conditions_.erase(find_any(conditions_, made));
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, kSubscriptionLog, context, &RTI_LOG_CREATION_FAILURE_s, "read condition");
        return nullptr;
    }
    made->fast = fast_condition;
    return &made->facade;
}

fdds::ReadCondition *DDSDataReader_impl::use_condition(DDSReadCondition *condition, const char *context)
{
    {
        std::lock_guard<std::mutex> list(conditions_lock_);
        const auto mine = find_live(conditions_, condition);
        if (mine != conditions_.end()) {
            ++(*mine)->reads;
            return (*mine)->fast;
        }
    }
    DDSLog_emit(RTI_LOG_BIT_EXCEPTION, kSubscriptionLog, context, &DDS_LOG_BAD_PARAMETER_s,
                condition ? "condition of another reader" : "condition");
    return nullptr;
}

void DDSDataReader_impl::release_condition(DDSReadCondition *condition)
{
    std::unique_ptr<DDSReadCondition_impl> last;
    {
        std::lock_guard<std::mutex> list(conditions_lock_);
        const auto mine = find_any(conditions_, condition->get_impl_ReadConditionI());
        if (mine == conditions_.end() || --(*mine)->reads > 0 || !(*mine)->deleted) return;
        last = std::move(*mine);
        conditions_.erase(mine);
    }
    // Deleted while this read used it: its deletion ends here.
    if (to_dds(fast->delete_readcondition(last->fast)) != DDS_RETCODE_OK)
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, kSubscriptionLog, "DDSDataReader::delete_readcondition",
                    &RTI_LOG_ANY_FAILURE_s, "Fast DDS kept a read condition deleted during a read");
}

DDS_ReturnCode_t DDSDataReader_impl::delete_condition(DDSReadCondition *condition)
{
    DDSReadCondition_impl *mine = nullptr;
    {
        std::lock_guard<std::mutex> list(conditions_lock_);
        const auto found = find_live(conditions_, condition);
        if (found != conditions_.end()) {
            mine = found->get();
            mine->deleted = true;
            // A read uses it: the last one to end deletes it.
            if (mine->reads > 0) return DDS_RETCODE_OK;
        }
    }
    if (!mine) {
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, kSubscriptionLog, "DDSDataReader::delete_readcondition",
                    &DDS_LOG_BAD_PARAMETER_s, condition ? "condition of another reader" : "condition");
        return DDS_RETCODE_BAD_PARAMETER;
    }
    // Marked deleted, no read can take it up, and no other deletion finds
    // it: Fast DDS's condition goes with no lock held.
    const DDS_ReturnCode_t rc = to_dds(fast->delete_readcondition(mine->fast));
    std::lock_guard<std::mutex> list(conditions_lock_);
    if (rc != DDS_RETCODE_OK) {
        mine->deleted = false;
        return rc;
    }
    conditions_.erase(find_any(conditions_, mine));
    return DDS_RETCODE_OK;
}

DDS_ReturnCode_t DDSDataReader_impl::delete_conditions()
{
    for (;;) {
        DDSReadCondition *next = nullptr;
        {
            std::lock_guard<std::mutex> list(conditions_lock_);
            for (const auto &mine : conditions_)
                if (mine->fast && !mine->deleted) next = &mine->facade;
        }
        if (!next) return DDS_RETCODE_OK;
        // BAD_PARAMETER: another thread deleted it in the meantime.
        const DDS_ReturnCode_t rc = delete_condition(next);
        if (rc != DDS_RETCODE_OK && rc != DDS_RETCODE_BAD_PARAMETER) return rc;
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
