// Publishers and data writers: creation around the type's plug-in and
// type support, the untyped writes, statuses and the writer listener.
#include <algorithm>
#include <cstring>

#include "carrier_type.h"
#include "convert.h"
#include "dds_log.h"
#include "impl.h"

using vt_fastdds::to_dds;

namespace {

const unsigned int PUBLICATION_LOG = DDS_SUBMODULE_MASK_PUBLICATION;

void log_bad(const char *context, const char *what)
{
    DDSLog_emit(RTI_LOG_BIT_EXCEPTION, PUBLICATION_LOG, context, &DDS_LOG_BAD_PARAMETER_s, what);
}

void detach(DDSDataWriter_impl &writer)
{
    const PRESTypePlugin &plugin = writer.topic->registration->plugin;
    if (plugin.onEndpointDetached && writer.endpoint_data) plugin.onEndpointDetached(writer.endpoint_data);
    writer.endpoint_data = nullptr;
}

} // namespace

// -------------------------------------------------------------- publisher

DDS_ReturnCode_t DDSPublisher::enable() { return to_dds(_impl->fast->enable()); }
DDSStatusCondition *DDSPublisher::get_statuscondition() { return nullptr; }
DDS_StatusMask DDSPublisher::get_status_changes() { return vt_fastdds::to_dds_mask(_impl->fast->get_status_changes()); }
DDS_InstanceHandle_t DDSPublisher::get_instance_handle() { return to_dds(_impl->fast->get_instance_handle()); }
DDS_ReturnCode_t DDSPublisher::lock()
{
    _impl->entity_lock.lock();
    return DDS_RETCODE_OK;
}
DDS_ReturnCode_t DDSPublisher::unlock()
{
    return _impl->entity_lock.release() ? DDS_RETCODE_OK : DDS_RETCODE_PRECONDITION_NOT_MET;
}
DDSEntity_impl *DDSPublisher::get_impl_EntityI() { return _impl; }
DDSDomainParticipant *DDSPublisher::get_participant() { return &_impl->participant->facade; }
DDS_ReturnCode_t DDSPublisher::get_qos(DDS_PublisherQos &qos)
{
    qos = _impl->qos;
    return DDS_RETCODE_OK;
}

DDSDataWriter *DDSPublisher::create_datawriter(DDSTopic *topic, const DDS_DataWriterQos &qos,
                                               DDSDataWriterListener *listener, DDS_StatusMask mask)
{
    const char *const context = "DDSPublisher::create_datawriter";
    if (!topic || topic->get_impl_TopicI()->participant != _impl->participant) {
        log_bad(context, "topic");
        return nullptr;
    }
    DDSDomainParticipant_impl *participant = _impl->participant;
    std::lock_guard<EntityLock> hold(participant->entity_lock);
    DDSTopic_impl *topic_impl = topic->get_impl_TopicI();
    vt_fastdds::TypeRegistration &registration = *topic_impl->registration;
    auto writer = std::make_unique<DDSDataWriter_impl>(_impl, topic_impl);

    if (registration.plugin.onEndpointAttached) {
        const PRESTypePluginEndpointInfo info{PRES_TYPEPLUGIN_ENDPOINT_WRITER};
        writer->endpoint_data =
            registration.plugin.onEndpointAttached(registration.participant_data, &info, TRUE, nullptr);
        if (!writer->endpoint_data) {
            DDSLog_emit(RTI_LOG_BIT_EXCEPTION, PUBLICATION_LOG, context, &RTI_LOG_CREATION_FAILURE_s,
                        "endpoint data");
            return nullptr;
        }
    }
    fdds::DataWriterQos fast_qos = _impl->fast->get_default_datawriter_qos();
    vt_fastdds::apply(qos, fast_qos);
    writer->fast = _impl->fast->create_datawriter(topic_impl->fast, fast_qos, nullptr, fdds::StatusMask::none());
    if (!writer->fast) {
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, PUBLICATION_LOG, context, &RTI_LOG_CREATION_FAILURE_s, "writer");
        detach(*writer);
        return nullptr;
    }
    writer->handed_out = registration.type_support ? registration.type_support->create_datawriterI(&writer->untyped)
                                                   : &writer->untyped;
    if (!writer->handed_out) {
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, PUBLICATION_LOG, context, &RTI_LOG_CREATION_FAILURE_s, "typed writer");
        _impl->fast->delete_datawriter(writer->fast);
        detach(*writer);
        return nullptr;
    }
    if (listener) {
        writer->listener = listener;
        writer->fast->set_listener(&writer->adapter, vt_fastdds::to_fast_mask(mask));
    }
    if (_impl->qos.entity_factory.autoenable_created_entities) {
        const DDS_ReturnCode_t rc = to_dds(writer->fast->enable());
        if (rc != DDS_RETCODE_OK) {
            DDSLog_emit(RTI_LOG_BIT_EXCEPTION, PUBLICATION_LOG, context, &RTI_LOG_ANY_FAILURE_s, "enable writer");
            _impl->fast->delete_datawriter(writer->fast);
            if (writer->handed_out != &writer->untyped) delete writer->handed_out;
            detach(*writer);
            return nullptr;
        }
    }
    ++topic_impl->endpoint_count;
    _impl->writers.push_back(std::move(writer));
    return _impl->writers.back()->handed_out;
}

