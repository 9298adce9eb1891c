/* The typed data reader of any record, written once. A record's reader is
 *
 *     class XDataReader : public vt::typekit::TypedDataReader<XDataReader, XBindTraits> {
 *         friend class vt::typekit::TypedDataReader<XDataReader, XBindTraits>;
 *     protected:
 *         explicit XDataReader(DDSDataReader *impl) : TypedDataReader(impl) {}
 *         ~XDataReader() override {}
 *     };
 *
 * where the traits give `Sample` (the record), `Seq` (its sequence) and
 * `type_name()` (the endpoint type name that narrow checks, read at each
 * call). Reads and takes hand the state of the caller's sequence to the
 * untyped operations of the base and then lend the base's samples to it
 * (a sequence of maximum 0) or set its length after the base copied into
 * it; return_loan gives a loan back. */
#ifndef VT_TYPEKIT_TYPED_READER_H
#define VT_TYPEKIT_TYPED_READER_H

#include "dds_log.h"
#include "dds_subscription.h"
#include "dds_topic.h"
#include "sample_info.h"
#include "typekit/typed_endpoint.h"

namespace vt::typekit {

template <class Derived, class Traits>
class TypedDataReader : public EntityForwarders<DDSDataReader> {
public:
    using Sample = typename Traits::Sample;
    using Seq = typename Traits::Seq;

    /* A new typed reader around the layer's reader; around NULL, one that wraps
     * no reader and is only good for destroyI. */
    static Derived *createI(DDSDataReader *dataReader)
    {
        Derived *typedDataReader = new Derived(dataReader);
        return typedDataReader;
    }

    /* Deletes a typed reader (never the reader it wraps); OK always. */
    static DDS_ReturnCode_t destroyI(Derived *reader) { return destroy_endpoint<DDSDataReader>(reader); }

    /* The reader as this class, when its topic type's plug-in carries this
     * record's endpoint type name; NULL (logged) otherwise. */
    static Derived *narrow(DDSDataReader *reader)
    {
        return narrow_endpoint<Derived>(reader, Traits::type_name(), "TDataReader::narrow", "null reader",
                                        "wrong type reader");
    }

