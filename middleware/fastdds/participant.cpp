// The participant factory and the participants: entity graph, topics and
// type registrations.
#include <fastdds/dds/domain/DomainParticipantFactory.hpp>
#include <fastdds/dds/topic/TypeSupport.hpp>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>

#include "carrier_type.h"
#include "convert.h"
#include "dds_log.h"
#include "endpoint_life.h"
#include "engine_log.h"
#include "failure.h"
#include "impl.h"
#include "thread_room.h"

using vt_fastdds::barrier;
using vt_fastdds::TypeRegistration;
using vt_fastdds::Undo;

namespace {

const unsigned int DOMAIN_LOG = DDS_SUBMODULE_MASK_DOMAIN;

void log_bad(const char *context, const char *what)
{
    DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DOMAIN_LOG, context, &DDS_LOG_BAD_PARAMETER_s, what);
}

// The factory's participants. Made after Fast DDS's factory, so that at
// process exit it goes first: the participants still there at that point
// end on Fast DDS's side, threads and all, before the layer frees its
// entities, which those threads call into.
struct FactoryState {
    FactoryState() : engine(fdds::DomainParticipantFactory::get_shared_instance()) {}
    ~FactoryState()
    {
        for (auto &participant : participants)
            if (!participant->end_at_exit()) (void)participant.release();   // still called into: left as it is
    }
    std::shared_ptr<fdds::DomainParticipantFactory> engine;
    std::mutex lock;
    std::vector<std::unique_ptr<DDSDomainParticipant_impl>> participants;
    // Deletes a participant that holds nothing.
    DDS_ReturnCode_t remove(DDSDomainParticipant *a_participant, const char *context);
};

FactoryState &factory_state()
{
    static FactoryState state;
    return state;
}

fdds::DomainParticipantFactory *fast_factory()
{
    // The default profile of FASTRTPS_DEFAULT_PROFILES_FILE is applied to
    // the factory's default participant QoS once the profiles are loaded.
    static std::once_flag loaded;
    vt_fastdds::prepare_engine_log();
    fdds::DomainParticipantFactory *factory = fdds::DomainParticipantFactory::get_instance();
    std::call_once(loaded, [factory] { factory->load_profiles(); });
    return factory;
}

bool same_plugin(const PRESTypePlugin &a, const PRESTypePlugin &b)
{
    const bool names = (a.endpointTypeName == nullptr && b.endpointTypeName == nullptr) ||
                       (a.endpointTypeName && b.endpointTypeName &&
                        std::strcmp(a.endpointTypeName, b.endpointTypeName) == 0);
    return names && a.serializeFnc == b.serializeFnc && a.deserializeFnc == b.deserializeFnc;
}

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
        log_bad(context, ("listener (" + std::string(what) + " listeners are not supported)").c_str());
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
        const DDS_ReturnCode_t rc = vt_fastdds::to_dds(delete_fast(impl->fast));
        if (rc != DDS_RETCODE_OK) return rc;
        vt_fastdds::erase_owned(list, impl.get());
        return DDS_RETCODE_OK;
    }
    log_bad(context, what);
    return DDS_RETCODE_BAD_PARAMETER;
}

} // namespace

// ---------------------------------------------------------------- factory

DDSDomainParticipantFactory *DDSDomainParticipantFactory::get_instance()
{
    static DDSDomainParticipantFactory factory;
    return &factory;
}