DDS_ReturnCode_t DDSPublisher::delete_datawriter(DDSDataWriter *a_datawriter)
{
    std::lock_guard<EntityLock> hold(_impl->participant->entity_lock);
    for (auto &writer : _impl->writers)
        if (a_datawriter && (writer->handed_out == a_datawriter || &writer->untyped == a_datawriter))
            return _impl->participant->delete_writer(_impl, writer.get());
    log_bad("DDSPublisher::delete_datawriter", "writer");
    return DDS_RETCODE_BAD_PARAMETER;
}

DDS_ReturnCode_t DDSDomainParticipant_impl::delete_writer(DDSPublisher_impl *publisher, DDSDataWriter_impl *writer)
{
    // Waits for a running listener call of the writer.
    const DDS_ReturnCode_t rc = to_dds(publisher->fast->delete_datawriter(writer->fast));
    if (rc != DDS_RETCODE_OK) return rc;
    writer->fast = nullptr;
    if (writer->handed_out != &writer->untyped) delete writer->handed_out;   // the typed writer
    writer->handed_out = nullptr;
    detach(*writer);
    --writer->topic->endpoint_count;
    publisher->writers.erase(std::remove_if(publisher->writers.begin(), publisher->writers.end(),
                                            [writer](const std::unique_ptr<DDSDataWriter_impl> &w) {
                                                return w.get() == writer;
                                            }),
                             publisher->writers.end());
    return DDS_RETCODE_OK;
}

// ----------------------------------------------------------------- writer

DDSDataWriter::DDSDataWriter(DDSDataWriter *impl) : _impl(impl->_impl) {}
DDSDataWriter::~DDSDataWriter() {}

DDS_ReturnCode_t DDSDataWriter::enable() { return to_dds(_impl->fast->enable()); }
DDSStatusCondition *DDSDataWriter::get_statuscondition() { return nullptr; }
DDS_StatusMask DDSDataWriter::get_status_changes() { return vt_fastdds::to_dds_mask(_impl->fast->get_status_changes()); }
DDS_InstanceHandle_t DDSDataWriter::get_instance_handle() { return to_dds(_impl->fast->get_instance_handle()); }
DDS_ReturnCode_t DDSDataWriter::lock()
{
    _impl->entity_lock.lock();
    return DDS_RETCODE_OK;
}
DDS_ReturnCode_t DDSDataWriter::unlock()
{
    return _impl->entity_lock.release() ? DDS_RETCODE_OK : DDS_RETCODE_PRECONDITION_NOT_MET;
}
DDSEntity_impl *DDSDataWriter::get_impl_EntityI() { return _impl; }

DDS_ReturnCode_t DDSDataWriter::get_liveliness_lost_status(DDS_LivelinessLostStatus &status)
{
    fdds::LivelinessLostStatus fast;
    const DDS_ReturnCode_t rc = to_dds(_impl->fast->get_liveliness_lost_status(fast));
    if (rc == DDS_RETCODE_OK) status = vt_fastdds::liveliness_lost(fast);
    return rc;
}

DDS_ReturnCode_t DDSDataWriter::get_offered_deadline_missed_status(DDS_OfferedDeadlineMissedStatus &status)
{
    fdds::OfferedDeadlineMissedStatus fast;
    const DDS_ReturnCode_t rc = to_dds(_impl->fast->get_offered_deadline_missed_status(fast));
    if (rc == DDS_RETCODE_OK) status = vt_fastdds::offered_deadline_missed(fast);
    return rc;
}

DDS_ReturnCode_t DDSDataWriter::get_offered_incompatible_qos_status(DDS_OfferedIncompatibleQosStatus &status)
{
    fdds::OfferedIncompatibleQosStatus fast;
    const DDS_ReturnCode_t rc = to_dds(_impl->fast->get_offered_incompatible_qos_status(fast));
    if (rc == DDS_RETCODE_OK) status = vt_fastdds::offered_incompatible_qos(fast);
    return rc;
}

