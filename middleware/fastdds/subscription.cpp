// Subscribers, and the life of their data readers: creation around the
// type's plug-in and type support, and deletion. The reader's own
// operations are in data_reader.cpp, its read path in reading.cpp.
#include <algorithm>

#include "convert.h"
#include "dds_log.h"
#include "endpoint_life.h"
#include "impl.h"

namespace fdds = eprosima::fastdds::dds;

using vt::fastdds::to_dds;

namespace {

const unsigned int kSubscriptionLog = DDS_SUBMODULE_MASK_SUBSCRIPTION;

// What readers have of their own in the life of an endpoint.
struct ReaderSide {
    using Impl = DDSDataReader_impl;
    using Container = DDSSubscriber_impl;
    using Facade = DDSDataReader;
    using Listener = DDSDataReaderListener;
    using Qos = DDS_DataReaderQos;
    static constexpr int kind = PRES_TYPEPLUGIN_ENDPOINT_READER;
    static constexpr unsigned int log = kSubscriptionLog;
    static constexpr const char *name = "reader";
    static constexpr const char *typed_name = "typed reader";
    static constexpr const char *enable_name = "enable reader";
    static constexpr DDS_StatusMask matched_status = DDS_SUBSCRIPTION_MATCHED_STATUS;
    static constexpr const char *delete_name = "DDSSubscriber::delete_datareader";

    static std::vector<std::unique_ptr<Impl>> &endpoints(Container &c) { return c.readers; }
    static fdds::DataReaderQos default_qos(Container &c) { return c.fast->get_default_datareader_qos(); }
    static fdds::DataReader *create_fast(Container &c, fdds::Topic *topic, const fdds::DataReaderQos &qos)
    {
        return c.fast->create_datareader(topic, qos, nullptr, fdds::StatusMask::none());
    }
    static vt::fastdds::ReturnCode delete_fast(Container &c, Impl &reader)
    {
        return c.fast->delete_datareader(reader.fast);
    }
    // Readers are always typed: the type support makes them.
    static bool admit(const vt::fastdds::TypeRegistration &registration, const char *context)
    {
        if (registration.type_support) return true;
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, kSubscriptionLog, context, &DDS_LOG_USER_TYPE_NOT_REGISTERED);
        return false;
    }
    // Fast DDS hands out at most max_samples_per_read samples per read and
    // reserves room for that many pointers for each read under way. A
    // keyless reader holds at most its history depth (KEEP_LAST) or
    // max_samples: one read then gets all; without a limit one read gets
    // kUnboundedHistoryReadBatch, and reading on gets the samples not
    // read before.
    static void prepare(Impl &reader, fdds::DataReaderQos &fast_qos)
    {
        reader.per_read = DDSDataReader_impl::kUnboundedHistoryReadBatch;
        if (fast_qos.history().kind == fdds::KEEP_LAST_HISTORY_QOS)
            reader.per_read = std::max<int32_t>(fast_qos.history().depth, 1);
        else if (fast_qos.resource_limits().max_samples > 0)
            reader.per_read = fast_qos.resource_limits().max_samples;
        reader.per_read = std::max<int32_t>(reader.per_read, DDSDataReader_impl::kMinReadBatch);
        fast_qos.reader_resource_limits().max_samples_per_read = reader.per_read;
    }
    static Facade *create_typed(DDSTypeSupport *type_support, Facade *untyped)
    {
        return type_support->create_datareaderI(untyped);
    }
    static bool may_delete(Impl &reader)
    {
        const char *why = reader.has_loans()        ? "reader has samples on loan"
                          : reader.has_conditions() ? "reader has read conditions"
                                                    : nullptr;
        if (!why) return true;
        DDSLog_emit(RTI_LOG_BIT_EXCEPTION, kSubscriptionLog, delete_name, &RTI_LOG_ANY_FAILURE_s, why);
        return false;
    }
};

} // namespace

// ------------------------------------------------------------- subscriber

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
    return vt::fastdds::create_endpoint<ReaderSide>(*_impl, topic, qos, listener, mask,
                                                   "DDSSubscriber::create_datareader");
}

DDS_ReturnCode_t DDSSubscriber::delete_datareader(DDSDataReader *a_datareader)
{
    return vt::fastdds::delete_endpoint<ReaderSide>(*_impl, a_datareader, "DDSSubscriber::delete_datareader");
}

DDS_ReturnCode_t DDSDomainParticipant_impl::delete_reader(DDSDataReader_impl *reader, vt::fastdds::Claims &claims)
{
    // What the participant deletes goes with everything it contains.
    const DDS_ReturnCode_t rc = reader->delete_conditions();
    if (rc != DDS_RETCODE_OK) return rc;
    return vt::fastdds::remove_endpoint<ReaderSide>(*reader->subscriber, *reader, claims);
}