    /* The read and take family; each forwards to its worker. */
    virtual DDS_ReturnCode_t read(Seq &received_data, DDS_SampleInfoSeq &info_seq, DDS_Long max_samples,
                                  DDS_SampleStateMask sample_states, DDS_ViewStateMask view_states,
                                  DDS_InstanceStateMask instance_states)
    {
        return read_or_takeI(received_data, info_seq, max_samples, sample_states, view_states, instance_states,
                             DDS_BOOLEAN_FALSE);
    }
    virtual DDS_ReturnCode_t take(Seq &received_data, DDS_SampleInfoSeq &info_seq, DDS_Long max_samples,
                                  DDS_SampleStateMask sample_states, DDS_ViewStateMask view_states,
                                  DDS_InstanceStateMask instance_states)
    {
        return read_or_takeI(received_data, info_seq, max_samples, sample_states, view_states, instance_states,
                             DDS_BOOLEAN_TRUE);
    }
    virtual DDS_ReturnCode_t read_w_condition(Seq &received_data, DDS_SampleInfoSeq &info_seq,
                                              DDS_Long max_samples, DDSReadCondition *condition)
    {
        return read_or_take_w_conditionI(received_data, info_seq, max_samples, condition, DDS_BOOLEAN_FALSE);
    }
    virtual DDS_ReturnCode_t take_w_condition(Seq &received_data, DDS_SampleInfoSeq &info_seq,
                                              DDS_Long max_samples, DDSReadCondition *condition)
    {
        return read_or_take_w_conditionI(received_data, info_seq, max_samples, condition, DDS_BOOLEAN_TRUE);
    }
    virtual DDS_ReturnCode_t read_next_sample(Sample &received_data, DDS_SampleInfo &sample_info)
    {
        return read_or_take_next_sampleI(received_data, sample_info, DDS_BOOLEAN_FALSE);
    }
    virtual DDS_ReturnCode_t take_next_sample(Sample &received_data, DDS_SampleInfo &sample_info)
    {
        return read_or_take_next_sampleI(received_data, sample_info, DDS_BOOLEAN_TRUE);
    }
    virtual DDS_ReturnCode_t read_instance(Seq &received_data, DDS_SampleInfoSeq &info_seq, DDS_Long max_samples,
                                           const DDS_InstanceHandle_t &a_handle, DDS_SampleStateMask sample_states,
                                           DDS_ViewStateMask view_states, DDS_InstanceStateMask instance_states)
    {
        return read_or_take_instanceI(received_data, info_seq, max_samples, a_handle, sample_states, view_states,
                                      instance_states, DDS_BOOLEAN_FALSE);
    }
    virtual DDS_ReturnCode_t take_instance(Seq &received_data, DDS_SampleInfoSeq &info_seq, DDS_Long max_samples,
                                           const DDS_InstanceHandle_t &a_handle, DDS_SampleStateMask sample_states,
                                           DDS_ViewStateMask view_states, DDS_InstanceStateMask instance_states)
    {
        return read_or_take_instanceI(received_data, info_seq, max_samples, a_handle, sample_states, view_states,
                                      instance_states, DDS_BOOLEAN_TRUE);
    }
    virtual DDS_ReturnCode_t read_instance_w_condition(Seq &received_data, DDS_SampleInfoSeq &info_seq,
                                                       DDS_Long max_samples,
                                                       const DDS_InstanceHandle_t &previous_handle,
                                                       DDSReadCondition *condition)
    {
        return read_or_take_instance_w_conditionI(received_data, info_seq, max_samples, previous_handle, condition,
                                                  DDS_BOOLEAN_FALSE);
    }
    virtual DDS_ReturnCode_t take_instance_w_condition(Seq &received_data, DDS_SampleInfoSeq &info_seq,
                                                       DDS_Long max_samples,
                                                       const DDS_InstanceHandle_t &previous_handle,
                                                       DDSReadCondition *condition)
    {
        return read_or_take_instance_w_conditionI(received_data, info_seq, max_samples, previous_handle, condition,
                                                  DDS_BOOLEAN_TRUE);
    }
    virtual DDS_ReturnCode_t read_next_instance(Seq &received_data, DDS_SampleInfoSeq &info_seq,
                                                DDS_Long max_samples, const DDS_InstanceHandle_t &previous_handle,
                                                DDS_SampleStateMask sample_states, DDS_ViewStateMask view_states,
                                                DDS_InstanceStateMask instance_states)
    {
        return read_or_take_next_instanceI(received_data, info_seq, max_samples, previous_handle, sample_states,
                                           view_states, instance_states, DDS_BOOLEAN_FALSE);
    }
    virtual DDS_ReturnCode_t take_next_instance(Seq &received_data, DDS_SampleInfoSeq &info_seq,
                                                DDS_Long max_samples, const DDS_InstanceHandle_t &previous_handle,
                                                DDS_SampleStateMask sample_states, DDS_ViewStateMask view_states,
                                                DDS_InstanceStateMask instance_states)
    {
        return read_or_take_next_instanceI(received_data, info_seq, max_samples, previous_handle, sample_states,
                                           view_states, instance_states, DDS_BOOLEAN_TRUE);
    }
    virtual DDS_ReturnCode_t read_next_instance_w_condition(Seq &received_data, DDS_SampleInfoSeq &info_seq,
                                                            DDS_Long max_samples,
                                                            const DDS_InstanceHandle_t &previous_handle,
                                                            DDSReadCondition *condition)
    {
        return read_or_take_next_instance_w_conditionI(received_data, info_seq, max_samples, previous_handle,
                                                       condition, DDS_BOOLEAN_FALSE);
    }
    virtual DDS_ReturnCode_t take_next_instance_w_condition(Seq &received_data, DDS_SampleInfoSeq &info_seq,
                                                            DDS_Long max_samples,
                                                            const DDS_InstanceHandle_t &previous_handle,
                                                            DDSReadCondition *condition)
    {
        return read_or_take_next_instance_w_conditionI(received_data, info_seq, max_samples, previous_handle,
                                                       condition, DDS_BOOLEAN_TRUE);
    }

