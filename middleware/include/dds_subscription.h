/* Subscribers and untyped data readers. A reader of a registered type is
 * wrapped by the type support's typed reader, which hands the state of the
 * caller's typed sequence to the untyped operations here.
 *
 * Reading: the samples come from Fast DDS's reader cache as the bytes that
 * the writer's plug-in wrote; the type's plug-in decodes each into a sample
 * of the reader's pool. A sample whose bytes the plug-in refuses is never
 * delivered: it is dropped, counted in the sample-rejected status (reason
 * DDS_REJECTED_BY_DECODE_FAILURE; the listener is not called for it, since
 * the refusal is found inside read or take) and logged; the samples around
 * it are delivered. Decoded samples are then lent (data sequence of maximum
 * 0) or copied into the caller's buffer.
 *
 * The sequence arguments of the read_or_take_*_untypedI operations:
 *   isLoan, dataPtrArray, dataCount  set here: whether the samples were lent,
 *                                    the lent pointer array, how many
 *   info_seq                         lent or filled with the sample infos
 *   dataSeqLen, dataSeqMaxLen,       the caller's data sequence: it must
 *   dataSeqHasOwnership              agree with info_seq in length, maximum
 *                                    and ownership, own its buffer when its
 *                                    maximum is above 0, and then have a
 *                                    maximum of at least max_samples (unless
 *                                    that is DDS_LENGTH_UNLIMITED); otherwise
 *                                    PRECONDITION_NOT_MET, nothing touched
 *   dataSeqContiguousBuffer,         where copies go, sample i at
 *   dataSize                         i * dataSize bytes from the start
 * NO_DATA when nothing is delivered (info_seq then has length 0).
 *
 * A take with DDS_LENGTH_UNLIMITED delivers every sample waiting, and so
 * does a read: Fast DDS hands out a bounded batch per call (the history
 * depth or max_samples, but at least 32; 1048576 for a reader that keeps
 * all samples without a max_samples limit), and the read goes on with the
 * samples not read before. Only samples read by an earlier call beyond the first batch
 * stay behind (more than 1048576 of them, on a reader without a limit).
 *
 * The _w_condition forms read or take the samples whose states are among
 * the masks of the condition, which must be one of this reader's
 * (BAD_PARAMETER otherwise, also for NULL).
 *
 * The layer carries keyless types only; the instance operations take the
 * handles that the sample infos carry. Fast DDS gives the one instance of a
 * keyless type the nil handle: the instance forms answer BAD_PARAMETER for
 * it, and the next-instance forms after it deliver that instance. */
#ifndef VT_DDS_SUBSCRIPTION_H
#define VT_DDS_SUBSCRIPTION_H

#include "builtin_sequences.h"
#include "dds_builtin_topic.h"
#include "dds_condition.h"
#include "dds_entity.h"
#include "dds_qos.h"
#include "dds_status.h"
#include "sample_info.h"

class DDSDomainParticipant;
class DDSTopicDescription;
class DDSSubscriber;
class DDSDataReaderListener;
class DDSSubscriberListener;
class DDSDataReader_impl;
class DDSSubscriber_impl;

class DDSDataReader : public DDSDomainEntity {
public:
    DDSEntity_impl *get_impl_EntityI() override;

    ~DDSDataReader() override;

    /* A new read condition of this reader with the three masks; NULL on
     * failure. */
    virtual DDSReadCondition *create_readcondition(DDS_SampleStateMask sample_states, DDS_ViewStateMask view_states,
                                                   DDS_InstanceStateMask instance_states);
    virtual DDSReadCondition *create_readcondition_w_params(DDS_ReadConditionParams &params);
    /* Query and index conditions and indexes are not provided: the creators
     * return NULL, the others UNSUPPORTED. */
    virtual DDSQueryCondition *create_querycondition(DDS_SampleStateMask sample_states,
                                                     DDS_ViewStateMask view_states,
                                                     DDS_InstanceStateMask instance_states, const char *query,
                                                     const DDS_StringSeq &query_parameters);
    virtual DDSQueryCondition *create_querycondition_w_params(DDS_QueryConditionParams &params);
    virtual DDSIndexCondition *create_indexcondition(DDS_SampleStateMask sample_states,
                                                     DDS_ViewStateMask view_states,
                                                     DDS_InstanceStateMask instance_states, const char *index_name,
                                                     DDS_SampleInfo &sample_info);
    virtual DDS_ReturnCode_t create_correlation_index(const char *index_name);
    virtual DDS_ReturnCode_t create_related_sample_identity_index(const char *index_name);
    virtual DDS_ReturnCode_t delete_index(const char *index_name);
    /* Deletes one of this reader's read conditions; BAD_PARAMETER for NULL
     * or a condition of another reader. A read with the condition that runs
     * meanwhile on another thread uses it to its end; reads that start
     * later get BAD_PARAMETER. */
    virtual DDS_ReturnCode_t delete_readcondition(DDSReadCondition *condition);
    /* Deletes the reader's read conditions; OK when none is left. */
    virtual DDS_ReturnCode_t delete_contained_entities();
    virtual DDS_ReturnCode_t wait_for_historical_data(const DDS_Duration_t &max_wait);

