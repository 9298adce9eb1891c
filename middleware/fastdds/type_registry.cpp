// The type registry of a participant: a type name registered with its
// plug-in (and the type support, when the caller hands it over), looked up
// and unregistered again.
#include <fastdds/dds/topic/TypeSupport.hpp>

#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include "carrier_type.h"
#include "convert.h"
#include "dds_log.h"
#include "domain.h"
#include "failure.h"
#include "impl.h"

namespace fdds = eprosima::fastdds::dds;

using vt::fastdds::barrier;
using vt::fastdds::kDomainLog;
using vt::fastdds::log_bad_domain;
using vt::fastdds::TypeRegistration;
using vt::fastdds::Undo;

namespace {

bool same_plugin(const PRESTypePlugin &a, const PRESTypePlugin &b)
{
    const bool names = (a.endpointTypeName == nullptr && b.endpointTypeName == nullptr) ||
                       (a.endpointTypeName && b.endpointTypeName &&
                        std::strcmp(a.endpointTypeName, b.endpointTypeName) == 0);
    return names && a.serializeFnc == b.serializeFnc && a.deserializeFnc == b.deserializeFnc;
}

} // namespace

void DDSDomainParticipant_impl::release_registration(TypeRegistration &registration)
{
    if (registration.plugin.onParticipantDetached && registration.participant_data)
        registration.plugin.onParticipantDetached(registration.participant_data);
    registration.participant_data = nullptr;
    delete registration.type_support;   // through its virtual destructor
    registration.type_support = nullptr;
    registration.plugin._userBuffer = nullptr;
}

DDS_ReturnCode_t DDSDomainParticipant::register_type(const char *type_name, const PRESTypePlugin *plugin,
                                                     void *registration_data, int keep_type_support)
{
    const char *const context = "DDSDomainParticipant::register_type";
    if (!type_name) {
        log_bad_domain(context, "type_name");
        return DDS_RETCODE_BAD_PARAMETER;
    }
    if (!plugin) {
        log_bad_domain(context, "plugin");
        return DDS_RETCODE_BAD_PARAMETER;
    }
    if (!plugin->serializeFnc || !plugin->deserializeFnc || !plugin->getSampleFnc || !plugin->returnSampleFnc ||
        !plugin->copySampleFnc || (!plugin->getSerializedSampleSizeFnc && !plugin->getSerializedSampleMaxSizeFnc)) {
        log_bad_domain(context, "plugin (sample, encoding or size functions missing)");
        return DDS_RETCODE_BAD_PARAMETER;
    }
    if (plugin->getKeyKindFnc && plugin->getKeyKindFnc() != PRES_TYPEPLUGIN_NO_KEY) {
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, kDomainLog, context, &RTI_LOG_ANY_FAILURE_s,
                    "types with a key are not supported");
        return DDS_RETCODE_UNSUPPORTED;
    }
    return barrier(kDomainLog, context, [&]() -> DDS_ReturnCode_t {
        std::lock_guard<EntityLock> hold(_impl->entity_lock);
        auto existing = _impl->types.find(type_name);
        if (existing != _impl->types.end()) {
            if (!same_plugin(existing->second->plugin, *plugin)) {
                DDSLog_emit(RTI_LOG_BIT_EXCEPTION, kDomainLog, context, &RTI_LOG_ANY_FAILURE_s,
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
                DDSLog_emit(RTI_LOG_BIT_EXCEPTION, kDomainLog, context, &RTI_LOG_CREATION_FAILURE_s,
                            "participant data");
                return DDS_RETCODE_ERROR;
            }
        }
        Undo undo_attach([this, &registration] {
            registration.plugin._userBuffer = nullptr;   // stays the caller's on failure
            _impl->release_registration(registration);
        });
        fdds::TypeSupport carrier(new vt::fastdds::CarrierType(type_name, &registration.plugin));
        const DDS_ReturnCode_t rc = vt::fastdds::to_dds(carrier.register_type(_impl->fast, type_name));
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
        log_bad_domain(context, "type_name");
        return DDS_RETCODE_BAD_PARAMETER;
    }
    return barrier(kDomainLog, context, [&]() -> DDS_ReturnCode_t {
        std::lock_guard<EntityLock> hold(_impl->entity_lock);
        auto found = _impl->types.find(type_name);
        if (found == _impl->types.end()) {
            log_bad_domain(context, "type_name (not registered)");
            return DDS_RETCODE_BAD_PARAMETER;
        }
        if (found->second->topic_count > 0) return DDS_RETCODE_PRECONDITION_NOT_MET;
        const DDS_ReturnCode_t rc = vt::fastdds::to_dds(_impl->fast->unregister_type(type_name));
        if (rc != DDS_RETCODE_OK) return rc;
        _impl->release_registration(*found->second);
        _impl->types.erase(found);
        return DDS_RETCODE_OK;
    });
}