DDSDomainParticipant *DDSDomainParticipantFactory::create_participant(DDS_DomainId_t domain_id,
                                                                      const DDS_DomainParticipantQos &qos,
                                                                      DDSDomainParticipantListener *listener,
                                                                      DDS_StatusMask mask)
{
    const char *const context = "DDSDomainParticipantFactory::create_participant";
    // Fast DDS ends the process for ids above 232 and wraps negative ones.
    if (domain_id < DDS_DOMAIN_ID_MIN || domain_id > DDS_DOMAIN_ID_MAX) {
        log_bad(context, "domain_id");
        return nullptr;
    }
    if (listener && mask != DDS_STATUS_MASK_NONE) {
        log_bad(context, "listener (participant listeners are not supported)");
        return nullptr;
    }
    return barrier(DOMAIN_LOG, context, [&]() -> DDSDomainParticipant * {
        FactoryState &state = factory_state();
        std::lock_guard<std::mutex> hold(state.lock);
        state.participants.reserve(state.participants.size() + 1);
        if (!vt_fastdds::room_for_threads(vt_fastdds::PARTICIPANT_THREADS)) {
            DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DOMAIN_LOG, context, &RTI_LOG_CREATION_FAILURE_s,
                        "participant (its threads cannot start)");
            return nullptr;
        }
        fdds::DomainParticipantFactory *factory = fast_factory();
        fdds::DomainParticipantQos fast_qos = factory->get_default_participant_qos();
        fast_qos.entity_factory().autoenable_created_entities = qos.entity_factory.autoenable_created_entities != 0;
        fdds::DomainParticipant *fast = factory->create_participant((fdds::DomainId_t)domain_id, fast_qos);
        if (!fast) {
            DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DOMAIN_LOG, context, &RTI_LOG_CREATION_FAILURE_s, "participant");
            return nullptr;
        }
        Undo undo_fast([factory, fast] { factory->delete_participant(fast); });
        state.participants.push_back(std::make_unique<DDSDomainParticipant_impl>(fast, domain_id));
        undo_fast.keep();
        return &state.participants.back()->facade;
    });
}

DDS_ReturnCode_t DDSDomainParticipantFactory::delete_participant(DDSDomainParticipant *a_participant)
{
    const char *const context = "DDSDomainParticipantFactory::delete_participant";
    return barrier(DOMAIN_LOG, context, [&] { return factory_state().remove(a_participant, context); });
}

DDS_ReturnCode_t FactoryState::remove(DDSDomainParticipant *a_participant, const char *context)
{
    std::lock_guard<std::mutex> hold(lock);
    auto found = std::find_if(participants.begin(), participants.end(),
                              [a_participant](const std::unique_ptr<DDSDomainParticipant_impl> &p) {
                                  return &p->facade == a_participant;
                              });
    if (!a_participant || found == participants.end()) {
        log_bad(context, "participant");
        return DDS_RETCODE_BAD_PARAMETER;
    }
    DDSDomainParticipant_impl *impl = found->get();
    {
        std::lock_guard<EntityLock> own(impl->entity_lock);
        if (!impl->empty()) {
            DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DOMAIN_LOG, context, &RTI_LOG_ANY_FAILURE_s,
                        "participant still holds entities");
            return DDS_RETCODE_PRECONDITION_NOT_MET;
        }
        const DDS_ReturnCode_t rc = vt_fastdds::to_dds(fast_factory()->delete_participant(impl->fast));
        if (rc != DDS_RETCODE_OK) return rc;
        impl->fast = nullptr;
        for (auto &entry : impl->types) impl->release_registration(*entry.second);
        impl->types.clear();
    }
    participants.erase(found);
    return DDS_RETCODE_OK;
}

// ------------------------------------------------------------ participant

DDSDomainParticipant_impl::~DDSDomainParticipant_impl() = default;

bool DDSDomainParticipant_impl::empty()
{
    return publishers.empty() && subscribers.empty() && topics.empty();
}