    /* Gives back what a read or take lent to the two sequences. */
    virtual DDS_ReturnCode_t return_loan(Seq &received_data, DDS_SampleInfoSeq &info_seq)
    {
        static const char *const kMethodName = "TDataReader::return_loan";
        DDS_ReturnCode_t result = DDS_RETCODE_OK;
        if (received_data.has_ownership() && info_seq.has_ownership()) return DDS_RETCODE_OK;
        DDS_Long dataSeqMaxLen = received_data.maximum();
        Sample **dataSeqDiscontiguousBuffer = received_data.get_discontiguous_bufferI();
        result = this->return_loan_untypedI(reinterpret_cast<void **>(dataSeqDiscontiguousBuffer), dataSeqMaxLen,
                                            info_seq);
        if (result != DDS_RETCODE_OK) return result;
        if (!received_data.unloan()) {
            DDSLog_emit(RTI_LOG_BIT_EXCEPTION, DDS_SUBMODULE_MASK_DATA, kMethodName, &RTI_LOG_ANY_FAILURE_s,
                        "unloan sequence");
            return DDS_RETCODE_ERROR;
        }
        return DDS_RETCODE_OK;
    }

    virtual DDS_ReturnCode_t get_key_value(Sample &key_holder, const DDS_InstanceHandle_t &handle)
    {
        return DDSDataReader::get_key_value_untypedI(&key_holder, handle);
    }
    virtual DDS_InstanceHandle_t lookup_instance(const Sample &key_holder)
    {
        return DDSDataReader::lookup_instance_untypedI(&key_holder);
    }

