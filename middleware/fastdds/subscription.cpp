// Subscribers and data readers: creation around the type's plug-in and
// type support, statuses and the reader listener. The read path is in
// reading.cpp.
#include <algorithm>
#include <cstring>

#include "carrier_type.h"
#include "convert.h"
#include "dds_log.h"
#include "impl.h"

using vt_fastdds::to_dds;

namespace {

const unsigned int SUBSCRIPTION_LOG = DDS_SUBMODULE_MASK_SUBSCRIPTION;

void log_bad(const char *context, const char *what)
{
    DDSLog_emit(RTI_LOG_BIT_EXCEPTION, SUBSCRIPTION_LOG, context, &DDS_LOG_BAD_PARAMETER_s, what);
}

void detach(DDSDataReader_impl &reader)
{
    const PRESTypePlugin &plugin = reader.topic->registration->plugin;
    if (plugin.onEndpointDetached && reader.endpoint_data) plugin.onEndpointDetached(reader.endpoint_data);
    reader.endpoint_data = nullptr;
}

} // namespace

// ------------------------------------------------------------- subscriber

DDS_ReturnCode_t DDSSubscriber::enable() { return to_dds(_impl->fast->enable()); }
DDSStatusCondition *DDSSubscriber::get_statuscondition() { return nullptr; }
DDS_StatusMask DDSSubscriber::get_status_changes() { return vt_fastdds::to_dds_mask(_impl->fast->get_status_changes()); }
DDS_InstanceHandle_t DDSSubscriber::get_instance_handle() { return to_dds(_impl->fast->get_instance_handle()); }
DDS_ReturnCode_t DDSSubscriber::lock()
{
    _impl->entity_lock.lock();
    return DDS_RETCODE_OK;
}
DDS_ReturnCode_t DDSSubscriber::unlock()
{
    return _impl->entity_lock.release() ? DDS_RETCODE_OK : DDS_RETCODE_PRECONDITION_NOT_MET;
}
DDSEntity_impl *DDSSubscriber::get_impl_EntityI() { return _impl; }
DDSDomainParticipant *DDSSubscriber::get_participant() { return &_impl->participant->facade; }
DDS_ReturnCode_t DDSSubscriber::get_qos(DDS_SubscriberQos &qos)
{
    qos = _impl->qos;
    return DDS_RETCODE_OK;
}

DDSDataReader *DDSSubscriber::create_datareader(DDSTopicDescription *topic, const DDS_DataReaderQos &qos,
                                                DDSDataReaderListener *listener, DDS_StatusMask mask)
{
    const char *const context = "DDSSubscriber::create_datareader";
    if (!topic || topic->get_impl_TopicI()->participant != _impl->participant) {
        log_bad(context, "topic");
        return nullptr;
    }
    DDSDomainParticipant_impl *participant = _impl->participant;
    std::lock_guard<EntityLock> hold(participant->entity_lock);
    DDSTopic_impl *topic_impl = topic->get_impl_TopicI();
    vt_fastdds::TypeRegistration &registration = *topic_impl->registration;
    if (!registration.type_support) {
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, SUBSCRIPTION_LOG, context, &DDS_LOG_USER_TYPE_NOT_REGISTERED);
        return nullptr;
    }
    auto reader = std::make_unique<DDSDataReader_impl>(_impl, topic_impl);
    if (registration.plugin.onEndpointAttached) {
        const PRESTypePluginEndpointInfo info{PRES_TYPEPLUGIN_ENDPOINT_READER};
        reader->endpoint_data =
            registration.plugin.onEndpointAttached(registration.participant_data, &info, TRUE, nullptr);
        if (!reader->endpoint_data) {
            DDSLog_emit(RTI_LOG_BIT_EXCEPTION, SUBSCRIPTION_LOG, context, &RTI_LOG_CREATION_FAILURE_s,
                        "endpoint data");
            return nullptr;
        }
    }
    fdds::DataReaderQos fast_qos = _impl->fast->get_default_datareader_qos();
    vt_fastdds::apply(qos, fast_qos);
    // Fast DDS hands out at most max_samples_per_read samples per read and
    // allocates for that many up front. A keyless reader holds at most its
    // history depth (KEEP_LAST) or max_samples: one read then gets all;
    // without a limit takes repeat, reads stop at READ_BATCH_UNLIMITED.
    reader->per_read = DDSDataReader_impl::READ_BATCH_UNLIMITED;
    if (fast_qos.history().kind == fdds::KEEP_LAST_HISTORY_QOS)
        reader->per_read = std::max<int32_t>(fast_qos.history().depth, 1);
    else if (fast_qos.resource_limits().max_samples > 0)
        reader->per_read = fast_qos.resource_limits().max_samples;
    reader->per_read = std::max<int32_t>(reader->per_read, 32);
    fast_qos.reader_resource_limits().max_samples_per_read = reader->per_read;
    reader->fast = _impl->fast->create_datareader(topic_impl->fast, fast_qos, nullptr, fdds::StatusMask::none());
    if (!reader->fast) {
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, SUBSCRIPTION_LOG, context, &RTI_LOG_CREATION_FAILURE_s, "reader");
        detach(*reader);
        return nullptr;
    }
    reader->handed_out = registration.type_support->create_datareaderI(&reader->untyped);
    if (!reader->handed_out) {
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, SUBSCRIPTION_LOG, context, &RTI_LOG_CREATION_FAILURE_s, "typed reader");
        _impl->fast->delete_datareader(reader->fast);
        detach(*reader);
        return nullptr;
    }
    // The listener goes in before the reader is enabled, so that it sees
    // every sample, and after the typed reader exists, which it is given.
    if (listener) {
        reader->listener = listener;
        reader->fast->set_listener(&reader->adapter, vt_fastdds::to_fast_mask(mask));
    }
    if (_impl->qos.entity_factory.autoenable_created_entities) {
        const DDS_ReturnCode_t rc = to_dds(reader->fast->enable());
        if (rc != DDS_RETCODE_OK) {
            DDSLog_emit(RTI_LOG_BIT_EXCEPTION, SUBSCRIPTION_LOG, context, &RTI_LOG_ANY_FAILURE_s, "enable reader");
            _impl->fast->delete_datareader(reader->fast);
            delete reader->handed_out;
            detach(*reader);
            return nullptr;
        }
    }
    ++topic_impl->endpoint_count;
    _impl->readers.push_back(std::move(reader));
    return _impl->readers.back()->handed_out;
}