    /* Sets publication_handles to the handles of the writers matched now
     * (length 0 for none); OUT_OF_RESOURCES when it cannot hold them. */
    virtual DDS_ReturnCode_t get_matched_publications(DDS_InstanceHandleSeq &publication_handles);
    /* Descriptions of matched writers are not provided: UNSUPPORTED. */
    virtual DDS_ReturnCode_t get_matched_publication_data(DDS_PublicationBuiltinTopicData &publication_data,
                                                          const DDS_InstanceHandle_t &publication_handle);
    /* Descriptions of matched participants are not provided: UNSUPPORTED. */
    virtual DDS_ReturnCode_t get_matched_publication_participant_data(
        DDS_ParticipantBuiltinTopicData &participant_data, const DDS_InstanceHandle_t &publication_handle);
    virtual DDSTopicDescription *get_topicdescription();
    virtual DDSSubscriber *get_subscriber();

    virtual DDS_ReturnCode_t get_sample_rejected_status(DDS_SampleRejectedStatus &status);
    virtual DDS_ReturnCode_t get_liveliness_changed_status(DDS_LivelinessChangedStatus &status);
    virtual DDS_ReturnCode_t get_requested_deadline_missed_status(DDS_RequestedDeadlineMissedStatus &status);
    virtual DDS_ReturnCode_t get_requested_incompatible_qos_status(DDS_RequestedIncompatibleQosStatus &status);
    virtual DDS_ReturnCode_t get_sample_lost_status(DDS_SampleLostStatus &status);
    virtual DDS_ReturnCode_t get_subscription_matched_status(DDS_SubscriptionMatchedStatus &status);

    virtual DDS_ReturnCode_t set_qos(const DDS_DataReaderQos &qos);
    virtual DDS_ReturnCode_t get_qos(DDS_DataReaderQos &qos);
    /* The listener is called, on a thread of Fast DDS, with the reader that
     * create_datareader handed out, for the statuses in mask. */
    virtual DDS_ReturnCode_t set_listener(DDSDataReaderListener *listener, DDS_StatusMask mask = DDS_STATUS_MASK_ALL);
    virtual DDSDataReaderListener *get_listener();

    /* TRUE when the plug-in of the topic type carries the endpoint type name
     * type_name (exact comparison). */
    virtual DDS_Boolean compare_typeI(const char *type_name);

