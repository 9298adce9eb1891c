/* The typed data writer of any record, written once. A record's writer is
 *
 *     class XDataWriter : public vt::typekit::TypedDataWriter<XDataWriter, XBindTraits> {
 *         friend class vt::typekit::TypedDataWriter<XDataWriter, XBindTraits>;
 *     protected:
 *         explicit XDataWriter(DDSDataWriter *impl) : TypedDataWriter(impl) {}
 *         ~XDataWriter() override {}
 *     };
 *
 * where the traits give `Sample` (the record) and `type_name()` (the
 * endpoint type name that narrow checks, read at each call). The typed
 * operations hand the record's address to the untyped ones of the base;
 * every other operation is the base's. */
#ifndef VT_TYPEKIT_TYPED_WRITER_H
#define VT_TYPEKIT_TYPED_WRITER_H

#include "dds_log.h"
#include "dds_publication.h"
#include "dds_topic.h"
#include "typekit/typed_endpoint.h"

namespace vt::typekit {

template <class Derived, class Traits>
class TypedDataWriter : public EntityForwarders<DDSDataWriter> {
public:
    using Sample = typename Traits::Sample;

    /* A new typed writer around the layer's writer; around NULL, one that wraps
     * no writer and is only good for destroyI. */
    static Derived *createI(DDSDataWriter *dataWriter)
    {
        Derived *typedDataWriter = new Derived(dataWriter);
        return typedDataWriter;
    }

    /* Deletes a typed writer (never the writer it wraps); OK always. */
    static DDS_ReturnCode_t destroyI(Derived *writer) { return destroy_endpoint<DDSDataWriter>(writer); }

    /* The writer as this class, when its topic type's plug-in carries this
     * record's endpoint type name; NULL (logged) otherwise. */
    static Derived *narrow(DDSDataWriter *writer)
    {
        return narrow_endpoint<Derived>(writer, Traits::type_name(), "TDataWriter::narrow", "null writer",
                                        "wrong type writer");
    }

    /* Typed operations: the record's address to the untyped operation. */
    virtual DDS_InstanceHandle_t register_instance(const Sample &instance_data)
    {
        return DDSDataWriter::register_instance_untypedI(&instance_data);
    }
    virtual DDS_InstanceHandle_t register_instance_w_timestamp(const Sample &instance_data,
                                                               const DDS_Time_t &source_timestamp)
    {
        return DDSDataWriter::register_instance_w_timestamp_untypedI(&instance_data, source_timestamp);
    }
    virtual DDS_InstanceHandle_t register_instance_w_params(const Sample &instance_data, DDS_WriteParams_t &params)
    {
        return DDSDataWriter::register_instance_w_params_untypedI(&instance_data, params);
    }
    virtual DDS_ReturnCode_t unregister_instance(const Sample &instance_data, const DDS_InstanceHandle_t &handle)
    {
        return DDSDataWriter::unregister_instance_untypedI(&instance_data, handle);
    }
    virtual DDS_ReturnCode_t unregister_instance_w_timestamp(const Sample &instance_data,
                                                             const DDS_InstanceHandle_t &handle,
                                                             const DDS_Time_t &source_timestamp)
    {
        return DDSDataWriter::unregister_instance_w_timestamp_untypedI(&instance_data, handle, source_timestamp);
    }
    virtual DDS_ReturnCode_t unregister_instance_w_params(const Sample &instance_data, DDS_WriteParams_t &params)
    {
        return DDSDataWriter::unregister_instance_w_params_untypedI(&instance_data, params);
    }
    virtual DDS_ReturnCode_t write(const Sample &instance_data, const DDS_InstanceHandle_t &handle)
    {
        return DDSDataWriter::write_untypedI(&instance_data, handle);
    }
    virtual DDS_ReturnCode_t write_w_timestamp(const Sample &instance_data, const DDS_InstanceHandle_t &handle,
                                               const DDS_Time_t &source_timestamp)
    {
        return DDSDataWriter::write_w_timestamp_untypedI(&instance_data, handle, source_timestamp);
    }
    virtual DDS_ReturnCode_t write_w_params(const Sample &instance_data, DDS_WriteParams_t &params)
    {
        return DDSDataWriter::write_w_params_untypedI(&instance_data, params);
    }
    virtual DDS_ReturnCode_t dispose(const Sample &instance_data, const DDS_InstanceHandle_t &instance_handle)
    {
        return DDSDataWriter::dispose_untypedI(&instance_data, instance_handle);
    }
    virtual DDS_ReturnCode_t dispose_w_timestamp(const Sample &instance_data,
                                                 const DDS_InstanceHandle_t &instance_handle,
                                                 const DDS_Time_t &source_timestamp)
    {
        return DDSDataWriter::dispose_w_timestamp_untypedI(&instance_data, instance_handle, source_timestamp);
    }
    virtual DDS_ReturnCode_t dispose_w_params(const Sample &instance_data, DDS_WriteParams_t &params)
    {
        return DDSDataWriter::dispose_w_params_untypedI(&instance_data, params);
    }
    virtual DDS_ReturnCode_t get_key_value(Sample &key_holder, const DDS_InstanceHandle_t &handle)
    {
        return DDSDataWriter::get_key_value_untypedI(&key_holder, handle);
    }
    virtual DDS_InstanceHandle_t lookup_instance(const Sample &key_holder)
    {
        return DDSDataWriter::lookup_instance_untypedI(&key_holder);
    }

