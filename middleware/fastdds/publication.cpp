// Publishers and data writers: creation around the type's plug-in and
// type support, and the writer's statuses and settings. The writes are in
// writing.cpp.
#include "convert.h"
#include "dds_log.h"
#include "endpoint_life.h"
#include "impl.h"

namespace fdds = eprosima::fastdds::dds;

using vt::fastdds::to_dds;

namespace {

const unsigned int kPublicationLog = DDS_SUBMODULE_MASK_PUBLICATION;

// How often a reliable writer with unacknowledged samples asks for
// acknowledgements (see WriterSide::prepare).
const eprosima::fastrtps::Duration_t kHeartbeatPeriod(0, 20 * 1000 * 1000);

// What writers have of their own in the life of an endpoint.
struct WriterSide {
    using Impl = DDSDataWriter_impl;
    using Container = DDSPublisher_impl;
    using Facade = DDSDataWriter;
    using Listener = DDSDataWriterListener;
    using Qos = DDS_DataWriterQos;
    static constexpr int kind = PRES_TYPEPLUGIN_ENDPOINT_WRITER;
    static constexpr unsigned int log = kPublicationLog;
    static constexpr const char *name = "writer";
    static constexpr const char *typed_name = "typed writer";
    static constexpr const char *enable_name = "enable writer";
    static constexpr DDS_StatusMask matched_status = DDS_PUBLICATION_MATCHED_STATUS;
    static constexpr const char *delete_name = "DDSPublisher::delete_datawriter";

    static std::vector<std::unique_ptr<Impl>> &endpoints(Container &c) { return c.writers; }
    static fdds::DataWriterQos default_qos(Container &c) { return c.fast->get_default_datawriter_qos(); }
    static fdds::DataWriter *create_fast(Container &c, fdds::Topic *topic, const fdds::DataWriterQos &qos)
    {
        return c.fast->create_datawriter(topic, qos, nullptr, fdds::StatusMask::none());
    }
    static vt::fastdds::ReturnCode delete_fast(Container &c, Impl &writer)
    {
        return c.fast->delete_datawriter(writer.fast);
    }
    // A type without a type-support object gets the layer's own writer.
    static bool admit(const vt::fastdds::TypeRegistration &, const char *) { return true; }
    // A reliable Fast DDS writer asks its readers for acknowledgements with
    // a heartbeat every heartbeat period (3 s by default) and when its
    // history is full; a volatile writer drops a sample only once every
    // reader has acknowledged it. A fast keep-all writer therefore fills
    // its history, then waits on that one heartbeat and acknowledgement;
    // when that round does not free it, write blocks for max_blocking_time,
    // times out, and the reader gets nothing meanwhile. A short period keeps
    // acknowledgements coming while the writer writes, so its history
    // drains before it fills. Fast DDS sends periodic heartbeats only while
    // samples are unacknowledged: an idle writer sends none.
    static void prepare(Impl &, fdds::DataWriterQos &fast_qos)
    {
        fast_qos.reliable_writer_qos().times.heartbeatPeriod = kHeartbeatPeriod;
    }
    static Facade *create_typed(DDSTypeSupport *type_support, Facade *untyped)
    {
        return type_support ? type_support->create_datawriterI(untyped) : untyped;
    }
    static bool may_delete(Impl &) { return true; }
};

} // namespace

// -------------------------------------------------------------- publisher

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
    return vt::fastdds::create_endpoint<WriterSide>(*_impl, topic, qos, listener, mask,
                                                   "DDSPublisher::create_datawriter");
}

DDS_ReturnCode_t DDSPublisher::delete_datawriter(DDSDataWriter *a_datawriter)
{
    return vt::fastdds::delete_endpoint<WriterSide>(*_impl, a_datawriter, "DDSPublisher::delete_datawriter");
}

DDS_ReturnCode_t DDSDomainParticipant_impl::delete_writer(DDSDataWriter_impl *writer, vt::fastdds::Claims &claims)
{
    return vt::fastdds::remove_endpoint<WriterSide>(*writer->publisher, *writer, claims);
}

// ----------------------------------------------------------------- writer

DDSDataWriter::DDSDataWriter(DDSDataWriter *impl) : _impl(impl ? impl->_impl : nullptr) {}
DDSDataWriter::~DDSDataWriter() {}

DDSEntity_impl *DDSDataWriter::get_impl_EntityI() { return _impl; }

DDS_ReturnCode_t DDSDataWriter::get_liveliness_lost_status(DDS_LivelinessLostStatus &status)
{
    return vt::fastdds::fetch_status([this](auto &fast) { return _impl->fast->get_liveliness_lost_status(fast); },
                                    vt::fastdds::liveliness_lost, status);
}

DDS_ReturnCode_t DDSDataWriter::get_offered_deadline_missed_status(DDS_OfferedDeadlineMissedStatus &status)
{
    return vt::fastdds::fetch_status(
        [this](auto &fast) { return _impl->fast->get_offered_deadline_missed_status(fast); },
        vt::fastdds::offered_deadline_missed, status);
}

DDS_ReturnCode_t DDSDataWriter::get_offered_incompatible_qos_status(DDS_OfferedIncompatibleQosStatus &status)
{
    return vt::fastdds::fetch_status(
        [this](auto &fast) { return _impl->fast->get_offered_incompatible_qos_status(fast); },
        vt::fastdds::offered_incompatible_qos, status);
}

DDS_ReturnCode_t DDSDataWriter::get_publication_matched_status(DDS_PublicationMatchedStatus &status)
{
    return vt::fastdds::fetch_status([this](auto &fast) { return _impl->fast->get_publication_matched_status(fast); },
                                    vt::fastdds::publication_matched, status);
}

DDS_ReturnCode_t DDSDataWriter::get_service_request_accepted_status(DDS_ServiceRequestAcceptedStatus &)
{
    return DDS_RETCODE_UNSUPPORTED;
}

DDS_ReturnCode_t DDSDataWriter::assert_liveliness() { return to_dds(_impl->fast->assert_liveliness()); }

DDS_ReturnCode_t DDSDataWriter::get_matched_subscriptions(DDS_InstanceHandleSeq &subscription_handles)
{
    return _impl->matched.get(subscription_handles);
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
    return to_dds(_impl->fast->wait_for_acknowledgments(vt::fastdds::to_fast_duration(max_wait)));
}

DDS_ReturnCode_t DDSDataWriter::set_qos(const DDS_DataWriterQos &qos)
{
    return vt::fastdds::set_endpoint_qos(*_impl, qos);
}

DDS_ReturnCode_t DDSDataWriter::get_qos(DDS_DataWriterQos &qos)
{
    return vt::fastdds::get_endpoint_qos(*_impl, qos);
}

DDS_ReturnCode_t DDSDataWriter::set_listener(DDSDataWriterListener *l, DDS_StatusMask mask)
{
    return vt::fastdds::set_endpoint_listener(*_impl, l, mask, WriterSide::matched_status);
}

DDSDataWriterListener *DDSDataWriter::get_listener() { return _impl->listener.load(); }

DDS_Boolean DDSDataWriter::compare_typeI(const char *type_name)
{
    return vt::fastdds::compare_endpoint_type(*_impl, type_name);
}
