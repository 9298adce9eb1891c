// The life of writers and readers: their creation around the type's
// plug-in and type support, and their deletion. A `Side` (WriterSide in
// publication.cpp, ReaderSide in subscription.cpp) names what differs:
//   Impl, Container, Facade, Listener, Qos   the layer's classes
//   kind, log, name, typed_name, enable_name the endpoint kind handed to the
//                                            plug-in and the log's words
//   endpoints(c)                             the container's endpoint list
//   default_qos(c), create_fast(c, t, q),    Fast DDS's side
//   delete_fast(c, e)
//   admit(registration, context)             whether the topic type may have
//                                            such an endpoint (logs when not)
//   prepare(e, fast_qos)                     last changes to the Fast DDS QoS
//   create_typed(type_support, untyped)      the object handed out
//   may_delete(e)                            whether it may go now (logs
//                                            when not)
//   matched_status                           the status of its matches
//   delete_name                              the deletion's log context
#ifndef VT_FASTDDS_ENDPOINT_LIFE_H
#define VT_FASTDDS_ENDPOINT_LIFE_H

#include <memory>
#include <mutex>
#include <vector>

#include "convert.h"
#include "dds_log.h"
#include "deletion.h"
#include "endpoint_ops.h"
#include "failure.h"
#include "impl.h"
#include "qos_mapping.h"

namespace vt::fastdds {

// Ends the plug-in's endpoint data of an endpoint.
template <class Impl>
void detach(Impl &endpoint)
{
    const PRESTypePlugin &plugin = endpoint.topic->registration->plugin;
    if (plugin.onEndpointDetached && endpoint.endpoint_data) plugin.onEndpointDetached(endpoint.endpoint_data);
    endpoint.endpoint_data = nullptr;
}

// Deletes the typed object of an endpoint, through its virtual destructor.
template <class Impl>
void release_typed(Impl &endpoint)
{
    if (endpoint.handed_out != &endpoint.untyped) delete endpoint.handed_out;
    endpoint.handed_out = nullptr;
}

// Ends what the layer made for an endpoint once Fast DDS's entity is gone:
// the typed object, then the plug-in's endpoint data.
template <class Impl>
void release_endpoint(Impl &endpoint)
{
    release_typed(endpoint);
    detach(endpoint);
}

template <class Side>
DDS_ReturnCode_t remove_endpoint(typename Side::Container &container, typename Side::Impl &endpoint,
                                 Claims &claims);

// Under the participant's lock: makes an endpoint of the container up to
// its listener, each step undone when a later one fails (failure.h), and
// lists it, claimed in `claims` as if being deleted, so that no deletion
// takes it before make_endpoint is done with it. NULL (logged) on failure.
template <class Side>
typename Side::Impl *list_endpoint(typename Side::Container &container, DDSTopic_impl *topic_impl,
                                   const typename Side::Qos &qos, typename Side::Listener *listener,
                                   DDS_StatusMask mask, const char *context, Claims &claims)
{
    std::lock_guard<EntityLock> hold(container.participant->entity_lock);
    TypeRegistration &registration = *topic_impl->registration;
    if (!Side::admit(registration, context)) return nullptr;
    auto &endpoints = Side::endpoints(container);
    endpoints.reserve(endpoints.size() + 1);
    auto endpoint = std::make_unique<typename Side::Impl>(&container, topic_impl);
    typename Side::Impl &made = *endpoint;
    if (registration.plugin.onEndpointAttached) {
        const PRESTypePluginEndpointInfo info{Side::kind};
        made.endpoint_data =
            registration.plugin.onEndpointAttached(registration.participant_data, &info, TRUE, nullptr);
        if (!made.endpoint_data) {
            DDSLog_emit(RTI_LOG_BIT_EXCEPTION, Side::log, context, &RTI_LOG_CREATION_FAILURE_s, "endpoint data");
            return nullptr;
        }
    }
    Undo undo_attach([&made] { detach(made); });
    auto fast_qos = Side::default_qos(container);
    apply(qos, fast_qos);
    Side::prepare(made, fast_qos);
    made.fast = Side::create_fast(container, topic_impl->fast, fast_qos);
    if (!made.fast) {
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, Side::log, context, &RTI_LOG_CREATION_FAILURE_s, Side::name);
        return nullptr;
    }
    // The gate closes first, so that a listener call in progress has left
    // the adapter before the endpoint is freed.
    Undo undo_fast([&container, &made] {
        made.calls.close();
        Side::delete_fast(container, made);
    });
    made.handed_out = Side::create_typed(registration.type_support, &made.untyped);
    if (!made.handed_out) {
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, Side::log, context, &RTI_LOG_CREATION_FAILURE_s, Side::typed_name);
        return nullptr;
    }
    Undo undo_typed([&made] { release_typed(made); });
    // The listener goes in before the endpoint is enabled, so that it sees
    // every sample and status, and after the typed object exists, which it
    // is given. The adapter is there even without one, for the matched
    // handles.
    install_adapter(made, listener, mask, Side::matched_status);
    endpoints.push_back(std::move(endpoint));   // cannot throw: the room is reserved
    ++topic_impl->endpoint_count;
    claims.add(made);                           // cannot throw: the room is reserved
    undo_typed.keep();
    undo_fast.keep();
    undo_attach.keep();
    return &made;
}

