/* The base of every entity: enabling, status changes, instance handle and
 * the entity lock. Each public entity object holds an opaque pointer to the
 * layer's private implementation (DDSEntity_impl), which maps it onto
 * Fast DDS; nothing here exposes a Fast DDS type. */
#ifndef VT_DDS_ENTITY_H
#define VT_DDS_ENTITY_H

#include "dds_values.h"

class DDSEntity_impl;        /* private to the layer */
class DDSStatusCondition;    /* see dds_condition.h */

class DDSEntity {
public:
    virtual ~DDSEntity() {}

    /* Enables an entity created disabled (see DDS_EntityFactoryQosPolicy). */
    virtual DDS_ReturnCode_t enable();
    /* The entity's one status condition: the same object at every call. */
    virtual DDSStatusCondition *get_statuscondition();
    /* The statuses changed since they were last read, as DDS_*_STATUS bits. */
    virtual DDS_StatusMask get_status_changes();
    virtual DDS_InstanceHandle_t get_instance_handle();
    /* The entity's own recursive lock: excludes other holders of it and the
     * changes of the entity's set-up (creation and deletion of what it
     * contains, QoS, listener, for a participant its type registrations);
     * reading and writing data never wait for it. unlock by a thread that
     * does not hold it: PRECONDITION_NOT_MET. */
    virtual DDS_ReturnCode_t lock();
    virtual DDS_ReturnCode_t unlock();
    /* The layer's implementation object behind the entity. */
    virtual DDSEntity_impl *get_impl_EntityI() = 0;

protected:
    DDSEntity() {}

private:
    DDSEntity(const DDSEntity &) = delete;
    DDSEntity &operator=(const DDSEntity &) = delete;
};

/* Entities that live in a domain participant. */
class DDSDomainEntity : public DDSEntity {
protected:
    DDSDomainEntity() {}
};

#endif
