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
    /* The entity's own recursive lock. While a thread holds it, no other
     * thread holds it, and:
     *  - for a participant: no publisher, subscriber, topic, reader or
     *    writer of it is made or deleted, and no type registered or
     *    unregistered (each such call on another thread waits; a deletion
     *    may already be waiting for the endpoint's listener call, which it
     *    does without the lock, and then finishes once it is free);
     *  - for a reader or writer: its listener is not replaced;
     *  - for a topic: its QoS is not set;
     *  - for any entity: the enabled statuses of its status condition are
     *    not set.
     * Nothing else waits for it: read, take, return_loan, write, status
     * queries, a reader's or writer's set_qos, and read conditions (which
     * their reader's own lock does not guard). A listener may take it.
     * Holding it across a call that waits for a listener call (a deletion,
     * a read, making an endpoint or a read condition) while that listener
     * takes it too waits for ever. unlock by a thread that does not hold
     * it: PRECONDITION_NOT_MET. The layer's own locks:
     * middleware/fastdds/impl.h, Locks. */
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