    /* Forwarders to the base's operations. */
    DDSReadCondition *create_readcondition(DDS_SampleStateMask sample_states, DDS_ViewStateMask view_states,
                                           DDS_InstanceStateMask instance_states) override
    {
        return DDSDataReader::create_readcondition(sample_states, view_states, instance_states);
    }
    DDSReadCondition *create_readcondition_w_params(DDS_ReadConditionParams &params) override
    {
        return DDSDataReader::create_readcondition_w_params(params);
    }
    DDS_ReturnCode_t delete_readcondition(DDSReadCondition *condition) override
    {
        return DDSDataReader::delete_readcondition(condition);
    }
    DDSQueryCondition *create_querycondition(DDS_SampleStateMask sample_states, DDS_ViewStateMask view_states,
                                             DDS_InstanceStateMask instance_states, const char *query,
                                             const DDS_StringSeq &query_parameters) override
    {
        return DDSDataReader::create_querycondition(sample_states, view_states, instance_states, query,
                                                    query_parameters);
    }
    DDSQueryCondition *create_querycondition_w_params(DDS_QueryConditionParams &params) override
    {
        return DDSDataReader::create_querycondition_w_params(params);
    }
    DDSIndexCondition *create_indexcondition(DDS_SampleStateMask sample_states, DDS_ViewStateMask view_states,
                                             DDS_InstanceStateMask instance_states, const char *index_name,
                                             DDS_SampleInfo &sample_info) override
    {
        return DDSDataReader::create_indexcondition(sample_states, view_states, instance_states, index_name,
                                                    sample_info);
    }
    DDS_ReturnCode_t create_correlation_index(const char *index_name) override
    {
        return DDSDataReader::create_correlation_index(index_name);
    }
    DDS_ReturnCode_t create_related_sample_identity_index(const char *index_name) override
    {
        return DDSDataReader::create_related_sample_identity_index(index_name);
    }
    DDS_ReturnCode_t delete_index(const char *index_name) override { return DDSDataReader::delete_index(index_name); }
    DDS_ReturnCode_t delete_contained_entities() override { return DDSDataReader::delete_contained_entities(); }
    DDS_ReturnCode_t wait_for_historical_data(const DDS_Duration_t &max_wait) override
    {
        return DDSDataReader::wait_for_historical_data(max_wait);
    }
    DDS_ReturnCode_t get_matched_publications(DDS_InstanceHandleSeq &publication_handles) override
    {
        return DDSDataReader::get_matched_publications(publication_handles);
    }
    DDS_ReturnCode_t get_matched_publication_data(DDS_PublicationBuiltinTopicData &publication_data,
                                                  const DDS_InstanceHandle_t &publication_handle) override
    {
        return DDSDataReader::get_matched_publication_data(publication_data, publication_handle);
    }
    DDS_ReturnCode_t get_matched_publication_participant_data(DDS_ParticipantBuiltinTopicData &participant_data,
                                                              const DDS_InstanceHandle_t &publication_handle) override
    {
        return DDSDataReader::get_matched_publication_participant_data(participant_data, publication_handle);
    }
    DDSTopicDescription *get_topicdescription() override { return DDSDataReader::get_topicdescription(); }
    DDSSubscriber *get_subscriber() override { return DDSDataReader::get_subscriber(); }
    DDS_ReturnCode_t set_qos(const DDS_DataReaderQos &qos) override { return DDSDataReader::set_qos(qos); }
    DDS_ReturnCode_t get_qos(DDS_DataReaderQos &qos) override { return DDSDataReader::get_qos(qos); }
    DDS_ReturnCode_t set_listener(DDSDataReaderListener *listener, DDS_StatusMask mask = DDS_STATUS_MASK_ALL) override
    {
        return DDSDataReader::set_listener(listener, mask);
    }
    DDSDataReaderListener *get_listener() override { return DDSDataReader::get_listener(); }
    DDS_ReturnCode_t get_sample_rejected_status(DDS_SampleRejectedStatus &status) override
    {
        return DDSDataReader::get_sample_rejected_status(status);
    }
    DDS_ReturnCode_t get_liveliness_changed_status(DDS_LivelinessChangedStatus &status) override
    {
        return DDSDataReader::get_liveliness_changed_status(status);
    }
    DDS_ReturnCode_t get_requested_deadline_missed_status(DDS_RequestedDeadlineMissedStatus &status) override
    {
        return DDSDataReader::get_requested_deadline_missed_status(status);
    }
    DDS_ReturnCode_t get_requested_incompatible_qos_status(DDS_RequestedIncompatibleQosStatus &status) override
    {
        return DDSDataReader::get_requested_incompatible_qos_status(status);
    }
    DDS_ReturnCode_t get_sample_lost_status(DDS_SampleLostStatus &status) override
    {
        return DDSDataReader::get_sample_lost_status(status);
    }
    DDS_ReturnCode_t get_subscription_matched_status(DDS_SubscriptionMatchedStatus &status) override
    {
        return DDSDataReader::get_subscription_matched_status(status);
    }

protected:
    explicit TypedDataReader(DDSDataReader *impl) : EntityForwarders<DDSDataReader>(impl) {}
    ~TypedDataReader() override {}

private:
    /* The sequence worker shared by the six sequence workers: `call` runs
     * the untyped operation with the sequence's state and the locals. */
    template <class Call>
    DDS_ReturnCode_t sequence_work(Seq &received_data, DDS_SampleInfoSeq &info_seq, Call call)
    {
        DDS_Long dataSeqLen = 0;
        DDS_Long dataSeqMaxLen = 0;
        DDS_Boolean dataSeqHasOwnership = DDS_BOOLEAN_FALSE;
        DDS_Boolean isLoan = DDS_BOOLEAN_TRUE;
        void **dataPtrArray = nullptr;
        int dataCount = 0;
        Sample *dataSeqContiguousBuffer = nullptr;
        DDS_ReturnCode_t result;

        dataSeqLen = received_data.length();
        dataSeqMaxLen = received_data.maximum();
        dataSeqHasOwnership = received_data.has_ownership() ? DDS_BOOLEAN_TRUE : DDS_BOOLEAN_FALSE;
        dataSeqContiguousBuffer = received_data.get_contiguous_bufferI();

        result = call(&isLoan, &dataPtrArray, &dataCount, info_seq, dataSeqLen, dataSeqMaxLen, dataSeqHasOwnership,
                      static_cast<void *>(dataSeqContiguousBuffer), (DDS_Long)sizeof(Sample));
        if (result == DDS_RETCODE_NO_DATA) {
            received_data.length(0);
            return DDS_RETCODE_NO_DATA;
        }
        if (result == DDS_RETCODE_OK && isLoan) {
            if (!received_data.loan_discontiguous(reinterpret_cast<Sample **>(dataPtrArray), dataCount,
                                                  dataCount)) {
                result = DDS_RETCODE_ERROR;
                DDSDataReader::return_loan_untypedI(dataPtrArray, dataCount, info_seq);
            }
        } else if (result == DDS_RETCODE_OK) {
            if (!received_data.length(dataCount)) result = DDS_RETCODE_ERROR;
        }
        return result;
    }

