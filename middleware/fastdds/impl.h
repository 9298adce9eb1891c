// The private side of the layer's entities: one implementation object per
// public entity, holding the Fast DDS entity it maps onto. Ownership follows
// DDS: the factory owns participants, a participant its publishers,
// subscribers, topics and type registrations, a publisher or subscriber its
// endpoints.
//
// Locking: each participant has one recursive lock (its entity lock) that
// guards its entity graph and registrations; it is held while an endpoint
// is deleted, which first closes the endpoint's listener gate and waits for
// a listener call in progress on another thread. No
// read, take, write, return_loan or status query takes it, so a listener
// may read from its reader. A reader's loan book, refusal ledger and
// condition list have locks of their own, never held across a call into
// Fast DDS or the plug-in.
#ifndef VT_FASTDDS_IMPL_H
#define VT_FASTDDS_IMPL_H

#include <fastdds/dds/core/condition/StatusCondition.hpp>
#include <fastdds/dds/domain/DomainParticipant.hpp>
#include <fastdds/dds/publisher/DataWriter.hpp>
#include <fastdds/dds/publisher/Publisher.hpp>
#include <fastdds/dds/subscriber/DataReader.hpp>
#include <fastdds/dds/subscriber/ReadCondition.hpp>
#include <fastdds/dds/subscriber/Subscriber.hpp>
#include <fastdds/dds/topic/Topic.hpp>
#include <fastdds/rtps/common/SampleIdentity.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "call_gate.h"
#include "convert.h"
#include "dds_condition.h"
#include "dds_domain.h"
#include "dds_listener.h"
#include "dds_publication.h"
#include "dds_subscription.h"
#include "dds_topic.h"
#include "dds_typesupport.h"
#include "entity_lock.h"
#include "listener_adapters.h"
#include "matched_endpoints.h"
#include "loan_book.h"
#include "refusal_ledger.h"
#include "type_plugin.h"


class DDSEntity_impl {
public:
    virtual ~DDSEntity_impl() = default;
    // The operations that every entity has, on its Fast DDS entity.
    virtual DDS_ReturnCode_t enable() = 0;
    virtual DDS_StatusMask status_changes() = 0;
    virtual DDS_InstanceHandle_t instance_handle() = 0;
    virtual eprosima::fastdds::dds::StatusCondition &fast_status_condition() = 0;
    // The public object of the entity (for an endpoint, the one handed out).
    virtual DDSEntity *entity() = 0;
    DDSStatusCondition *status_condition() { return &status_condition_; }
    EntityLock entity_lock;

private:
    DDSStatusCondition status_condition_{this};
};

namespace vt::fastdds {

// An implementation object that maps onto the Fast DDS entity `fast`.
template <class Fast>
class FastEntity : public DDSEntity_impl {
public:
    explicit FastEntity(Fast *entity) : fast(entity) {}
    DDS_ReturnCode_t enable() override { return to_dds(fast->enable()); }
    DDS_StatusMask status_changes() override { return to_dds_mask(fast->get_status_changes()); }
    DDS_InstanceHandle_t instance_handle() override { return to_dds(fast->get_instance_handle()); }
    eprosima::fastdds::dds::StatusCondition &fast_status_condition() override { return fast->get_statuscondition(); }
    Fast *fast;
};

// Removes (and so deletes) `item` from a list of owned objects.
template <class T>
void erase_owned(std::vector<std::unique_ptr<T>> &list, T *item)
{
    list.erase(
        std::remove_if(list.begin(), list.end(), [item](const std::unique_ptr<T> &p) { return p.get() == item; }),
        list.end());
}

// One registered type name of a participant.
struct TypeRegistration {
    std::string name;
    PRESTypePlugin plugin{};                                   // the participant's copy
    PRESTypePluginParticipantData participant_data = nullptr;  // from onParticipantAttached
    DDSTypeSupport *type_support = nullptr;                    // kept from _userBuffer, owned
    int topic_count = 0;
};


} // namespace vt::fastdds

class DDSDomainParticipant_impl;
class DDSPublisher_impl;
class DDSSubscriber_impl;
class DDSDataReader_impl;

