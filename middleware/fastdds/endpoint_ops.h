// The operations that writers and readers share and that pass on to their
// Fast DDS endpoint: QoS, listener, type check, listener calls and statuses.
#ifndef VT_FASTDDS_ENDPOINT_OPS_H
#define VT_FASTDDS_ENDPOINT_OPS_H

#include <cstring>
#include <mutex>

#include "call_gate.h"
#include "convert.h"
#include "impl.h"
#include "qos_mapping.h"

namespace vt::fastdds {

// Without the endpoint's lock: Fast DDS matches the endpoint anew, which
// waits for a listener call in progress (impl.h, Locks). Two calls at once
// leave the settings of one of them: those not taken from `qos` are never
// changed here.
template <class Impl, class Qos>
DDS_ReturnCode_t set_endpoint_qos(Impl &endpoint, const Qos &qos)
{
    auto fast_qos = endpoint.fast->get_qos();
    apply(qos, fast_qos);
    return to_dds(endpoint.fast->set_qos(fast_qos));
}

template <class Impl, class Qos>
DDS_ReturnCode_t get_endpoint_qos(Impl &endpoint, Qos &qos)
{
    read_back(endpoint.fast->get_qos(), qos);
    return DDS_RETCODE_OK;
}

// Puts the endpoint's adapter on its Fast DDS endpoint for the listener's
// statuses (none without a listener) and always for matched_status, whose
// callbacks keep the matched handles; the listener hears of a match only
// when its mask asks for it.
template <class Impl, class Listener>
DDS_ReturnCode_t install_adapter(Impl &endpoint, Listener *listener, DDS_StatusMask mask,
                                 DDS_StatusMask matched_status)
{
    const DDS_StatusMask heard = listener ? mask : DDS_STATUS_MASK_NONE;
    endpoint.listener_mask = heard;
    endpoint.listener = listener;
    return to_dds(endpoint.fast->set_listener(&endpoint.adapter, to_fast_mask(heard | matched_status)));
}

template <class Impl, class Listener>
DDS_ReturnCode_t set_endpoint_listener(Impl &endpoint, Listener *listener, DDS_StatusMask mask,
                                       DDS_StatusMask matched_status)
{
    std::lock_guard<EntityLock> hold(endpoint.entity_lock);
    return install_adapter(endpoint, listener, mask, matched_status);
}

// TRUE when the topic type's plug-in carries the endpoint type name.
template <class Impl>
DDS_Boolean compare_endpoint_type(Impl &endpoint, const char *type_name)
{
    const char *endpoint_type_name = endpoint.topic->registration->plugin.endpointTypeName;
    return type_name && endpoint_type_name && std::strcmp(type_name, endpoint_type_name) == 0;
}

// Calls the endpoint's listener, if it has one and its gate is open, with
// the object handed out.
template <class Impl, class Method, class... Status>
void notify(Impl *endpoint, Method method, const Status &...status)
{
    const CallGate::Pass pass(endpoint->calls);
    if (!pass.passed()) return;
    if (auto *listener = endpoint->listener.load()) (listener->*method)(endpoint->handed_out, status...);
}

// A matched-status callback: keeps the handle, then tells the listener when
// its mask asks for the status.
template <class Impl, class Method, class FastStatus, class Status>
void matched_changed(Impl *endpoint, DDS_StatusMask status_bit, const eprosima::fastdds::dds::InstanceHandle_t &handle,
                     const FastStatus &info, Method method, const Status &status)
{
    endpoint->matched.change(handle, info.current_count_change);
    if (endpoint->listener_mask.load() & status_bit) notify(endpoint, method, status);
}

// A status that get(FastStatus&) reads from Fast DDS, converted.
template <class FastStatus, class Status, class Get>
DDS_ReturnCode_t fetch_status(Get get, Status (*convert)(const FastStatus &), Status &status)
{
    FastStatus fast;
    const DDS_ReturnCode_t rc = to_dds(get(fast));
    if (rc == DDS_RETCODE_OK) status = convert(fast);
    return rc;
}

} // namespace vt::fastdds

#endif