    virtual DDS_ReturnCode_t read_or_take_untypedI(
        DDS_Boolean *isLoan, void ***dataPtrArray, int *dataCount, DDS_SampleInfoSeq &info_seq,
        DDS_Long dataSeqLen, DDS_Long dataSeqMaxLen, DDS_Boolean dataSeqHasOwnership,
        void *dataSeqContiguousBuffer, DDS_Long dataSize, DDS_Long max_samples,
        DDS_SampleStateMask sample_states, DDS_ViewStateMask view_states, DDS_InstanceStateMask instance_states,
        DDS_Boolean take);
    /* The samples of the condition's masks. */
    virtual DDS_ReturnCode_t read_or_take_w_condition_untypedI(
        DDS_Boolean *isLoan, void ***dataPtrArray, int *dataCount, DDS_SampleInfoSeq &info_seq,
        DDS_Long dataSeqLen, DDS_Long dataSeqMaxLen, DDS_Boolean dataSeqHasOwnership,
        void *dataSeqContiguousBuffer, DDS_Long dataSize, DDS_Long max_samples, DDSReadCondition *condition,
        DDS_Boolean take);
    /* Copies the next sample not read before into received_data. */
    virtual DDS_ReturnCode_t read_or_take_next_sample_untypedI(void *received_data, DDS_SampleInfo &sample_info,
                                                               DDS_Boolean take);
    virtual DDS_ReturnCode_t read_or_take_instance_untypedI(
        DDS_Boolean *isLoan, void ***dataPtrArray, int *dataCount, DDS_SampleInfoSeq &info_seq,
        DDS_Long dataSeqLen, DDS_Long dataSeqMaxLen, DDS_Boolean dataSeqHasOwnership,
        void *dataSeqContiguousBuffer, DDS_Long dataSize, DDS_Long max_samples,
        const DDS_InstanceHandle_t &a_handle, DDS_SampleStateMask sample_states, DDS_ViewStateMask view_states,
        DDS_InstanceStateMask instance_states, DDS_Boolean take);
    /* The samples of the instance previous_handle with the condition's
     * masks. */
    virtual DDS_ReturnCode_t read_or_take_instance_w_condition_untypedI(
        DDS_Boolean *isLoan, void ***dataPtrArray, int *dataCount, DDS_SampleInfoSeq &info_seq,
        DDS_Long dataSeqLen, DDS_Long dataSeqMaxLen, DDS_Boolean dataSeqHasOwnership,
        void *dataSeqContiguousBuffer, DDS_Long dataSize, DDS_Long max_samples,
        const DDS_InstanceHandle_t &previous_handle, DDSReadCondition *condition, DDS_Boolean take);
    virtual DDS_ReturnCode_t read_or_take_next_instance_untypedI(
        DDS_Boolean *isLoan, void ***dataPtrArray, int *dataCount, DDS_SampleInfoSeq &info_seq,
        DDS_Long dataSeqLen, DDS_Long dataSeqMaxLen, DDS_Boolean dataSeqHasOwnership,
        void *dataSeqContiguousBuffer, DDS_Long dataSize, DDS_Long max_samples,
        const DDS_InstanceHandle_t &previous_handle, DDS_SampleStateMask sample_states,
        DDS_ViewStateMask view_states, DDS_InstanceStateMask instance_states, DDS_Boolean take);
    /* The samples of the instance after previous_handle with the
     * condition's masks, from one Fast DDS call. */
    virtual DDS_ReturnCode_t read_or_take_next_instance_w_condition_untypedI(
        DDS_Boolean *isLoan, void ***dataPtrArray, int *dataCount, DDS_SampleInfoSeq &info_seq,
        DDS_Long dataSeqLen, DDS_Long dataSeqMaxLen, DDS_Boolean dataSeqHasOwnership,
        void *dataSeqContiguousBuffer, DDS_Long dataSize, DDS_Long max_samples,
        const DDS_InstanceHandle_t &previous_handle, DDSReadCondition *condition, DDS_Boolean take);
    /* Takes back a loan of this reader: dataArray and dataCount as lent, with
     * the very info_seq that was lent beside them (PRECONDITION_NOT_MET
     * otherwise). info_seq is then empty and owning again. */
    virtual DDS_ReturnCode_t return_loan_untypedI(void **dataArray, DDS_Long dataCount, DDS_SampleInfoSeq &info_seq);
    /* Keyless types only: PRECONDITION_NOT_MET. */
    virtual DDS_ReturnCode_t get_key_value_untypedI(void *key_holder, const DDS_InstanceHandle_t &handle);
    /* Keyless types only: the nil handle. */
    virtual DDS_InstanceHandle_t lookup_instance_untypedI(const void *key_holder);

protected:
    /* A typed reader wrapping the layer's reader `impl`: it shares impl's
     * implementation and owns nothing. With NULL it wraps no reader and is
     * only good for deleting. */
    explicit DDSDataReader(DDSDataReader *impl);

private:
    friend class DDSDataReader_impl;
    explicit DDSDataReader(DDSDataReader_impl *impl) : _impl(impl) {}
    DDSDataReader_impl *_impl;
};

class DDSSubscriber : public DDSDomainEntity {
public:
    DDSEntity_impl *get_impl_EntityI() override;

    /* A reader of the topic: the typed reader that the create_datareaderI of
     * the topic type's type-support object made. NULL on failure, also when
     * the type has no type-support object ("user type not registered with
     * participant"). A listener is installed for the statuses in mask. */
    virtual DDSDataReader *create_datareader(DDSTopicDescription *topic, const DDS_DataReaderQos &qos,
                                             DDSDataReaderListener *listener, DDS_StatusMask mask);
    /* Deletes the reader (and its typed object) after its listener call in
     * progress has returned; PRECONDITION_NOT_MET while it has samples on
     * loan or read conditions, from inside its own listener call, or while
     * another thread deletes it (dds_listener.h); BAD_PARAMETER for one that
     * is not this subscriber's. */
    virtual DDS_ReturnCode_t delete_datareader(DDSDataReader *a_datareader);
    virtual DDSDomainParticipant *get_participant();
    virtual DDS_ReturnCode_t get_qos(DDS_SubscriberQos &qos);

private:
    friend class DDSSubscriber_impl;
    explicit DDSSubscriber(DDSSubscriber_impl *impl) : _impl(impl) {}
    ~DDSSubscriber() override {}
    DDSSubscriber_impl *_impl;
};

#endif