DDS_ReturnCode_t DDSSubscriber::delete_datareader(DDSDataReader *a_datareader)
{
    std::lock_guard<EntityLock> hold(_impl->participant->entity_lock);
    for (auto &reader : _impl->readers)
        if (a_datareader && (reader->handed_out == a_datareader || &reader->untyped == a_datareader))
            return _impl->participant->delete_reader(_impl, reader.get());
    log_bad("DDSSubscriber::delete_datareader", "reader");
    return DDS_RETCODE_BAD_PARAMETER;
}

DDS_ReturnCode_t DDSDomainParticipant_impl::delete_reader(DDSSubscriber_impl *subscriber, DDSDataReader_impl *reader)
{
    if (reader->has_loans()) {
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, SUBSCRIPTION_LOG, "DDSSubscriber::delete_datareader",
                    &RTI_LOG_ANY_FAILURE_s, "reader has samples on loan");
        return DDS_RETCODE_PRECONDITION_NOT_MET;
    }
    // Waits for a running listener call of the reader.
    const DDS_ReturnCode_t rc = to_dds(subscriber->fast->delete_datareader(reader->fast));
    if (rc != DDS_RETCODE_OK) return rc;
    reader->fast = nullptr;
    delete reader->handed_out;   // the typed reader, through its virtual destructor
    reader->handed_out = nullptr;
    detach(*reader);
    --reader->topic->endpoint_count;
    subscriber->readers.erase(std::remove_if(subscriber->readers.begin(), subscriber->readers.end(),
                                             [reader](const std::unique_ptr<DDSDataReader_impl> &r) {
                                                 return r.get() == reader;
                                             }),
                              subscriber->readers.end());
    return DDS_RETCODE_OK;
}

// ----------------------------------------------------------------- reader

DDSDataReader::DDSDataReader(DDSDataReader *impl) : _impl(impl->_impl) {}
DDSDataReader::~DDSDataReader() {}

DDS_ReturnCode_t DDSDataReader::enable() { return to_dds(_impl->fast->enable()); }
DDSStatusCondition *DDSDataReader::get_statuscondition() { return nullptr; }
DDS_StatusMask DDSDataReader::get_status_changes() { return vt_fastdds::to_dds_mask(_impl->fast->get_status_changes()); }
DDS_InstanceHandle_t DDSDataReader::get_instance_handle() { return to_dds(_impl->fast->get_instance_handle()); }
DDS_ReturnCode_t DDSDataReader::lock()
{
    _impl->entity_lock.lock();
    return DDS_RETCODE_OK;
}
DDS_ReturnCode_t DDSDataReader::unlock()
{
    return _impl->entity_lock.release() ? DDS_RETCODE_OK : DDS_RETCODE_PRECONDITION_NOT_MET;
}
DDSEntity_impl *DDSDataReader::get_impl_EntityI() { return _impl; }