    /* Forwarders to the base's operations. */
    DDS_ReturnCode_t set_qos(const DDS_DataWriterQos &qos) override { return DDSDataWriter::set_qos(qos); }
    DDS_ReturnCode_t get_qos(DDS_DataWriterQos &qos) override { return DDSDataWriter::get_qos(qos); }
    DDS_ReturnCode_t set_listener(DDSDataWriterListener *l, DDS_StatusMask mask = DDS_STATUS_MASK_ALL) override
    {
        return DDSDataWriter::set_listener(l, mask);
    }
    DDSDataWriterListener *get_listener() override { return DDSDataWriter::get_listener(); }
    DDS_ReturnCode_t get_liveliness_lost_status(DDS_LivelinessLostStatus &status) override
    {
        return DDSDataWriter::get_liveliness_lost_status(status);
    }
    DDS_ReturnCode_t get_offered_deadline_missed_status(DDS_OfferedDeadlineMissedStatus &status) override
    {
        return DDSDataWriter::get_offered_deadline_missed_status(status);
    }
    DDS_ReturnCode_t get_offered_incompatible_qos_status(DDS_OfferedIncompatibleQosStatus &status) override
    {
        return DDSDataWriter::get_offered_incompatible_qos_status(status);
    }
    DDS_ReturnCode_t get_publication_matched_status(DDS_PublicationMatchedStatus &status) override
    {
        return DDSDataWriter::get_publication_matched_status(status);
    }
    DDS_ReturnCode_t get_service_request_accepted_status(DDS_ServiceRequestAcceptedStatus &status) override
    {
        return DDSDataWriter::get_service_request_accepted_status(status);
    }
    DDS_ReturnCode_t assert_liveliness() override { return DDSDataWriter::assert_liveliness(); }
    DDS_ReturnCode_t get_matched_subscriptions(DDS_InstanceHandleSeq &subscription_handles) override
    {
        return DDSDataWriter::get_matched_subscriptions(subscription_handles);
    }
    DDS_ReturnCode_t get_matched_subscription_data(DDS_SubscriptionBuiltinTopicData &subscription_data,
                                                   const DDS_InstanceHandle_t &subscription_handle) override
    {
        return DDSDataWriter::get_matched_subscription_data(subscription_data, subscription_handle);
    }
    DDS_ReturnCode_t get_matched_subscription_participant_data(DDS_ParticipantBuiltinTopicData &participant_data,
                                                               const DDS_InstanceHandle_t &subscription_handle) override
    {
        return DDSDataWriter::get_matched_subscription_participant_data(participant_data, subscription_handle);
    }
    DDSTopic *get_topic() override { return DDSDataWriter::get_topic(); }
    DDSPublisher *get_publisher() override { return DDSDataWriter::get_publisher(); }
    DDS_ReturnCode_t wait_for_acknowledgments(const DDS_Duration_t &max_wait) override
    {
        return DDSDataWriter::wait_for_acknowledgments(max_wait);
    }

protected:
    explicit TypedDataWriter(DDSDataWriter *impl) : EntityForwarders<DDSDataWriter>(impl) {}
    ~TypedDataWriter() override {}
};

} // namespace vt::typekit

#endif
