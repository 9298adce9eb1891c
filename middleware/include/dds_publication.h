/* Publishers and untyped data writers. A writer of a registered type is
 * wrapped by the type support's typed writer, which hands each sample's
 * address to the untyped operations here; the type's plug-in encodes it and
 * Fast DDS sends exactly those bytes.
 *
 * The layer carries keyless types only (register_type refuses a plug-in with
 * a key). On them, as in DDS, dispose and unregister_instance answer
 * PRECONDITION_NOT_MET, register_instance and lookup_instance the nil
 * handle, and get_key_value PRECONDITION_NOT_MET. */
#ifndef VT_DDS_PUBLICATION_H
#define VT_DDS_PUBLICATION_H

#include "builtin_sequences.h"
#include "dds_builtin_topic.h"
#include "dds_entity.h"
#include "dds_qos.h"
#include "dds_status.h"

class DDSDomainParticipant;
class DDSPublisher;
class DDSTopic;
class DDSDataWriterListener;
class DDSPublisherListener;
class DDSDataWriter_impl;
class DDSPublisher_impl;

/* Extra arguments of the _w_params writes. */
struct DDS_WriteParams_t {
    DDS_Time_t source_timestamp; /* DDS_TIME_INVALID: the time of the write */
    DDS_InstanceHandle_t handle;
};

inline constexpr DDS_Time_t DDS_TIME_INVALID = {-1, 0xFFFFFFFF};
inline constexpr DDS_WriteParams_t DDS_WRITEPARAMS_DEFAULT = {DDS_TIME_INVALID, DDS_HANDLE_NIL};

class DDSDataWriter : public DDSDomainEntity {
public:
    DDSEntity_impl *get_impl_EntityI() override;

    ~DDSDataWriter() override;

    virtual DDS_ReturnCode_t get_liveliness_lost_status(DDS_LivelinessLostStatus &status);
    virtual DDS_ReturnCode_t get_offered_deadline_missed_status(DDS_OfferedDeadlineMissedStatus &status);
    virtual DDS_ReturnCode_t get_offered_incompatible_qos_status(DDS_OfferedIncompatibleQosStatus &status);
    virtual DDS_ReturnCode_t get_publication_matched_status(DDS_PublicationMatchedStatus &status);
    /* No service writers in this layer: UNSUPPORTED. */
    virtual DDS_ReturnCode_t get_service_request_accepted_status(DDS_ServiceRequestAcceptedStatus &status);
    virtual DDS_ReturnCode_t assert_liveliness();
    /* Sets subscription_handles to the handles of the readers matched now
     * (length 0 for none); OUT_OF_RESOURCES when it cannot hold them. */
    virtual DDS_ReturnCode_t get_matched_subscriptions(DDS_InstanceHandleSeq &subscription_handles);
    /* Descriptions of matched readers are not provided: UNSUPPORTED. */
    virtual DDS_ReturnCode_t get_matched_subscription_data(DDS_SubscriptionBuiltinTopicData &subscription_data,
                                                           const DDS_InstanceHandle_t &subscription_handle);
    /* Descriptions of matched participants are not provided: UNSUPPORTED. */
    virtual DDS_ReturnCode_t get_matched_subscription_participant_data(
        DDS_ParticipantBuiltinTopicData &participant_data, const DDS_InstanceHandle_t &subscription_handle);
    virtual DDSTopic *get_topic();
    virtual DDSPublisher *get_publisher();
    /* Waits until every matched reliable reader has acknowledged what was
     * written; TIMEOUT when max_wait passes first. */
    virtual DDS_ReturnCode_t wait_for_acknowledgments(const DDS_Duration_t &max_wait);

    virtual DDS_ReturnCode_t set_qos(const DDS_DataWriterQos &qos);
    virtual DDS_ReturnCode_t get_qos(DDS_DataWriterQos &qos);
    /* The listener is called, on a thread of Fast DDS, with the writer that
     * create_datawriter handed out, for the statuses in mask. */
    virtual DDS_ReturnCode_t set_listener(DDSDataWriterListener *l, DDS_StatusMask mask = DDS_STATUS_MASK_ALL);
    virtual DDSDataWriterListener *get_listener();