DDSReadCondition *DDSDataReader::create_readcondition(DDS_SampleStateMask, DDS_ViewStateMask, DDS_InstanceStateMask)
{
    return nullptr;
}
DDSReadCondition *DDSDataReader::create_readcondition_w_params(DDS_ReadConditionParams &) { return nullptr; }
DDSQueryCondition *DDSDataReader::create_querycondition(DDS_SampleStateMask, DDS_ViewStateMask,
                                                        DDS_InstanceStateMask, const char *, const DDS_StringSeq &)
{
    return nullptr;
}
DDSQueryCondition *DDSDataReader::create_querycondition_w_params(DDS_QueryConditionParams &) { return nullptr; }
DDSIndexCondition *DDSDataReader::create_indexcondition(DDS_SampleStateMask, DDS_ViewStateMask,
                                                        DDS_InstanceStateMask, const char *, DDS_SampleInfo &)
{
    return nullptr;
}
DDS_ReturnCode_t DDSDataReader::create_correlation_index(const char *) { return DDS_RETCODE_UNSUPPORTED; }
DDS_ReturnCode_t DDSDataReader::create_related_sample_identity_index(const char *) { return DDS_RETCODE_UNSUPPORTED; }
DDS_ReturnCode_t DDSDataReader::delete_index(const char *) { return DDS_RETCODE_UNSUPPORTED; }
DDS_ReturnCode_t DDSDataReader::delete_readcondition(DDSReadCondition *) { return DDS_RETCODE_UNSUPPORTED; }
DDS_ReturnCode_t DDSDataReader::delete_contained_entities() { return DDS_RETCODE_OK; }

DDS_ReturnCode_t DDSDataReader::wait_for_historical_data(const DDS_Duration_t &max_wait)
{
    return to_dds(_impl->fast->wait_for_historical_data(vt_fastdds::to_fast_duration(max_wait)));
}

DDS_ReturnCode_t DDSDataReader::get_matched_publications(DDS_InstanceHandleSeq &publication_handles)
{
    std::vector<fdds::InstanceHandle_t> handles;
    const DDS_ReturnCode_t rc = to_dds(_impl->fast->get_matched_publications(handles));
    if (rc != DDS_RETCODE_OK) return rc;
    if (!publication_handles.length((DDS_Long)handles.size())) return DDS_RETCODE_OUT_OF_RESOURCES;
    for (std::size_t i = 0; i < handles.size(); ++i) publication_handles[(DDS_Long)i] = to_dds(handles[i]);
    return DDS_RETCODE_OK;
}

DDS_ReturnCode_t DDSDataReader::get_matched_publication_data(DDS_PublicationBuiltinTopicData &,
                                                             const DDS_InstanceHandle_t &)
{
    return DDS_RETCODE_UNSUPPORTED;
}

DDS_ReturnCode_t DDSDataReader::get_matched_publication_participant_data(DDS_ParticipantBuiltinTopicData &,
                                                                         const DDS_InstanceHandle_t &)
{
    return DDS_RETCODE_UNSUPPORTED;
}

DDSTopicDescription *DDSDataReader::get_topicdescription() { return &_impl->topic->facade; }
DDSSubscriber *DDSDataReader::get_subscriber() { return &_impl->subscriber->facade; }

DDS_ReturnCode_t DDSDataReader::get_sample_rejected_status(DDS_SampleRejectedStatus &status)
{
    _impl->rejected_status(status, true);
    return DDS_RETCODE_OK;
}

DDS_ReturnCode_t DDSDataReader::get_liveliness_changed_status(DDS_LivelinessChangedStatus &status)
{
    fdds::LivelinessChangedStatus fast;
    const DDS_ReturnCode_t rc = to_dds(_impl->fast->get_liveliness_changed_status(fast));
    if (rc == DDS_RETCODE_OK) status = vt_fastdds::liveliness_changed(fast);
    return rc;
}

DDS_ReturnCode_t DDSDataReader::get_requested_deadline_missed_status(DDS_RequestedDeadlineMissedStatus &status)
{
    fdds::RequestedDeadlineMissedStatus fast;
    const DDS_ReturnCode_t rc = to_dds(_impl->fast->get_requested_deadline_missed_status(fast));
    if (rc == DDS_RETCODE_OK) status = vt_fastdds::requested_deadline_missed(fast);
    return rc;
}

