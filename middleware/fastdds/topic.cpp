// Topics: a participant's topics over its registered types, and the
// topic's own operations.
#include <memory>
#include <mutex>

#include "convert.h"
#include "dds_log.h"
#include "domain.h"
#include "failure.h"
#include "impl.h"
#include "qos_mapping.h"

namespace fdds = eprosima::fastdds::dds;

using vt::fastdds::barrier;
using vt::fastdds::kDomainLog;
using vt::fastdds::log_bad_domain;
using vt::fastdds::Undo;

DDSTopic *DDSDomainParticipant::create_topic(const char *topic_name, const char *type_name,
                                             const DDS_TopicQos &qos, DDSTopicListener *listener,
                                             DDS_StatusMask mask)
{
    const char *const context = "DDSDomainParticipant::create_topic";
    if (!topic_name) {
        log_bad_domain(context, "topic_name");
        return nullptr;
    }
    if (!type_name) {
        log_bad_domain(context, "type_name");
        return nullptr;
    }
    if (listener && mask != DDS_STATUS_MASK_NONE) {
        log_bad_domain(context, "listener (topic listeners are not supported)");
        return nullptr;
    }
    return barrier(kDomainLog, context, [&]() -> DDSTopic * {
        std::lock_guard<EntityLock> hold(_impl->entity_lock);
        auto registration = _impl->types.find(type_name);
        if (registration == _impl->types.end()) {
            DDSLog_emit(RTI_LOG_BIT_EXCEPTION, kDomainLog, context, &RTI_LOG_ANY_FAILURE_s, "type not registered");
            return nullptr;
        }
        _impl->topics.reserve(_impl->topics.size() + 1);
        fdds::TopicQos fast_qos = _impl->fast->get_default_topic_qos();
        vt::fastdds::apply(qos, fast_qos);
        fdds::Topic *fast = _impl->fast->create_topic(topic_name, type_name, fast_qos);
        if (!fast) {
            DDSLog_emit(RTI_LOG_BIT_EXCEPTION, kDomainLog, context, &RTI_LOG_CREATION_FAILURE_s, "topic");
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
    return barrier(kDomainLog, context, [&]() -> DDS_ReturnCode_t {
        std::lock_guard<EntityLock> hold(_impl->entity_lock);
        for (auto &impl : _impl->topics) {
            if (&impl->facade != topic) continue;
            if (impl->endpoint_count > 0) return DDS_RETCODE_PRECONDITION_NOT_MET;
            const DDS_ReturnCode_t rc = vt::fastdds::to_dds(_impl->fast->delete_topic(impl->fast));
            if (rc != DDS_RETCODE_OK) return rc;
            --impl->registration->topic_count;
            vt::fastdds::erase_owned(_impl->topics, impl.get());
            return DDS_RETCODE_OK;
        }
        log_bad_domain(context, "topic");
        return DDS_RETCODE_BAD_PARAMETER;
    });
}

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
    vt::fastdds::apply(qos, fast_qos);
    return vt::fastdds::to_dds(get_impl_TopicI()->fast->set_qos(fast_qos));
}

DDS_ReturnCode_t DDSTopic::get_qos(DDS_TopicQos &qos)
{
    vt::fastdds::read_back(get_impl_TopicI()->fast->get_qos(), qos);
    return DDS_RETCODE_OK;
}