// A read condition of a reader: Fast DDS's condition and the public object.
class DDSReadCondition_impl {
public:
    DDSReadCondition_impl(DDSDataReader_impl *owner, eprosima::fastdds::dds::ReadCondition *condition)
        : facade(this), reader(owner), fast(condition)
    {
    }
    DDSReadCondition facade;
    DDSDataReader_impl *reader;
    eprosima::fastdds::dds::ReadCondition *fast;
};

class DDSTopic_impl : public vt::fastdds::FastEntity<eprosima::fastdds::dds::Topic> {
public:
    DDSTopic_impl(DDSDomainParticipant_impl *owner, eprosima::fastdds::dds::Topic *topic,
                  vt::fastdds::TypeRegistration *type)
        : FastEntity(topic), facade(this), participant(owner), registration(type)
    {
    }
    DDSEntity *entity() override { return &facade; }
    DDSTopic facade;
    DDSDomainParticipant_impl *participant;
    vt::fastdds::TypeRegistration *registration;
    int endpoint_count = 0;  // guarded by the participant's lock
};

class DDSDataWriter_impl : public vt::fastdds::FastEntity<eprosima::fastdds::dds::DataWriter> {
public:
    DDSDataWriter_impl(DDSPublisher_impl *owner, DDSTopic_impl *written)
        : FastEntity(nullptr), untyped(this), publisher(owner), topic(written), adapter(this)
    {
    }
    DDSEntity *entity() override { return handed_out; }

    DDS_ReturnCode_t write(const void *sample, const DDS_InstanceHandle_t &handle, const DDS_Time_t *timestamp);

    DDSDataWriter untyped;               // the layer's own writer object
    DDSDataWriter *handed_out = nullptr; // the typed writer, or &untyped
    DDSPublisher_impl *publisher;
    DDSTopic_impl *topic;
    PRESTypePluginEndpointData endpoint_data = nullptr;
    vt::fastdds::WriterListenerAdapter adapter;
    std::atomic<DDSDataWriterListener *> listener{nullptr};
    std::atomic<DDS_StatusMask> listener_mask{0};
    vt::fastdds::MatchedEndpoints matched;  // the matched readers
    vt::fastdds::CallGate calls;   // of the listener; closed while it is deleted
};

// A data reader: its Fast DDS reader, the typed object handed out, and the
// parts of its read path (reading.h), each with a lock of its own: the loan
// book, the refusal ledger and the list of read conditions.
class DDSDataReader_impl : public vt::fastdds::FastEntity<eprosima::fastdds::dds::DataReader> {
public:
    DDSDataReader_impl(DDSSubscriber_impl *owner, DDSTopic_impl *reader_topic)
        : FastEntity(nullptr), untyped(this), subscriber(owner), topic(reader_topic), adapter(this)
    {
    }
    DDSEntity *entity() override { return handed_out; }

    bool has_loans() { return loans.has_loans(); }
    void rejected_status(DDS_SampleRejectedStatus &status, bool consume)
    {
        refusals.rejected_status(*fast, status, consume);
    }

    // Read conditions. The list changes under the participant's lock and
    // its own; reads look conditions up under its own only.
    DDSReadCondition *create_condition(const DDS_ReadConditionParams &params);
    // BAD_PARAMETER for NULL or a condition of another reader.
    DDS_ReturnCode_t delete_condition(DDSReadCondition *condition);
    DDS_ReturnCode_t delete_conditions();
    bool has_conditions();
    // This reader's Fast DDS condition behind `condition`; NULL (logged) for
    // NULL or a condition of another reader.
    eprosima::fastdds::dds::ReadCondition *condition_of(DDSReadCondition *condition, const char *context);

    // Samples one Fast DDS read hands out at most, for a reader whose
    // history has no bound. Fast DDS reserves 16 bytes of address space per
    // sample of this bound for each of its loan slots (two from the start),
    // touched only as far as reads fill them: 32 MiB, of which a read of n
    // samples touches about 16 n bytes.
    static constexpr int32_t kUnboundedHistoryReadBatch = 1 << 20;
    int32_t per_read = 32;