DDS_ReturnCode_t DDSDataReader::get_requested_incompatible_qos_status(DDS_RequestedIncompatibleQosStatus &status)
{
    fdds::RequestedIncompatibleQosStatus fast;
    const DDS_ReturnCode_t rc = to_dds(_impl->fast->get_requested_incompatible_qos_status(fast));
    if (rc == DDS_RETCODE_OK) status = vt_fastdds::requested_incompatible_qos(fast);
    return rc;
}

DDS_ReturnCode_t DDSDataReader::get_sample_lost_status(DDS_SampleLostStatus &status)
{
    fdds::SampleLostStatus fast;
    const DDS_ReturnCode_t rc = to_dds(_impl->fast->get_sample_lost_status(fast));
    if (rc == DDS_RETCODE_OK) status = vt_fastdds::sample_lost(fast);
    return rc;
}

DDS_ReturnCode_t DDSDataReader::get_subscription_matched_status(DDS_SubscriptionMatchedStatus &status)
{
    fdds::SubscriptionMatchedStatus fast;
    const DDS_ReturnCode_t rc = to_dds(_impl->fast->get_subscription_matched_status(fast));
    if (rc == DDS_RETCODE_OK) status = vt_fastdds::subscription_matched(fast);
    return rc;
}

DDS_ReturnCode_t DDSDataReader::set_qos(const DDS_DataReaderQos &qos)
{
    std::lock_guard<EntityLock> hold(_impl->entity_lock);
    fdds::DataReaderQos fast_qos = _impl->fast->get_qos();
    vt_fastdds::apply(qos, fast_qos);
    return to_dds(_impl->fast->set_qos(fast_qos));
}

DDS_ReturnCode_t DDSDataReader::get_qos(DDS_DataReaderQos &qos)
{
    vt_fastdds::read_back(_impl->fast->get_qos(), qos);
    return DDS_RETCODE_OK;
}

DDS_ReturnCode_t DDSDataReader::set_listener(DDSDataReaderListener *listener, DDS_StatusMask mask)
{
    std::lock_guard<EntityLock> hold(_impl->entity_lock);
    _impl->listener = listener;
    return to_dds(listener ? _impl->fast->set_listener(&_impl->adapter, vt_fastdds::to_fast_mask(mask))
                           : _impl->fast->set_listener(nullptr));
}

DDSDataReaderListener *DDSDataReader::get_listener() { return _impl->listener.load(); }

DDS_Boolean DDSDataReader::compare_typeI(const char *type_name)
{
    const char *endpoint_type_name = _impl->topic->registration->plugin.endpointTypeName;
    return type_name && endpoint_type_name && std::strcmp(type_name, endpoint_type_name) == 0;
}

// ------------------------------------------------------- reader listener

namespace vt_fastdds {

void ReaderListenerAdapter::on_data_available(fdds::DataReader *)
{
    if (DDSDataReaderListener *l = owner_->listener.load()) l->on_data_available(owner_->handed_out);
}

void ReaderListenerAdapter::on_subscription_matched(fdds::DataReader *, const fdds::SubscriptionMatchedStatus &info)
{
    if (DDSDataReaderListener *l = owner_->listener.load())
        l->on_subscription_matched(owner_->handed_out, subscription_matched(info));
}

void ReaderListenerAdapter::on_requested_deadline_missed(fdds::DataReader *,
                                                         const fdds::RequestedDeadlineMissedStatus &status)
{
    if (DDSDataReaderListener *l = owner_->listener.load())
        l->on_requested_deadline_missed(owner_->handed_out, requested_deadline_missed(status));
}

void ReaderListenerAdapter::on_liveliness_changed(fdds::DataReader *, const fdds::LivelinessChangedStatus &status)
{
    if (DDSDataReaderListener *l = owner_->listener.load())
        l->on_liveliness_changed(owner_->handed_out, liveliness_changed(status));
}

void ReaderListenerAdapter::on_sample_rejected(fdds::DataReader *, const fdds::SampleRejectedStatus &status)
{
    if (DDSDataReaderListener *l = owner_->listener.load())
        l->on_sample_rejected(owner_->handed_out, sample_rejected(status));
}

void ReaderListenerAdapter::on_requested_incompatible_qos(fdds::DataReader *,
                                                          const fdds::RequestedIncompatibleQosStatus &status)
{
    if (DDSDataReaderListener *l = owner_->listener.load())
        l->on_requested_incompatible_qos(owner_->handed_out, requested_incompatible_qos(status));
}

void ReaderListenerAdapter::on_sample_lost(fdds::DataReader *, const fdds::SampleLostStatus &status)
{
    if (DDSDataReaderListener *l = owner_->listener.load())
        l->on_sample_lost(owner_->handed_out, sample_lost(status));
}

} // namespace vt_fastdds
