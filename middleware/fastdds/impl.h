// The private side of the layer's entities: one implementation object per
// public entity, holding the Fast DDS entity it maps onto. Ownership follows
// DDS: the factory owns participants, a participant its publishers,
// subscribers, topics and type registrations, a publisher or subscriber its
// endpoints.
//
// Locks. This is the one description of the layer's locks; the other files
// and the public headers (dds_entity.h, dds_listener.h, dds_log.h) point
// here.
//
// Fast DDS calls the listeners on its own threads and holds an endpoint's
// own mutex while it does: a reader's during the calls of its listener, and
// a writer's while it hands a sample to a reader of the same process, whose
// listener then runs inside that write. A Fast DDS call that takes such a
// mutex waits for the listener call to return: a read or take, making a
// read condition, setting the QoS, deleting the endpoint, enabling an
// endpoint (which matches it with the participant's own endpoints). The
// rule that follows:
//
//   No lock of the layer is held while Fast DDS runs such a call, while a
//   deletion waits for a listener call in progress, or while the
//   application's listener is called.
//
// The locks, in the order in which the layer takes them: it takes one
// further down while it holds one above, never the reverse (an
// application's lock() calls are not bound by this order):
//
//  1. The factory's lock (factory.cpp): its list of participants. Held while
//     Fast DDS makes a participant, and deletes one, which holds no entity
//     then, so that no listener of it is left to wait for.
//  2. A participant's entity lock (EntityLock, recursive; its lock() and
//     unlock() for the application): its lists of publishers, subscribers,
//     topics and endpoints, its type registrations, the counts of topics
//     per type and of endpoints per topic, the endpoints' claims (below),
//     and the enabled statuses of its status condition. Held while Fast DDS
//     makes and deletes topics, publishers and subscribers, registers and
//     unregisters types and makes endpoints (disabled), none of which waits
//     for a listener call; and while the type's plug-in and type support
//     attach and detach participants and endpoints and make or delete typed
//     endpoints, and while the log sink is called for what goes wrong there.
//  3. The entity lock of an endpoint, topic, publisher or subscriber (its
//     lock() and unlock() for the application): the enabled statuses of its
//     status condition, and besides, for an endpoint, its listener and mask,
//     for a topic, its QoS. Held while Fast DDS sets them, which waits for
//     no listener call. An endpoint's set_qos runs without it.
//  4. Leaf locks: each held only while what it guards changes or is looked
//     up, with no other lock taken under it and no call into Fast DDS, the
//     plug-in or the application:
//     - an endpoint's listener gate (call_gate.h): whether it is closed and
//       how many listener calls are running;
//     - a reader's conditions lock: its read conditions and how many reads
//       use each (read_condition.cpp);
//     - a reader's loan book (loan_book.h) and refusal ledger
//       (refusal_ledger.h), an endpoint's matched endpoints
//       (matched_endpoints.h), the plug-in's sample and buffer pools
//       (type_plugin.cpp);
//     - the log's sink lock (log.cpp): which sinks are installed and how
//       many calls of each are running.
//
// Claims (deletion.h). An endpoint being made or deleted is claimed, under
// its participant's lock, by the thread doing it; while the claim stands
// every other deletion of it (delete_datareader, delete_datawriter, the
// participant's delete_contained_entities), on any thread, is refused with
// PRECONDITION_NOT_MET and touches nothing; the end at process exit leaves
// such a participant as it is. The
// claim lets the thread work on the endpoint with no lock held:
//  - A creation lists the endpoint, claimed, under the lock, then enables it
//    with no lock held.
//  - A deletion claims the endpoint under the lock; closes its gate with no
//    lock held, so that the listener call in progress returns (with the
//    loan it took back) and no new one starts; checks its loans (and, for
//    delete_datareader, its read conditions) under the lock; deletes Fast
//    DDS's endpoint with no lock held; and under the lock deletes the typed
//    object and the plug-in's endpoint data and unlists it. A refused or
//    failed deletion opens the gate again and ends the claim. A deletion
//    from inside the endpoint's own listener call is refused: it cannot
//    wait for itself.
// Read conditions are made and deleted under their reader's conditions lock
// only, and Fast DDS's side of either runs with no lock held. A read with a
// condition holds it until the read ends; a condition deleted meanwhile
// goes on Fast DDS's side when the last such read ends.
//
// What this gives the application (dds_entity.h and dds_listener.h say it
// in their terms):
//  - A listener may call the layer's operations on any entity, its own
//    included: creations and deletions, lock() and unlock(), reads, takes,
//    writes, return_loan, statuses. Deleting its own endpoint, or the
//    delete_contained_entities of the participant that holds it, is
//    refused with PRECONDITION_NOT_MET instead of waiting for itself.
//  - Deleting an endpoint waits for its listener call in progress. A thread
//    that holds a lock (a participant's lock(), or one of its own) across a
//    deletion, a read, or the making of an endpoint or read condition, waits
//    with that lock held for the listener calls those wait for: a listener
//    that takes the same lock then waits for ever. Two listeners that delete
//    each other's endpoints wait for each other the same way.
//  - A log sink, a plug-in and a type support may be called with a
//    participant's lock held: they must not wait for another thread that
//    uses the layer.
//  - read, take, return_loan and write take no entity lock: a listener may
//    read or write while another thread holds one.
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

