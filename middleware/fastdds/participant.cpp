// A participant's containers: its publishers and subscribers, what it
// deletes of its own, and its end at process exit.
#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "convert.h"
#include "dds_log.h"
#include "deletion.h"
#include "domain.h"
#include "endpoint_life.h"
#include "failure.h"
#include "impl.h"

namespace fdds = eprosima::fastdds::dds;

using vt::fastdds::barrier;
using vt::fastdds::kDomainLog;
using vt::fastdds::log_bad_domain;
using vt::fastdds::Undo;

namespace {

// A publisher or subscriber, made by make(fast_qos) from Fast DDS's default
// QoS and taken back by unmake(fast) when a later step fails. Their
// listeners are not called by this layer: one with a non-empty mask is
// refused.
template <class Impl, class Qos, class Listener, class Make, class Unmake, class FastQos>
auto make_container(DDSDomainParticipant_impl &participant, std::vector<std::unique_ptr<Impl>> &list, const Qos &qos,
                    Listener *listener, DDS_StatusMask mask, const char *context, const char *what, Make make,
                    Unmake unmake, const FastQos &fast_qos)
    -> decltype(&list.back()->facade)
{
    if (listener && mask != DDS_STATUS_MASK_NONE) {
        log_bad_domain(context, ("listener (" + std::string(what) + " listeners are not supported)").c_str());
        return nullptr;
    }
    std::lock_guard<EntityLock> hold(participant.entity_lock);
    list.reserve(list.size() + 1);
    // Endpoints are enabled by the layer once their typed object exists
    // (make turns autoenable off).
    auto *fast = make(fast_qos);
    if (!fast) return nullptr;
    Undo undo_fast([&] { unmake(fast); });
    list.push_back(std::make_unique<Impl>(&participant, fast, qos));
    undo_fast.keep();
    return &list.back()->facade;
}

// Deletes the publisher or subscriber `facade`: PRECONDITION_NOT_MET while
// it has endpoints, BAD_PARAMETER when it is not the participant's.
template <class Impl, class Facade, class Delete>
DDS_ReturnCode_t drop_container(DDSDomainParticipant_impl &participant, std::vector<std::unique_ptr<Impl>> &list,
                                Facade *facade, const char *context, const char *what, Delete delete_fast)
{
    std::lock_guard<EntityLock> hold(participant.entity_lock);
    for (auto &impl : list) {
        if (&impl->facade != facade) continue;
        if (!impl->empty()) return DDS_RETCODE_PRECONDITION_NOT_MET;
        const DDS_ReturnCode_t rc = vt::fastdds::to_dds(delete_fast(impl->fast));
        if (rc != DDS_RETCODE_OK) return rc;
        vt::fastdds::erase_owned(list, impl.get());
        return DDS_RETCODE_OK;
    }
    log_bad_domain(context, what);
    return DDS_RETCODE_BAD_PARAMETER;
}

} // namespace

DDSDomainParticipant_impl::~DDSDomainParticipant_impl() = default;

bool DDSDomainParticipant_impl::empty()
{
    return publishers.empty() && subscribers.empty() && topics.empty();
}

DDSEntity_impl *DDSDomainParticipant::get_impl_EntityI() { return _impl; }
DDS_DomainId_t DDSDomainParticipant::get_domain_id() { return _impl->domain_id; }

DDS_ReturnCode_t DDSDomainParticipant::get_qos(DDS_DomainParticipantQos &qos)
{
    qos.entity_factory.autoenable_created_entities =
        _impl->fast->get_qos().entity_factory().autoenable_created_entities ? DDS_BOOLEAN_TRUE : DDS_BOOLEAN_FALSE;
    return DDS_RETCODE_OK;
}

