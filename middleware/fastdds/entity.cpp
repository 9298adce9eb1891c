// The operations every entity has, its status condition, the entity lock,
// the default QoS records and the layer's sleep.
#include <chrono>
#include <thread>

#include "impl.h"
#include "ndds_utility.h"

DDS_ReturnCode_t DDSEntity::enable() { return get_impl_EntityI()->enable(); }
DDSStatusCondition *DDSEntity::get_statuscondition() { return get_impl_EntityI()->status_condition(); }
DDS_StatusMask DDSEntity::get_status_changes() { return get_impl_EntityI()->status_changes(); }
DDS_InstanceHandle_t DDSEntity::get_instance_handle() { return get_impl_EntityI()->instance_handle(); }

DDS_ReturnCode_t DDSEntity::lock()
{
    get_impl_EntityI()->entity_lock.lock();
    return DDS_RETCODE_OK;
}

DDS_ReturnCode_t DDSEntity::unlock()
{
    return get_impl_EntityI()->entity_lock.release() ? DDS_RETCODE_OK : DDS_RETCODE_PRECONDITION_NOT_MET;
}

DDS_Boolean DDSStatusCondition::get_trigger_value() { return _owner->fast_status_condition().get_trigger_value(); }

DDS_StatusMask DDSStatusCondition::get_enabled_statuses() { return _enabled.load(); }

// Fast DDS's condition starts with every status it knows enabled, as this
// one starts with all.
DDS_ReturnCode_t DDSStatusCondition::set_enabled_statuses(DDS_StatusMask mask)
{
    std::lock_guard<EntityLock> hold(_owner->entity_lock);
    const DDS_ReturnCode_t rc =
        vt_fastdds::to_dds(_owner->fast_status_condition().set_enabled_statuses(vt_fastdds::to_fast_mask(mask)));
    if (rc == DDS_RETCODE_OK) _enabled = mask;
    return rc;
}

DDSEntity *DDSStatusCondition::get_entity() { return _owner->entity(); }

void EntityLock::lock()
{
    std::unique_lock<std::mutex> hold(mutex_);
    const std::thread::id self = std::this_thread::get_id();
    if (depth_ > 0 && holder_ == self) {
        ++depth_;
        return;
    }
    free_.wait(hold, [this] { return depth_ == 0; });
    holder_ = self;
    depth_ = 1;
}

bool EntityLock::release()
{
    std::lock_guard<std::mutex> hold(mutex_);
    if (depth_ == 0 || holder_ != std::this_thread::get_id()) return false;
    if (--depth_ == 0) {
        holder_ = std::thread::id();
        free_.notify_one();
    }
    return true;
}

// The DDS standard's defaults: writers reliable, readers and topics best
// effort; volatile; the last sample of each instance; no resource limits;
// children enabled on creation.
const DDS_DomainParticipantQos DDS_PARTICIPANT_QOS_DEFAULT = {{DDS_BOOLEAN_TRUE}};
const DDS_PublisherQos DDS_PUBLISHER_QOS_DEFAULT = {{DDS_BOOLEAN_TRUE}};
const DDS_SubscriberQos DDS_SUBSCRIBER_QOS_DEFAULT = {{DDS_BOOLEAN_TRUE}};
const DDS_TopicQos DDS_TOPIC_QOS_DEFAULT = {{DDS_VOLATILE_DURABILITY_QOS},
                                            {DDS_BEST_EFFORT_RELIABILITY_QOS, {0, 100000000}},
                                            {DDS_KEEP_LAST_HISTORY_QOS, 1},
                                            {DDS_LENGTH_UNLIMITED, DDS_LENGTH_UNLIMITED, DDS_LENGTH_UNLIMITED}};
const DDS_DataWriterQos DDS_DATAWRITER_QOS_DEFAULT = {{DDS_VOLATILE_DURABILITY_QOS},
                                                      {DDS_RELIABLE_RELIABILITY_QOS, {0, 100000000}},
                                                      {DDS_KEEP_LAST_HISTORY_QOS, 1},
                                                      {DDS_LENGTH_UNLIMITED, DDS_LENGTH_UNLIMITED, DDS_LENGTH_UNLIMITED}};
const DDS_DataReaderQos DDS_DATAREADER_QOS_DEFAULT = {{DDS_VOLATILE_DURABILITY_QOS},
                                                      {DDS_BEST_EFFORT_RELIABILITY_QOS, {0, 100000000}},
                                                      {DDS_KEEP_LAST_HISTORY_QOS, 1},
                                                      {DDS_LENGTH_UNLIMITED, DDS_LENGTH_UNLIMITED, DDS_LENGTH_UNLIMITED}};

void NDDSUtility::sleep(const DDS_Duration_t &duration)
{
    if (duration.sec < 0) return;
    std::this_thread::sleep_for(std::chrono::seconds(duration.sec) + std::chrono::nanoseconds(duration.nanosec));
}