DDS_ReturnCode_t DDSDataWriter::get_publication_matched_status(DDS_PublicationMatchedStatus &status)
{
    fdds::PublicationMatchedStatus fast;
    const DDS_ReturnCode_t rc = to_dds(_impl->fast->get_publication_matched_status(fast));
    if (rc == DDS_RETCODE_OK) status = vt_fastdds::publication_matched(fast);
    return rc;
}

DDS_ReturnCode_t DDSDataWriter::get_service_request_accepted_status(DDS_ServiceRequestAcceptedStatus &)
{
    return DDS_RETCODE_UNSUPPORTED;
}

DDS_ReturnCode_t DDSDataWriter::assert_liveliness() { return to_dds(_impl->fast->assert_liveliness()); }

DDS_ReturnCode_t DDSDataWriter::get_matched_subscriptions(DDS_InstanceHandleSeq &subscription_handles)
{
    std::vector<fdds::InstanceHandle_t> handles;
    const DDS_ReturnCode_t rc = to_dds(_impl->fast->get_matched_subscriptions(handles));
    if (rc != DDS_RETCODE_OK) return rc;
    if (!subscription_handles.length((DDS_Long)handles.size())) return DDS_RETCODE_OUT_OF_RESOURCES;
    for (std::size_t i = 0; i < handles.size(); ++i) subscription_handles[(DDS_Long)i] = to_dds(handles[i]);
    return DDS_RETCODE_OK;
}

DDS_ReturnCode_t DDSDataWriter::get_matched_subscription_data(DDS_SubscriptionBuiltinTopicData &,
                                                              const DDS_InstanceHandle_t &)
{
    return DDS_RETCODE_UNSUPPORTED;
}

DDS_ReturnCode_t DDSDataWriter::get_matched_subscription_participant_data(DDS_ParticipantBuiltinTopicData &,
                                                                          const DDS_InstanceHandle_t &)
{
    return DDS_RETCODE_UNSUPPORTED;
}

DDSTopic *DDSDataWriter::get_topic() { return &_impl->topic->facade; }
DDSPublisher *DDSDataWriter::get_publisher() { return &_impl->publisher->facade; }

DDS_ReturnCode_t DDSDataWriter::wait_for_acknowledgments(const DDS_Duration_t &max_wait)
{
    return to_dds(_impl->fast->wait_for_acknowledgments(vt_fastdds::to_fast_duration(max_wait)));
}

DDS_ReturnCode_t DDSDataWriter::set_qos(const DDS_DataWriterQos &qos)
{
    std::lock_guard<EntityLock> hold(_impl->entity_lock);
    fdds::DataWriterQos fast_qos = _impl->fast->get_qos();
    vt_fastdds::apply(qos, fast_qos);
    return to_dds(_impl->fast->set_qos(fast_qos));
}

DDS_ReturnCode_t DDSDataWriter::get_qos(DDS_DataWriterQos &qos)
{
    vt_fastdds::read_back(_impl->fast->get_qos(), qos);
    return DDS_RETCODE_OK;
}

DDS_ReturnCode_t DDSDataWriter::set_listener(DDSDataWriterListener *l, DDS_StatusMask mask)
{
    std::lock_guard<EntityLock> hold(_impl->entity_lock);
    _impl->listener = l;
    return to_dds(l ? _impl->fast->set_listener(&_impl->adapter, vt_fastdds::to_fast_mask(mask))
                    : _impl->fast->set_listener(nullptr));
}

DDSDataWriterListener *DDSDataWriter::get_listener() { return _impl->listener.load(); }

DDS_Boolean DDSDataWriter::compare_typeI(const char *type_name)
{
    const char *endpoint_type_name = _impl->topic->registration->plugin.endpointTypeName;
    return type_name && endpoint_type_name && std::strcmp(type_name, endpoint_type_name) == 0;
}

DDS_ReturnCode_t DDSDataWriter_impl::write(const void *sample, const DDS_InstanceHandle_t &handle,
                                           const DDS_Time_t *timestamp)
{
    if (!sample) {
        log_bad("DDSDataWriter::write", "instance_data");
        return DDS_RETCODE_BAD_PARAMETER;
    }
    vt_fastdds::WriteRequest request{&topic->registration->plugin, endpoint_data, sample};
    const fdds::InstanceHandle_t fast_handle = vt_fastdds::to_fast(handle);
    if (timestamp && !(timestamp->sec == DDS_TIME_INVALID.sec && timestamp->nanosec == DDS_TIME_INVALID.nanosec))
        return to_dds(fast->write_w_timestamp(&request, fast_handle, vt_fastdds::to_fast(*timestamp)));
    return to_dds(fast->write(&request, fast_handle));
}