// Makes an endpoint of the container; create_endpoint is the same behind
// the exception barrier. It is listed first (list_endpoint), then enabled
// with no lock held: Fast DDS matches it with the participant's own
// endpoints, which takes their mutexes and so waits for their listener
// calls (impl.h, Locks). An enable that fails deletes it again as a
// deletion does.
template <class Side>
typename Side::Facade *make_endpoint(typename Side::Container &container, DDSTopicDescription *topic,
                                     const typename Side::Qos &qos, typename Side::Listener *listener,
                                     DDS_StatusMask mask, const char *context)
{
    if (!topic || topic->get_impl_TopicI()->participant != container.participant) {
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, Side::log, context, &DDS_LOG_BAD_PARAMETER_s, "topic");
        return nullptr;
    }
    Claims claims(container.participant->entity_lock);
    claims.reserve(1);
    const bool enable = container.qos.entity_factory.autoenable_created_entities;
    typename Side::Impl *made =
        list_endpoint<Side>(container, topic->get_impl_TopicI(), qos, listener, mask, context, claims);
    if (!made) return nullptr;
    if (enable && to_dds(made->fast->enable()) != DDS_RETCODE_OK) {
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, Side::log, context, &RTI_LOG_ANY_FAILURE_s, Side::enable_name);
        (void)claims.quiet();
        (void)remove_endpoint<Side>(container, *made, claims);
        return nullptr;
    }
    return made->handed_out;
}

template <class Side>
typename Side::Facade *create_endpoint(typename Side::Container &container, DDSTopicDescription *topic,
                                       const typename Side::Qos &qos, typename Side::Listener *listener,
                                       DDS_StatusMask mask, const char *context)
{
    return barrier(Side::log, context,
                   [&] { return make_endpoint<Side>(container, topic, qos, listener, mask, context); });
}

// Deletes an endpoint that `claims` holds, with its gate closed and its
// checks made: Fast DDS's entity first, with no lock of the layer held
// (Fast DDS may wait for a listener call of another endpoint, through the
// endpoint's own mutex), then, under the participant's lock, the typed
// object, the plug-in's endpoint data and the list entry. When Fast DDS
// refuses, the endpoint stays, and the claim lets it go.
template <class Side>
DDS_ReturnCode_t remove_endpoint(typename Side::Container &container, typename Side::Impl &endpoint,
                                 Claims &claims)
{
    const DDS_ReturnCode_t rc = to_dds(Side::delete_fast(container, endpoint));
    if (rc != DDS_RETCODE_OK) return rc;
    std::lock_guard<EntityLock> hold(container.participant->entity_lock);
    claims.forget(endpoint);
    endpoint.fast = nullptr;
    release_endpoint(endpoint);
    --endpoint.topic->endpoint_count;
    erase_owned(Side::endpoints(container), &endpoint);
    return DDS_RETCODE_OK;
}

// Deletes the endpoint handed out as `facade` (typed or not); BAD_PARAMETER
// when it is not the container's. The steps of impl.h's deletion: claimed
// under the participant's lock (PRECONDITION_NOT_MET while another thread
// deletes it), its gate closed with no lock held (PRECONDITION_NOT_MET from
// inside its own listener call), Side::may_delete checked under the lock,
// then removed.
template <class Side>
DDS_ReturnCode_t delete_endpoint(typename Side::Container &container, typename Side::Facade *facade,
                                 const char *context)
{
    return barrier(Side::log, context, [&]() -> DDS_ReturnCode_t {
        EntityLock &participant_lock = container.participant->entity_lock;
        Claims claims(participant_lock);
        claims.reserve(1);
        typename Side::Impl *endpoint = nullptr;
        {
            std::lock_guard<EntityLock> hold(participant_lock);
            for (auto &mine : Side::endpoints(container))
                if (facade && (mine->handed_out == facade || &mine->untyped == facade)) endpoint = mine.get();
            if (!endpoint) {
                DDSLog_emit(RTI_LOG_BIT_EXCEPTION, Side::log, context, &DDS_LOG_BAD_PARAMETER_s, Side::name);
                return DDS_RETCODE_BAD_PARAMETER;
            }
            if (!claims.add(*endpoint)) {
                DDSLog_emit(RTI_LOG_BIT_EXCEPTION, Side::log, context, &RTI_LOG_ANY_FAILURE_s,
                            "being made or deleted by another thread");
                return DDS_RETCODE_PRECONDITION_NOT_MET;
            }
        }
        if (!claims.quiet()) {
            DDSLog_emit(RTI_LOG_BIT_EXCEPTION, Side::log, context, &RTI_LOG_ANY_FAILURE_s,
                        "deleted from inside its own listener");
            return DDS_RETCODE_PRECONDITION_NOT_MET;
        }
        {
            std::lock_guard<EntityLock> hold(participant_lock);
            if (!Side::may_delete(*endpoint)) return DDS_RETCODE_PRECONDITION_NOT_MET;
        }
        return remove_endpoint<Side>(container, *endpoint, claims);
    });
}

} // namespace vt::fastdds

#endif
