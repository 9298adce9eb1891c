// The operations every entity has, and its status condition.
#include "impl.h"

DDS_ReturnCode_t DDSEntity::enable() { return get_impl_EntityI()->enable(); }
DDSStatusCondition *DDSEntity::get_statuscondition() { return get_impl_EntityI()->status_condition(); }
DDS_StatusMask DDSEntity::get_status_changes() { return get_impl_EntityI()->status_changes(); }
DDS_InstanceHandle_t DDSEntity::get_instance_handle() { return get_impl_EntityI()->instance_handle(); }

DDS_ReturnCode_t DDSEntity::lock()
{
    // The lock is recursive, so a thread that calls this twice must call unlock() twice before
    // another thread gets in.
    get_impl_EntityI()->entity_lock.lock();
    return DDS_RETCODE_OK;
}

DDS_ReturnCode_t DDSEntity::unlock()
{
    // release() reports a caller that does not hold the lock; EntityLock::unlock() would drop that
    // result.
    return get_impl_EntityI()->entity_lock.release() ? DDS_RETCODE_OK : DDS_RETCODE_PRECONDITION_NOT_MET;
}

DDS_Boolean DDSStatusCondition::get_trigger_value() { return _owner->fast_status_condition().get_trigger_value(); }

// Takes no lock, so during a concurrent set_enabled_statuses it may still return the previous
// mask.
DDS_StatusMask DDSStatusCondition::get_enabled_statuses() { return _enabled.load(); }

// Fast DDS's condition starts with every status it knows enabled, as this
// one starts with all.
DDS_ReturnCode_t DDSStatusCondition::set_enabled_statuses(DDS_StatusMask mask)
{
    // Held over both updates, so that two setters at once cannot leave Fast DDS's condition with
    // one mask and _enabled with the other.
    std::lock_guard<EntityLock> hold(_owner->entity_lock);
    const DDS_ReturnCode_t rc =
        vt::fastdds::to_dds(_owner->fast_status_condition().set_enabled_statuses(vt::fastdds::to_fast_mask(mask)));
    // Keeps the caller's mask, unconverted; after a failure the previous one stays.
    if (rc == DDS_RETCODE_OK) _enabled = mask;
    return rc;
}

DDSEntity *DDSStatusCondition::get_entity() { return _owner->entity(); }