    virtual DDS_ReturnCode_t read_or_takeI(Seq &received_data, DDS_SampleInfoSeq &info_seq, DDS_Long max_samples,
                                           DDS_SampleStateMask sample_states, DDS_ViewStateMask view_states,
                                           DDS_InstanceStateMask instance_states, DDS_Boolean take)
    {
        return sequence_work(received_data, info_seq,
                             [&](auto &&...sequence) {
                                 return DDSDataReader::read_or_take_untypedI(sequence..., max_samples, sample_states,
                                     view_states, instance_states, take);
                             });
    }
    virtual DDS_ReturnCode_t read_or_take_w_conditionI(Seq &received_data, DDS_SampleInfoSeq &info_seq,
                                                       DDS_Long max_samples, DDSReadCondition *condition,
                                                       DDS_Boolean take)
    {
        return sequence_work(received_data, info_seq,
                             [&](auto &&...sequence) {
                                 return DDSDataReader::read_or_take_w_condition_untypedI(sequence..., max_samples,
                                     condition, take);
                             });
    }
    virtual DDS_ReturnCode_t read_or_take_next_sampleI(Sample &received_data, DDS_SampleInfo &sample_info,
                                                       DDS_Boolean take)
    {
        return DDSDataReader::read_or_take_next_sample_untypedI(&received_data, sample_info, take);
    }
    virtual DDS_ReturnCode_t read_or_take_instanceI(Seq &received_data, DDS_SampleInfoSeq &info_seq,
                                                    DDS_Long max_samples, const DDS_InstanceHandle_t &a_handle,
                                                    DDS_SampleStateMask sample_states, DDS_ViewStateMask view_states,
                                                    DDS_InstanceStateMask instance_states, DDS_Boolean take)
    {
        return sequence_work(received_data, info_seq,
                             [&](auto &&...sequence) {
                                 return DDSDataReader::read_or_take_instance_untypedI(sequence..., max_samples,
                                     a_handle, sample_states, view_states, instance_states, take);
                             });
    }
    virtual DDS_ReturnCode_t read_or_take_instance_w_conditionI(Seq &received_data, DDS_SampleInfoSeq &info_seq,
                                                                DDS_Long max_samples,
                                                                const DDS_InstanceHandle_t &previous_handle,
                                                                DDSReadCondition *condition, DDS_Boolean take)
    {
        return sequence_work(received_data, info_seq,
                             [&](auto &&...sequence) {
                                 return DDSDataReader::read_or_take_instance_w_condition_untypedI(sequence...,
                                     max_samples, previous_handle, condition, take);
                             });
    }
    virtual DDS_ReturnCode_t read_or_take_next_instanceI(Seq &received_data, DDS_SampleInfoSeq &info_seq,
                                                         DDS_Long max_samples,
                                                         const DDS_InstanceHandle_t &previous_handle,
                                                         DDS_SampleStateMask sample_states,
                                                         DDS_ViewStateMask view_states,
                                                         DDS_InstanceStateMask instance_states, DDS_Boolean take)
    {
        return sequence_work(received_data, info_seq,
                             [&](auto &&...sequence) {
                                 return DDSDataReader::read_or_take_next_instance_untypedI(sequence..., max_samples,
                                     previous_handle, sample_states, view_states, instance_states, take);
                             });
    }
    virtual DDS_ReturnCode_t read_or_take_next_instance_w_conditionI(Seq &received_data, DDS_SampleInfoSeq &info_seq,
                                                                     DDS_Long max_samples,
                                                                     const DDS_InstanceHandle_t &previous_handle,
                                                                     DDSReadCondition *condition, DDS_Boolean take)
    {
        return sequence_work(received_data, info_seq,
                             [&](auto &&...sequence) {
                                 return DDSDataReader::read_or_take_next_instance_w_condition_untypedI(sequence...,
                                     max_samples, previous_handle, condition, take);
                             });
    }
};

} // namespace vt::typekit

#endif