DDSPublisher *DDSDomainParticipant::create_publisher(const DDS_PublisherQos &qos, DDSPublisherListener *listener,
                                                     DDS_StatusMask mask)
{
    const char *const context = "DDSDomainParticipant::create_publisher";
    fdds::DomainParticipant *fast = _impl->fast;
    return barrier(kDomainLog, context, [&] {
        return make_container(*_impl, _impl->publishers, qos, listener, mask, context, "publisher",
                              [fast](fdds::PublisherQos fast_qos) {
                                  fast_qos.entity_factory().autoenable_created_entities = false;
                                  return fast->create_publisher(fast_qos);
                              },
                              [fast](fdds::Publisher *p) { return fast->delete_publisher(p); },
                              fast->get_default_publisher_qos());
    });
}

DDS_ReturnCode_t DDSDomainParticipant::delete_publisher(DDSPublisher *p)
{
    const char *const context = "DDSDomainParticipant::delete_publisher";
    fdds::DomainParticipant *fast = _impl->fast;
    return barrier(kDomainLog, context, [&]() -> DDS_ReturnCode_t {
        return drop_container(*_impl, _impl->publishers, p, context, "publisher",
                              [fast](fdds::Publisher *f) { return fast->delete_publisher(f); });
    });
}

DDSSubscriber *DDSDomainParticipant::create_subscriber(const DDS_SubscriberQos &qos, DDSSubscriberListener *listener,
                                                       DDS_StatusMask mask)
{
    const char *const context = "DDSDomainParticipant::create_subscriber";
    fdds::DomainParticipant *fast = _impl->fast;
    return barrier(kDomainLog, context, [&] {
        return make_container(*_impl, _impl->subscribers, qos, listener, mask, context, "subscriber",
                              [fast](fdds::SubscriberQos fast_qos) {
                                  fast_qos.entity_factory().autoenable_created_entities = false;
                                  return fast->create_subscriber(fast_qos);
                              },
                              [fast](fdds::Subscriber *f) { return fast->delete_subscriber(f); },
                              fast->get_default_subscriber_qos());
    });
}

DDS_ReturnCode_t DDSDomainParticipant::delete_subscriber(DDSSubscriber *s)
{
    const char *const context = "DDSDomainParticipant::delete_subscriber";
    fdds::DomainParticipant *fast = _impl->fast;
    return barrier(kDomainLog, context, [&]() -> DDS_ReturnCode_t {
        return drop_container(*_impl, _impl->subscribers, s, context, "subscriber",
                              [fast](fdds::Subscriber *f) { return fast->delete_subscriber(f); });
    });
}

namespace {

// The endpoints of one round of a participant's deletion, claimed under its
// lock. False when another thread is making or deleting one of them.
bool claim_all(DDSDomainParticipant_impl &participant, vt::fastdds::Claims &claims,
               std::vector<DDSDataReader_impl *> &readers, std::vector<DDSDataWriter_impl *> &writers)
{
    std::size_t count = 0;
    for (auto &subscriber : participant.subscribers) count += subscriber->readers.size();
    for (auto &publisher : participant.publishers) count += publisher->writers.size();
    claims.reserve(count);
    readers.reserve(count);
    writers.reserve(count);
    for (auto &subscriber : participant.subscribers)
        for (auto &reader : subscriber->readers) {
            if (!claims.add(*reader)) return false;
            readers.push_back(reader.get());
        }
    for (auto &publisher : participant.publishers)
        for (auto &writer : publisher->writers) {
            if (!claims.add(*writer)) return false;
            writers.push_back(writer.get());
        }
    return true;
}

} // namespace

