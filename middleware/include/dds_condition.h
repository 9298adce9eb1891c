/* Conditions: the status condition that every entity has, the read
 * conditions of a reader, and the parameter records that make them. Each
 * condition stands on the condition of the same kind that Fast DDS keeps for
 * the entity; nothing here exposes a Fast DDS type. No wait-set uses them:
 * a caller asks for the trigger value. Query and index conditions are not
 * provided (their creators return NULL), so those classes stay opaque. */
#ifndef VT_DDS_CONDITION_H
#define VT_DDS_CONDITION_H

#include <atomic>

#include "dds_values.h"

class DDSEntity;
class DDSEntity_impl;
class DDSDataReader;
class DDSReadCondition_impl;
class DDSQueryCondition;
class DDSIndexCondition;

class DDSCondition {
public:
    /* TRUE when the condition holds now. */
    virtual DDS_Boolean get_trigger_value() = 0;

protected:
    DDSCondition() {}
    virtual ~DDSCondition() {}

private:
    DDSCondition(const DDSCondition &) = delete;
    DDSCondition &operator=(const DDSCondition &) = delete;
};

/* The one status condition of an entity (get_statuscondition), living as
 * long as the entity. It triggers while a status among the enabled ones has
 * changed and not been read since; at first every status is enabled
 * (DDS_STATUS_MASK_ALL). */
class DDSStatusCondition : public DDSCondition {
public:
    DDS_Boolean get_trigger_value() override;
    /* The statuses that make it trigger. */
    virtual DDS_StatusMask get_enabled_statuses();
    /* Replaces the enabled statuses; OK. */
    virtual DDS_ReturnCode_t set_enabled_statuses(DDS_StatusMask mask);
    /* The entity whose condition it is: for a reader or writer, the object
     * that create_datareader or create_datawriter handed out. */
    virtual DDSEntity *get_entity();

private:
    friend class DDSEntity_impl;
    explicit DDSStatusCondition(DDSEntity_impl *owner) : _owner(owner) {}
    ~DDSStatusCondition() override {}
    DDSEntity_impl *_owner;
    /* Kept here: Fast DDS's condition holds only the statuses it knows. */
    std::atomic<DDS_StatusMask> _enabled{DDS_STATUS_MASK_ALL};
};

/* A read condition, made by one reader and belonging to it (until that
 * reader's delete_readcondition or delete_contained_entities). It triggers
 * while the reader holds a sample whose sample, view and instance states
 * are among its masks; the reader's _w_condition reads deliver exactly those
 * samples. */
class DDSReadCondition : public DDSCondition {
public:
    DDS_Boolean get_trigger_value() override;
    virtual DDS_SampleStateMask get_sample_state_mask();
    virtual DDS_ViewStateMask get_view_state_mask();
    virtual DDS_InstanceStateMask get_instance_state_mask();
    /* The reader that made it, as create_datareader handed it out. */
    virtual DDSDataReader *get_datareader();

    DDSReadCondition_impl *get_impl_ReadConditionI() const { return _impl; }

private:
    friend class DDSReadCondition_impl;
    explicit DDSReadCondition(DDSReadCondition_impl *impl) : _impl(impl) {}
    ~DDSReadCondition() override {}
    DDSReadCondition_impl *_impl;
};

struct DDS_ReadConditionParams {
    DDS_SampleStateMask sample_states;
    DDS_ViewStateMask view_states;
    DDS_InstanceStateMask instance_states;
};

struct DDS_QueryConditionParams {
    DDS_ReadConditionParams as_readconditionparams;
    const char *query_expression;
};

#endif