void DDSDomainParticipant_impl::release_registration(TypeRegistration &registration)
{
    if (registration.plugin.onParticipantDetached && registration.participant_data)
        registration.plugin.onParticipantDetached(registration.participant_data);
    registration.participant_data = nullptr;
    delete registration.type_support;   // through its virtual destructor
    registration.type_support = nullptr;
    registration.plugin._userBuffer = nullptr;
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
    return barrier(DOMAIN_LOG, context, [&] {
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
    return barrier(DOMAIN_LOG, context, [&]() -> DDS_ReturnCode_t {
        return drop_container(*_impl, _impl->publishers, p, context, "publisher",
                              [fast](fdds::Publisher *f) { return fast->delete_publisher(f); });
    });
}

DDSSubscriber *DDSDomainParticipant::create_subscriber(const DDS_SubscriberQos &qos, DDSSubscriberListener *listener,
                                                       DDS_StatusMask mask)
{
    const char *const context = "DDSDomainParticipant::create_subscriber";
    fdds::DomainParticipant *fast = _impl->fast;
    return barrier(DOMAIN_LOG, context, [&] {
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
    return barrier(DOMAIN_LOG, context, [&]() -> DDS_ReturnCode_t {
        return drop_container(*_impl, _impl->subscribers, s, context, "subscriber",
                              [fast](fdds::Subscriber *f) { return fast->delete_subscriber(f); });
    });
}

DDSTopic *DDSDomainParticipant::create_topic(const char *topic_name, const char *type_name,
                                             const DDS_TopicQos &qos, DDSTopicListener *listener,
                                             DDS_StatusMask mask)
{
    const char *const context = "DDSDomainParticipant::create_topic";
    if (!topic_name) {
        log_bad(context, "topic_name");
        return nullptr;
    }
    if (!type_name) {
        log_bad(context, "type_name");
        return nullptr;
    }
    if (listener && mask != DDS_STATUS_MASK_NONE) {
        log_bad(context, "listener (topic listeners are not supported)");
        return nullptr;
    }
    return barrier(DOMAIN_LOG, context, [&]() -> DDSTopic * {
        std::lock_guard<EntityLock> hold(_impl->entity_lock);
        auto registration = _impl->types.find(type_name);
        if (registration == _impl->types.end()) {
            DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DOMAIN_LOG, context, &RTI_LOG_ANY_FAILURE_s, "type not registered");
            return nullptr;
        }
        _impl->topics.reserve(_impl->topics.size() + 1);
        fdds::TopicQos fast_qos = _impl->fast->get_default_topic_qos();
        vt_fastdds::apply(qos, fast_qos);
        fdds::Topic *fast = _impl->fast->create_topic(topic_name, type_name, fast_qos);
        if (!fast) {
            DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DOMAIN_LOG, context, &RTI_LOG_CREATION_FAILURE_s, "topic");
            return nullptr;
        }
        Undo undo_fast([this, fast] { _impl->fast->delete_topic(fast); });
        _impl->topics.push_back(std::make_unique<DDSTopic_impl>(_impl, fast, registration->second.get()));
        undo_fast.keep();
        ++registration->second->topic_count;
        return &_impl->topics.back()->facade;
    });
}

DDS_ReturnCode_t DDSDomainParticipant::delete_topic(DDSTopic *topic)
{
    const char *const context = "DDSDomainParticipant::delete_topic";
    return barrier(DOMAIN_LOG, context, [&]() -> DDS_ReturnCode_t {
        std::lock_guard<EntityLock> hold(_impl->entity_lock);
        for (auto &impl : _impl->topics) {
            if (&impl->facade != topic) continue;
            if (impl->endpoint_count > 0) return DDS_RETCODE_PRECONDITION_NOT_MET;
            const DDS_ReturnCode_t rc = vt_fastdds::to_dds(_impl->fast->delete_topic(impl->fast));
            if (rc != DDS_RETCODE_OK) return rc;
            --impl->registration->topic_count;
            vt_fastdds::erase_owned(_impl->topics, impl.get());
            return DDS_RETCODE_OK;
        }
        log_bad(context, "topic");
        return DDS_RETCODE_BAD_PARAMETER;
    });
}

bool DDSDomainParticipant_impl::quiet_readers()
{
    for (auto &subscriber : subscribers)
        for (auto &reader : subscriber->readers)
            if (!reader->calls.close() || reader->has_loans()) {
                open_readers();
                return false;
            }
    return true;
}

void DDSDomainParticipant_impl::open_readers()
{
    for (auto &subscriber : subscribers)
        for (auto &reader : subscriber->readers) reader->calls.open();
}

bool DDSDomainParticipant_impl::end_at_exit()
{
    std::lock_guard<EntityLock> hold(entity_lock);
    // Listener calls running now return first (one of the exiting thread
    // itself cannot be waited for).
    for (auto &subscriber : subscribers)
        for (auto &reader : subscriber->readers) reader->calls.close();
    for (auto &publisher : publishers)
        for (auto &writer : publisher->writers) writer->calls.close();
    if (fast) {
        if (vt_fastdds::to_dds(fast->delete_contained_entities()) != DDS_RETCODE_OK ||
            vt_fastdds::to_dds(fast_factory()->delete_participant(fast)) != DDS_RETCODE_OK)
            return false;
        fast = nullptr;
    }
    for (auto &subscriber : subscribers)
        for (auto &reader : subscriber->readers) vt_fastdds::release_endpoint(*reader);
    for (auto &publisher : publishers)
        for (auto &writer : publisher->writers) vt_fastdds::release_endpoint(*writer);
    for (auto &entry : types) release_registration(*entry.second);
    return true;
}

DDS_ReturnCode_t DDSDomainParticipant::delete_contained_entities()
{
    const char *const context = "DDSDomainParticipant::delete_contained_entities";
    return barrier(DOMAIN_LOG, context, [this, context]() -> DDS_ReturnCode_t {
        std::lock_guard<EntityLock> hold(_impl->entity_lock);
        if (!_impl->quiet_readers()) {
            DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DOMAIN_LOG, context, &RTI_LOG_ANY_FAILURE_s,
                        "a reader has samples on loan or is in its own listener");
            return DDS_RETCODE_PRECONDITION_NOT_MET;
        }
        DDS_ReturnCode_t result = DDS_RETCODE_OK;
        auto note = [&result](DDS_ReturnCode_t rc) {
            if (rc != DDS_RETCODE_OK && result == DDS_RETCODE_OK) result = rc;
        };
        for (auto &subscriber : _impl->subscribers)
            while (!subscriber->readers.empty()) {
                DDS_ReturnCode_t rc = _impl->delete_reader(subscriber.get(), subscriber->readers.back().get());
                note(rc);
                if (rc != DDS_RETCODE_OK) {
                    _impl->open_readers();
                    return result;
                }
            }
        for (auto &publisher : _impl->publishers)
            while (!publisher->writers.empty()) {
                DDS_ReturnCode_t rc = _impl->delete_writer(publisher.get(), publisher->writers.back().get());
                note(rc);
                if (rc != DDS_RETCODE_OK) return result;
            }
        while (!_impl->subscribers.empty()) {
            DDS_ReturnCode_t rc = delete_subscriber(&_impl->subscribers.back()->facade);
            note(rc);
            if (rc != DDS_RETCODE_OK) return result;
        }
        while (!_impl->publishers.empty()) {
            DDS_ReturnCode_t rc = delete_publisher(&_impl->publishers.back()->facade);
            note(rc);
            if (rc != DDS_RETCODE_OK) return result;
        }
        while (!_impl->topics.empty()) {
            DDS_ReturnCode_t rc = delete_topic(&_impl->topics.back()->facade);
            note(rc);
            if (rc != DDS_RETCODE_OK) return result;
        }
        return result;
    });
}

DDS_ReturnCode_t DDSDomainParticipant::register_type(const char *type_name, const PRESTypePlugin *plugin,
                                                     void *registration_data, int keep_type_support)
{
    const char *const context = "DDSDomainParticipant::register_type";
    if (!type_name) {
        log_bad(context, "type_name");
        return DDS_RETCODE_BAD_PARAMETER;
    }
    if (!plugin) {
        log_bad(context, "plugin");
        return DDS_RETCODE_BAD_PARAMETER;
    }
    if (!plugin->serializeFnc || !plugin->deserializeFnc || !plugin->getSampleFnc || !plugin->returnSampleFnc ||
        !plugin->copySampleFnc || (!plugin->getSerializedSampleSizeFnc && !plugin->getSerializedSampleMaxSizeFnc)) {
        log_bad(context, "plugin (sample, encoding or size functions missing)");
        return DDS_RETCODE_BAD_PARAMETER;
    }
    if (plugin->getKeyKindFnc && plugin->getKeyKindFnc() != PRES_TYPEPLUGIN_NO_KEY) {
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DOMAIN_LOG, context, &RTI_LOG_ANY_FAILURE_s,
                    "types with a key are not supported");
        return DDS_RETCODE_UNSUPPORTED;
    }
    return barrier(DOMAIN_LOG, context, [&]() -> DDS_ReturnCode_t {
        std::lock_guard<EntityLock> hold(_impl->entity_lock);
        auto existing = _impl->types.find(type_name);
        if (existing != _impl->types.end()) {
            if (!same_plugin(existing->second->plugin, *plugin)) {
                DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DOMAIN_LOG, context, &RTI_LOG_ANY_FAILURE_s,
                            "type name registered with another plug-in");
                return DDS_RETCODE_PRECONDITION_NOT_MET;
            }
            // The first registration's object stays; one handed over again
            // is not needed.
            if (keep_type_support) delete static_cast<DDSTypeSupport *>(plugin->_userBuffer);
            return DDS_RETCODE_OK;
        }
        // The registration has its place before the plug-in is attached, so
        // that nothing it holds can be lost to a failing insertion.
        const auto slot = _impl->types.emplace(type_name, std::make_unique<TypeRegistration>()).first;
        Undo undo_slot([this, slot] { _impl->types.erase(slot); });
        TypeRegistration &registration = *slot->second;
        registration.name = type_name;
        registration.plugin = *plugin;
        // Without keep_type_support the object stays the caller's, who may
        // delete it at once: the copy must not point at it.
        if (!keep_type_support) registration.plugin._userBuffer = nullptr;
        if (plugin->onParticipantAttached) {
            PRESTypePluginParticipantInfo info{_impl->domain_id};
            registration.participant_data =
                plugin->onParticipantAttached(registration_data, &info, TRUE, nullptr, plugin->typeCode);
            if (!registration.participant_data) {
                DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DOMAIN_LOG, context, &RTI_LOG_CREATION_FAILURE_s,
                            "participant data");
                return DDS_RETCODE_ERROR;
            }
        }
        Undo undo_attach([this, &registration] {
            registration.plugin._userBuffer = nullptr;   // stays the caller's on failure
            _impl->release_registration(registration);
        });
        fdds::TypeSupport carrier(new vt_fastdds::CarrierType(type_name, &registration.plugin));
        const DDS_ReturnCode_t rc = vt_fastdds::to_dds(carrier.register_type(_impl->fast, type_name));
        if (rc != DDS_RETCODE_OK) return rc;
        undo_attach.keep();
        undo_slot.keep();
        if (keep_type_support) registration.type_support = static_cast<DDSTypeSupport *>(plugin->_userBuffer);
        return DDS_RETCODE_OK;
    });
}