#include <algorithm>
#include <atomic>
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
#include "deletion.h"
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
// `fast` is NULL while the condition is being made; `reads` counts the reads
// that use it, and a condition deleted while reads use it (`deleted`) goes
// on Fast DDS's side when the last of them ends. All three are guarded by
// the reader's conditions lock.
class DDSReadCondition_impl {
public:
    explicit DDSReadCondition_impl(DDSDataReader_impl *owner) : facade(this), reader(owner) {}
    DDSReadCondition facade;
    DDSDataReader_impl *reader;
    eprosima::fastdds::dds::ReadCondition *fast = nullptr;
    int reads = 0;
    bool deleted = false;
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
    vt::fastdds::DeletionMark deletion;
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

    // Read conditions, guarded by the conditions lock only: Fast DDS's
    // side of making or deleting one waits for the reader's listener call,
    // so neither is done under a lock.
    DDSReadCondition *create_condition(const DDS_ReadConditionParams &params);
    // BAD_PARAMETER for NULL or a condition that is not this reader's (or
    // is deleted already).
    DDS_ReturnCode_t delete_condition(DDSReadCondition *condition);
    DDS_ReturnCode_t delete_conditions();
    bool has_conditions();
    // For a read with `condition`: this reader's Fast DDS condition behind
    // it, kept until release_condition; NULL (logged) for NULL or a
    // condition that is not this reader's.
    eprosima::fastdds::dds::ReadCondition *use_condition(DDSReadCondition *condition, const char *context);
    void release_condition(DDSReadCondition *condition);

    // Samples one Fast DDS read hands out at most (its
    // max_samples_per_read), set when the reader is made (ReaderSide::prepare
    // in subscription.cpp): the history depth or max_samples, but never
    // fewer than kMinReadBatch, Fast DDS's own default; for a history
    // without a bound, kUnboundedHistoryReadBatch. Fast DDS reserves 16
    // bytes of address space per sample of this bound for each of its loan
    // slots (two from the start), touched only as far as reads fill them:
    // 32 MiB for the unbounded batch, of which a read of n samples touches
    // about 16 n bytes.
    static constexpr int32_t kMinReadBatch = 32;
    static constexpr int32_t kUnboundedHistoryReadBatch = 1 << 20;
    int32_t per_read = 0;   // until the reader is made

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
    vt::fastdds::DeletionMark deletion;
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
    // Deletes one endpoint that `claims` holds, with its gate closed and its
    // checks made (deletion.h): Fast DDS's entity with no lock held, then,
    // under the participant's lock, the typed object, the plug-in's
    // endpoint data and the list entry. A reader's read conditions go
    // first.
    DDS_ReturnCode_t delete_reader(DDSDataReader_impl *reader, vt::fastdds::Claims &claims);
    DDS_ReturnCode_t delete_writer(DDSDataWriter_impl *writer, vt::fastdds::Claims &claims);
    // Ends a registration: detaches the plug-in, deletes its type support.
    void release_registration(vt::fastdds::TypeRegistration &registration);
    // At process exit: the listener calls in progress return, Fast DDS's
    // participant and its threads go, then the typed objects, endpoint data
    // and registrations. False when Fast DDS refuses or another thread is
    // making or deleting an endpoint of the participant: then nothing of
    // the layer's may be freed.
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