DDS_InstanceHandle_t DDSDataWriter::register_instance_untypedI(const void *) { return DDS_HANDLE_NIL; }
DDS_InstanceHandle_t DDSDataWriter::register_instance_w_timestamp_untypedI(const void *, const DDS_Time_t &)
{
    return DDS_HANDLE_NIL;
}
DDS_InstanceHandle_t DDSDataWriter::register_instance_w_params_untypedI(const void *, DDS_WriteParams_t &)
{
    return DDS_HANDLE_NIL;
}
DDS_ReturnCode_t DDSDataWriter::unregister_instance_untypedI(const void *, const DDS_InstanceHandle_t &)
{
    return DDS_RETCODE_PRECONDITION_NOT_MET;
}
DDS_ReturnCode_t DDSDataWriter::unregister_instance_w_timestamp_untypedI(const void *, const DDS_InstanceHandle_t &,
                                                                         const DDS_Time_t &)
{
    return DDS_RETCODE_PRECONDITION_NOT_MET;
}
DDS_ReturnCode_t DDSDataWriter::unregister_instance_w_params_untypedI(const void *, DDS_WriteParams_t &)
{
    return DDS_RETCODE_PRECONDITION_NOT_MET;
}

DDS_ReturnCode_t DDSDataWriter::write_untypedI(const void *instance_data, const DDS_InstanceHandle_t &handle)
{
    return _impl->write(instance_data, handle, nullptr);
}

DDS_ReturnCode_t DDSDataWriter::write_w_timestamp_untypedI(const void *instance_data,
                                                           const DDS_InstanceHandle_t &handle,
                                                           const DDS_Time_t &source_timestamp)
{
    return _impl->write(instance_data, handle, &source_timestamp);
}

DDS_ReturnCode_t DDSDataWriter::write_w_params_untypedI(const void *instance_data, DDS_WriteParams_t &params)
{
    return _impl->write(instance_data, params.handle, &params.source_timestamp);
}

DDS_ReturnCode_t DDSDataWriter::dispose_untypedI(const void *, const DDS_InstanceHandle_t &)
{
    return DDS_RETCODE_PRECONDITION_NOT_MET;
}
DDS_ReturnCode_t DDSDataWriter::dispose_w_timestamp_untypedI(const void *, const DDS_InstanceHandle_t &,
                                                             const DDS_Time_t &)
{
    return DDS_RETCODE_PRECONDITION_NOT_MET;
}
DDS_ReturnCode_t DDSDataWriter::dispose_w_params_untypedI(const void *, DDS_WriteParams_t &)
{
    return DDS_RETCODE_PRECONDITION_NOT_MET;
}
DDS_ReturnCode_t DDSDataWriter::get_key_value_untypedI(void *, const DDS_InstanceHandle_t &)
{
    return DDS_RETCODE_PRECONDITION_NOT_MET;
}
DDS_InstanceHandle_t DDSDataWriter::lookup_instance_untypedI(const void *) { return DDS_HANDLE_NIL; }

// ------------------------------------------------------- writer listener

namespace vt_fastdds {

void WriterListenerAdapter::on_publication_matched(fdds::DataWriter *, const fdds::PublicationMatchedStatus &info)
{
    if (DDSDataWriterListener *l = owner_->listener.load())
        l->on_publication_matched(owner_->handed_out, publication_matched(info));
}

void WriterListenerAdapter::on_offered_deadline_missed(fdds::DataWriter *,
                                                       const fdds::OfferedDeadlineMissedStatus &status)
{
    if (DDSDataWriterListener *l = owner_->listener.load())
        l->on_offered_deadline_missed(owner_->handed_out, offered_deadline_missed(status));
}

void WriterListenerAdapter::on_offered_incompatible_qos(fdds::DataWriter *,
                                                        const fdds::OfferedIncompatibleQosStatus &status)
{
    if (DDSDataWriterListener *l = owner_->listener.load())
        l->on_offered_incompatible_qos(owner_->handed_out, offered_incompatible_qos(status));
}

void WriterListenerAdapter::on_liveliness_lost(fdds::DataWriter *, const fdds::LivelinessLostStatus &status)
{
    if (DDSDataWriterListener *l = owner_->listener.load())
        l->on_liveliness_lost(owner_->handed_out, liveliness_lost(status));
}

} // namespace vt_fastdds