    /* TRUE when the plug-in of the writer's topic type carries the endpoint
     * type name type_name (exact comparison). */
    virtual DDS_Boolean compare_typeI(const char *type_name);

    virtual DDS_InstanceHandle_t register_instance_untypedI(const void *instance_data);
    virtual DDS_InstanceHandle_t register_instance_w_timestamp_untypedI(const void *instance_data,
                                                                        const DDS_Time_t &source_timestamp);
    virtual DDS_InstanceHandle_t register_instance_w_params_untypedI(const void *instance_data,
                                                                     DDS_WriteParams_t &params);
    virtual DDS_ReturnCode_t unregister_instance_untypedI(const void *instance_data,
                                                          const DDS_InstanceHandle_t &handle);
    virtual DDS_ReturnCode_t unregister_instance_w_timestamp_untypedI(const void *instance_data,
                                                                      const DDS_InstanceHandle_t &handle,
                                                                      const DDS_Time_t &source_timestamp);
    virtual DDS_ReturnCode_t unregister_instance_w_params_untypedI(const void *instance_data,
                                                                   DDS_WriteParams_t &params);
    /* Encodes the sample with the type's plug-in and sends it. */
    virtual DDS_ReturnCode_t write_untypedI(const void *instance_data, const DDS_InstanceHandle_t &handle);
    virtual DDS_ReturnCode_t write_w_timestamp_untypedI(const void *instance_data,
                                                        const DDS_InstanceHandle_t &handle,
                                                        const DDS_Time_t &source_timestamp);
    virtual DDS_ReturnCode_t write_w_params_untypedI(const void *instance_data, DDS_WriteParams_t &params);
    virtual DDS_ReturnCode_t dispose_untypedI(const void *instance_data, const DDS_InstanceHandle_t &instance_handle);
    virtual DDS_ReturnCode_t dispose_w_timestamp_untypedI(const void *instance_data,
                                                          const DDS_InstanceHandle_t &instance_handle,
                                                          const DDS_Time_t &source_timestamp);
    virtual DDS_ReturnCode_t dispose_w_params_untypedI(const void *instance_data, DDS_WriteParams_t &params);
    virtual DDS_ReturnCode_t get_key_value_untypedI(void *key_holder, const DDS_InstanceHandle_t &handle);
    virtual DDS_InstanceHandle_t lookup_instance_untypedI(const void *key_holder);

protected:
    /* A typed writer wrapping the layer's writer `impl`: it shares impl's
     * implementation and owns nothing. With NULL it wraps no writer and is
     * only good for deleting. */
    explicit DDSDataWriter(DDSDataWriter *impl);

private:
    friend class DDSDataWriter_impl;
    explicit DDSDataWriter(DDSDataWriter_impl *impl) : _impl(impl) {}
    DDSDataWriter_impl *_impl;
};

class DDSPublisher : public DDSDomainEntity {
public:
    DDSEntity_impl *get_impl_EntityI() override;

    /* A writer of the topic; for a type with a type-support object, the
     * typed writer that its create_datawriterI made. NULL on failure. */
    virtual DDSDataWriter *create_datawriter(DDSTopic *topic, const DDS_DataWriterQos &qos,
                                             DDSDataWriterListener *listener, DDS_StatusMask mask);
    /* Deletes the writer (and its typed object) after its listener call in
     * progress has returned; PRECONDITION_NOT_MET from inside its own
     * listener call or while another thread deletes it (dds_listener.h);
     * BAD_PARAMETER for one that is not this publisher's. */
    virtual DDS_ReturnCode_t delete_datawriter(DDSDataWriter *a_datawriter);
    virtual DDSDomainParticipant *get_participant();
    virtual DDS_ReturnCode_t get_qos(DDS_PublisherQos &qos);

private:
    friend class DDSPublisher_impl;
    explicit DDSPublisher(DDSPublisher_impl *impl) : _impl(impl) {}
    ~DDSPublisher() override {}
    DDSPublisher_impl *_impl;
};

#endif