DDS_Boolean DDSDomainParticipant::is_type_registered(const char *type_name)
{
    if (!type_name) return DDS_BOOLEAN_FALSE;
    std::lock_guard<EntityLock> hold(_impl->entity_lock);
    return _impl->types.count(type_name) ? DDS_BOOLEAN_TRUE : DDS_BOOLEAN_FALSE;
}

DDS_ReturnCode_t DDSDomainParticipant::unregister_type(const char *type_name)
{
    const char *const context = "DDSDomainParticipant::unregister_type";
    if (!type_name) {
        log_bad(context, "type_name");
        return DDS_RETCODE_BAD_PARAMETER;
    }
    return barrier(DOMAIN_LOG, context, [&]() -> DDS_ReturnCode_t {
        std::lock_guard<EntityLock> hold(_impl->entity_lock);
        auto found = _impl->types.find(type_name);
        if (found == _impl->types.end()) {
            log_bad(context, "type_name (not registered)");
            return DDS_RETCODE_BAD_PARAMETER;
        }
        if (found->second->topic_count > 0) return DDS_RETCODE_PRECONDITION_NOT_MET;
        const DDS_ReturnCode_t rc = vt_fastdds::to_dds(_impl->fast->unregister_type(type_name));
        if (rc != DDS_RETCODE_OK) return rc;
        _impl->release_registration(*found->second);
        _impl->types.erase(found);
        return DDS_RETCODE_OK;
    });
}