    DDSDataReader untyped;
    DDSDataReader *handed_out = nullptr;
    DDSSubscriber_impl *subscriber;
    DDSTopic_impl *topic;
    PRESTypePluginEndpointData endpoint_data = nullptr;
    vt::fastdds::ReaderListenerAdapter adapter;
    std::atomic<DDSDataReaderListener *> listener{nullptr};
    std::atomic<DDS_StatusMask> listener_mask{0};
    vt::fastdds::MatchedEndpoints matched;  // the matched writers
    vt::fastdds::CallGate calls;   // of the listener; closed while it is deleted
    vt::fastdds::LoanBook loans;
    vt::fastdds::RefusalLedger refusals;

private:
    std::mutex conditions_lock_;
    std::vector<std::unique_ptr<DDSReadCondition_impl>> conditions_;
};

class DDSPublisher_impl : public vt::fastdds::FastEntity<eprosima::fastdds::dds::Publisher> {
public:
    DDSPublisher_impl(DDSDomainParticipant_impl *owner, eprosima::fastdds::dds::Publisher *publisher,
                      const DDS_PublisherQos &q)
        : FastEntity(publisher), facade(this), participant(owner), qos(q)
    {
    }
    DDSEntity *entity() override { return &facade; }
    DDSPublisher facade;
    DDSDomainParticipant_impl *participant;
    DDS_PublisherQos qos;
    std::vector<std::unique_ptr<DDSDataWriter_impl>> writers;  // guarded by the participant's lock
    bool empty() const { return writers.empty(); }
};

class DDSSubscriber_impl : public vt::fastdds::FastEntity<eprosima::fastdds::dds::Subscriber> {
public:
    DDSSubscriber_impl(DDSDomainParticipant_impl *owner, eprosima::fastdds::dds::Subscriber *subscriber,
                       const DDS_SubscriberQos &q)
        : FastEntity(subscriber), facade(this), participant(owner), qos(q)
    {
    }
    DDSEntity *entity() override { return &facade; }
    DDSSubscriber facade;
    DDSDomainParticipant_impl *participant;
    DDS_SubscriberQos qos;
    std::vector<std::unique_ptr<DDSDataReader_impl>> readers;  // guarded by the participant's lock
    bool empty() const { return readers.empty(); }
};

class DDSDomainParticipant_impl : public vt::fastdds::FastEntity<eprosima::fastdds::dds::DomainParticipant> {
public:
    DDSDomainParticipant_impl(eprosima::fastdds::dds::DomainParticipant *participant, DDS_DomainId_t domain)
        : FastEntity(participant), facade(this), domain_id(domain)
    {
    }
    ~DDSDomainParticipant_impl() override;
    DDSEntity *entity() override { return &facade; }

    bool empty();
    // Deletes one endpoint: Fast DDS's entity (waiting for its listener
    // calls, outside the participant's lock), the typed object, then the
    // plug-in's endpoint data.
    DDS_ReturnCode_t delete_reader(DDSSubscriber_impl *subscriber, DDSDataReader_impl *reader);
    DDS_ReturnCode_t delete_writer(DDSPublisher_impl *publisher, DDSDataWriter_impl *writer);
    // Ends a registration: detaches the plug-in, deletes its type support.
    void release_registration(vt::fastdds::TypeRegistration &registration);
    // Closes the listener gates of all readers, so that listener calls in
    // progress return with their loans; false, with the gates open again,
    // when a reader still has samples on loan or the calling thread is in
    // one of their listeners.
    bool quiet_readers();
    void open_readers();
    // At process exit: the listener calls in progress return, Fast DDS's
    // participant and its threads go, then the typed objects, endpoint data
    // and registrations. False when
    // Fast DDS refuses: then nothing of the layer's may be freed.
    bool end_at_exit();

    DDSDomainParticipant facade;
    DDS_DomainId_t domain_id;
    // std::less<>: looked up by the caller's name without a copy of it
    std::map<std::string, std::unique_ptr<vt::fastdds::TypeRegistration>, std::less<>> types;
    std::vector<std::unique_ptr<DDSPublisher_impl>> publishers;
    std::vector<std::unique_ptr<DDSSubscriber_impl>> subscribers;
    std::vector<std::unique_ptr<DDSTopic_impl>> topics;
};

#endif