bool DDSDomainParticipant_impl::end_at_exit()
{
    vt::fastdds::Claims claims(entity_lock);
    {
        std::vector<DDSDataReader_impl *> readers;
        std::vector<DDSDataWriter_impl *> writers;
        std::lock_guard<EntityLock> hold(entity_lock);
        if (!claim_all(*this, claims, readers, writers)) return false;
    }
    // Listener calls running now return first, with no lock held (one of
    // the exiting thread itself cannot be waited for). Then Fast DDS's
    // participant goes, which may wait for listener calls of other
    // participants' readers of the same process.
    (void)claims.quiet();
    if (fast) {
        if (vt::fastdds::to_dds(fast->delete_contained_entities()) != DDS_RETCODE_OK ||
            vt::fastdds::to_dds(vt::fastdds::fast_factory()->delete_participant(fast)) != DDS_RETCODE_OK)
            return false;
    }
    std::lock_guard<EntityLock> hold(entity_lock);
    fast = nullptr;
    for (auto &subscriber : subscribers)
        for (auto &reader : subscriber->readers) {
            claims.forget(*reader);
            vt::fastdds::release_endpoint(*reader);
        }
    for (auto &publisher : publishers)
        for (auto &writer : publisher->writers) {
            claims.forget(*writer);
            vt::fastdds::release_endpoint(*writer);
        }
    for (auto &entry : types) release_registration(*entry.second);
    return true;
}

DDS_ReturnCode_t DDSDomainParticipant::delete_contained_entities()
{
    const char *const context = "DDSDomainParticipant::delete_contained_entities";
    return barrier(kDomainLog, context, [this, context]() -> DDS_ReturnCode_t {
        EntityLock &participant_lock = _impl->entity_lock;
        // Readers and writers first, in rounds of impl.h's deletion: those
        // there now are claimed, their listener calls return with no lock
        // held, and no reader may then hold a loan. A round deletes what it
        // claimed; the next one gets what listeners made meanwhile. The
        // first deletion that fails returns its code at once; what went
        // before it stays deleted.
        for (;;) {
            vt::fastdds::Claims claims(participant_lock);
            std::vector<DDSDataReader_impl *> readers;
            std::vector<DDSDataWriter_impl *> writers;
            {
                std::lock_guard<EntityLock> hold(participant_lock);
                if (!claim_all(*_impl, claims, readers, writers)) {
                    DDSLog_emit(RTI_LOG_BIT_EXCEPTION, kDomainLog, context, &RTI_LOG_ANY_FAILURE_s,
                                "an endpoint is being made or deleted by another thread");
                    return DDS_RETCODE_PRECONDITION_NOT_MET;
                }
            }
            if (readers.empty() && writers.empty()) break;
            const bool quiet = claims.quiet();
            {
                std::lock_guard<EntityLock> hold(participant_lock);
                const bool loans = std::any_of(readers.begin(), readers.end(),
                                               [](DDSDataReader_impl *reader) { return reader->has_loans(); });
                if (!quiet || loans) {
                    DDSLog_emit(RTI_LOG_BIT_EXCEPTION, kDomainLog, context, &RTI_LOG_ANY_FAILURE_s,
                                "a reader has samples on loan or is in its own listener");
                    return DDS_RETCODE_PRECONDITION_NOT_MET;
                }
            }
            for (DDSDataReader_impl *reader : readers) {
                const DDS_ReturnCode_t rc = _impl->delete_reader(reader, claims);
                if (rc != DDS_RETCODE_OK) return rc;
            }
            for (DDSDataWriter_impl *writer : writers) {
                const DDS_ReturnCode_t rc = _impl->delete_writer(writer, claims);
                if (rc != DDS_RETCODE_OK) return rc;
            }
        }
        // Then subscribers, publishers and topics, which no listener calls.
        std::lock_guard<EntityLock> hold(participant_lock);
        while (!_impl->subscribers.empty()) {
            const DDS_ReturnCode_t rc = delete_subscriber(&_impl->subscribers.back()->facade);
            if (rc != DDS_RETCODE_OK) return rc;
        }
        while (!_impl->publishers.empty()) {
            const DDS_ReturnCode_t rc = delete_publisher(&_impl->publishers.back()->facade);
            if (rc != DDS_RETCODE_OK) return rc;
        }
        while (!_impl->topics.empty()) {
            const DDS_ReturnCode_t rc = delete_topic(&_impl->topics.back()->facade);
            if (rc != DDS_RETCODE_OK) return rc;
        }
        return DDS_RETCODE_OK;
    });
}