// ------------------------------------------------------------------ topic

const char *DDSTopicDescription::get_type_name() { return _impl->fast->get_type_name().c_str(); }
const char *DDSTopicDescription::get_name() { return _impl->fast->get_name().c_str(); }
DDSDomainParticipant *DDSTopicDescription::get_participant() { return &_impl->participant->facade; }

DDSTopic *DDSTopic::narrow(DDSTopicDescription *description)
{
    return description ? &description->get_impl_TopicI()->facade : nullptr;
}

DDSEntity_impl *DDSTopic::get_impl_EntityI() { return get_impl_TopicI(); }

DDS_ReturnCode_t DDSTopic::set_qos(const DDS_TopicQos &qos)
{
    std::lock_guard<EntityLock> hold(get_impl_TopicI()->entity_lock);
    fdds::TopicQos fast_qos = get_impl_TopicI()->fast->get_qos();
    vt_fastdds::apply(qos, fast_qos);
    return vt_fastdds::to_dds(get_impl_TopicI()->fast->set_qos(fast_qos));
}

DDS_ReturnCode_t DDSTopic::get_qos(DDS_TopicQos &qos)
{
    vt_fastdds::read_back(get_impl_TopicI()->fast->get_qos(), qos);
    return DDS_RETCODE_OK;
}
