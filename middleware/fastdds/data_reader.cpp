// The data reader's own operations: read conditions it makes, statuses,
// QoS and listener, and the entry points of its reads. The read path
// behind those entries is in reading.cpp, read conditions in
// read_condition.cpp.
#include "convert.h"
#include "dds_log.h"
#include "endpoint_life.h"
#include "impl.h"
#include "reading.h"

namespace fdds = eprosima::fastdds::dds;

using vt::fastdds::to_dds;

DDSDataReader::DDSDataReader(DDSDataReader *impl) : _impl(impl ? impl->_impl : nullptr) {}
DDSDataReader::~DDSDataReader() {}

DDSEntity_impl *DDSDataReader::get_impl_EntityI() { return _impl; }

DDSReadCondition *DDSDataReader::create_readcondition(DDS_SampleStateMask sample_states, DDS_ViewStateMask view_states,
                                                      DDS_InstanceStateMask instance_states)
{
    return _impl->create_condition({sample_states, view_states, instance_states});
}
DDSReadCondition *DDSDataReader::create_readcondition_w_params(DDS_ReadConditionParams &params)
{
    return _impl->create_condition(params);
}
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
DDS_ReturnCode_t DDSDataReader::delete_readcondition(DDSReadCondition *condition)
{
    return _impl->delete_condition(condition);
}
DDS_ReturnCode_t DDSDataReader::delete_contained_entities() { return _impl->delete_conditions(); }

DDS_ReturnCode_t DDSDataReader::wait_for_historical_data(const DDS_Duration_t &max_wait)
{
    return to_dds(_impl->fast->wait_for_historical_data(vt::fastdds::to_fast_duration(max_wait)));
}

DDS_ReturnCode_t DDSDataReader::get_matched_publications(DDS_InstanceHandleSeq &publication_handles)
{
    return _impl->matched.get(publication_handles);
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
    return vt::fastdds::fetch_status([this](auto &fast) { return _impl->fast->get_liveliness_changed_status(fast); },
                                    vt::fastdds::liveliness_changed, status);
}

DDS_ReturnCode_t DDSDataReader::get_requested_deadline_missed_status(DDS_RequestedDeadlineMissedStatus &status)
{
    return vt::fastdds::fetch_status(
        [this](auto &fast) { return _impl->fast->get_requested_deadline_missed_status(fast); },
        vt::fastdds::requested_deadline_missed, status);
}

DDS_ReturnCode_t DDSDataReader::get_requested_incompatible_qos_status(DDS_RequestedIncompatibleQosStatus &status)
{
    return vt::fastdds::fetch_status(
        [this](auto &fast) { return _impl->fast->get_requested_incompatible_qos_status(fast); },
        vt::fastdds::requested_incompatible_qos, status);
}

DDS_ReturnCode_t DDSDataReader::get_sample_lost_status(DDS_SampleLostStatus &status)
{
    return vt::fastdds::fetch_status([this](auto &fast) { return _impl->fast->get_sample_lost_status(fast); },
                                    vt::fastdds::sample_lost, status);
}

DDS_ReturnCode_t DDSDataReader::get_subscription_matched_status(DDS_SubscriptionMatchedStatus &status)
{
    return vt::fastdds::fetch_status([this](auto &fast) { return _impl->fast->get_subscription_matched_status(fast); },
                                    vt::fastdds::subscription_matched, status);
}

DDS_ReturnCode_t DDSDataReader::set_qos(const DDS_DataReaderQos &qos)
{
    return vt::fastdds::set_endpoint_qos(*_impl, qos);
}

DDS_ReturnCode_t DDSDataReader::get_qos(DDS_DataReaderQos &qos)
{
    return vt::fastdds::get_endpoint_qos(*_impl, qos);
}

DDS_ReturnCode_t DDSDataReader::set_listener(DDSDataReaderListener *listener, DDS_StatusMask mask)
{
    return vt::fastdds::set_endpoint_listener(*_impl, listener, mask, DDS_SUBSCRIPTION_MATCHED_STATUS);
}

DDSDataReaderListener *DDSDataReader::get_listener() { return _impl->listener.load(); }

DDS_Boolean DDSDataReader::compare_typeI(const char *type_name)
{
    return vt::fastdds::compare_endpoint_type(*_impl, type_name);
}

// Each read form hands the read path what it asks Fast DDS for.

namespace {

vt::fastdds::ReadArgs read_args(DDSDataReader_impl *reader, DDS_SampleStateMask sample_states,
                               DDS_ViewStateMask view_states, DDS_InstanceStateMask instance_states,
                               DDS_Boolean take, const fdds::InstanceHandle_t *instance = nullptr)
{
    return {reader->fast, sample_states, view_states, instance_states, take != 0, instance, false, nullptr, nullptr};
}

vt::fastdds::ReadArgs condition_args(DDSDataReader_impl *reader, DDSReadCondition *condition, DDS_Boolean take,
                                    const fdds::InstanceHandle_t *instance = nullptr)
{
    return {reader->fast, 0, 0, 0, take != 0, instance, true, condition, nullptr};
}

} // namespace

DDS_ReturnCode_t DDSDataReader::read_or_take_untypedI(
    DDS_Boolean *isLoan, void ***dataPtrArray, int *dataCount, DDS_SampleInfoSeq &info_seq, DDS_Long dataSeqLen,
    DDS_Long dataSeqMaxLen, DDS_Boolean dataSeqHasOwnership, void *dataSeqContiguousBuffer, DDS_Long dataSize,
    DDS_Long max_samples, DDS_SampleStateMask sample_states, DDS_ViewStateMask view_states,
    DDS_InstanceStateMask instance_states, DDS_Boolean take)
{
    return vt::fastdds::read_or_take(*_impl,
                                    {isLoan, dataPtrArray, dataCount, info_seq, dataSeqLen, dataSeqMaxLen,
                                     dataSeqHasOwnership, dataSeqContiguousBuffer, dataSize, max_samples},
                                    read_args(_impl, sample_states, view_states, instance_states, take));
}

DDS_ReturnCode_t DDSDataReader::read_or_take_w_condition_untypedI(
    DDS_Boolean *isLoan, void ***dataPtrArray, int *dataCount, DDS_SampleInfoSeq &info_seq, DDS_Long dataSeqLen,
    DDS_Long dataSeqMaxLen, DDS_Boolean dataSeqHasOwnership, void *dataSeqContiguousBuffer, DDS_Long dataSize,
    DDS_Long max_samples, DDSReadCondition *condition, DDS_Boolean take)
{
    return vt::fastdds::read_or_take(*_impl,
                                    {isLoan, dataPtrArray, dataCount, info_seq, dataSeqLen, dataSeqMaxLen,
                                     dataSeqHasOwnership, dataSeqContiguousBuffer, dataSize, max_samples},
                                    condition_args(_impl, condition, take));
}

DDS_ReturnCode_t DDSDataReader::read_or_take_next_sample_untypedI(void *received_data, DDS_SampleInfo &sample_info,
                                                                  DDS_Boolean take)
{
    return vt::fastdds::read_or_take_next_sample(*_impl, received_data, sample_info, take != 0);
}

DDS_ReturnCode_t DDSDataReader::read_or_take_instance_untypedI(
    DDS_Boolean *isLoan, void ***dataPtrArray, int *dataCount, DDS_SampleInfoSeq &info_seq, DDS_Long dataSeqLen,
    DDS_Long dataSeqMaxLen, DDS_Boolean dataSeqHasOwnership, void *dataSeqContiguousBuffer, DDS_Long dataSize,
    DDS_Long max_samples, const DDS_InstanceHandle_t &a_handle, DDS_SampleStateMask sample_states,
    DDS_ViewStateMask view_states, DDS_InstanceStateMask instance_states, DDS_Boolean take)
{
    const fdds::InstanceHandle_t handle = vt::fastdds::to_fast(a_handle);
    return vt::fastdds::read_or_take(*_impl,
                                    {isLoan, dataPtrArray, dataCount, info_seq, dataSeqLen, dataSeqMaxLen,
                                     dataSeqHasOwnership, dataSeqContiguousBuffer, dataSize, max_samples},
                                    read_args(_impl, sample_states, view_states, instance_states, take, &handle));
}

// Fast DDS has no instance form with a condition: the instance form with
// the condition's masks.
DDS_ReturnCode_t DDSDataReader::read_or_take_instance_w_condition_untypedI(
    DDS_Boolean *isLoan, void ***dataPtrArray, int *dataCount, DDS_SampleInfoSeq &info_seq, DDS_Long dataSeqLen,
    DDS_Long dataSeqMaxLen, DDS_Boolean dataSeqHasOwnership, void *dataSeqContiguousBuffer, DDS_Long dataSize,
    DDS_Long max_samples, const DDS_InstanceHandle_t &previous_handle, DDSReadCondition *condition,
    DDS_Boolean take)
{
    const fdds::InstanceHandle_t handle = vt::fastdds::to_fast(previous_handle);
    return vt::fastdds::read_or_take(*_impl,
                                    {isLoan, dataPtrArray, dataCount, info_seq, dataSeqLen, dataSeqMaxLen,
                                     dataSeqHasOwnership, dataSeqContiguousBuffer, dataSize, max_samples},
                                    condition_args(_impl, condition, take, &handle));
}

DDS_ReturnCode_t DDSDataReader::read_or_take_next_instance_untypedI(
    DDS_Boolean *isLoan, void ***dataPtrArray, int *dataCount, DDS_SampleInfoSeq &info_seq, DDS_Long dataSeqLen,
    DDS_Long dataSeqMaxLen, DDS_Boolean dataSeqHasOwnership, void *dataSeqContiguousBuffer, DDS_Long dataSize,
    DDS_Long max_samples, const DDS_InstanceHandle_t &previous_handle, DDS_SampleStateMask sample_states,
    DDS_ViewStateMask view_states, DDS_InstanceStateMask instance_states, DDS_Boolean take)
{
    return vt::fastdds::read_or_take_next_instance(
        *_impl,
        {isLoan, dataPtrArray, dataCount, info_seq, dataSeqLen, dataSeqMaxLen, dataSeqHasOwnership,
         dataSeqContiguousBuffer, dataSize, max_samples},
        vt::fastdds::to_fast(previous_handle), read_args(_impl, sample_states, view_states, instance_states, take));
}

DDS_ReturnCode_t DDSDataReader::read_or_take_next_instance_w_condition_untypedI(
    DDS_Boolean *isLoan, void ***dataPtrArray, int *dataCount, DDS_SampleInfoSeq &info_seq, DDS_Long dataSeqLen,
    DDS_Long dataSeqMaxLen, DDS_Boolean dataSeqHasOwnership, void *dataSeqContiguousBuffer, DDS_Long dataSize,
    DDS_Long max_samples, const DDS_InstanceHandle_t &previous_handle, DDSReadCondition *condition,
    DDS_Boolean take)
{
    return vt::fastdds::read_or_take_next_instance(
        *_impl,
        {isLoan, dataPtrArray, dataCount, info_seq, dataSeqLen, dataSeqMaxLen, dataSeqHasOwnership,
         dataSeqContiguousBuffer, dataSize, max_samples},
        vt::fastdds::to_fast(previous_handle), condition_args(_impl, condition, take));
}

DDS_ReturnCode_t DDSDataReader::return_loan_untypedI(void **dataArray, DDS_Long dataCount,
                                                     DDS_SampleInfoSeq &info_seq)
{
    return vt::fastdds::return_loan(*_impl, dataArray, dataCount, info_seq);
}

DDS_ReturnCode_t DDSDataReader::get_key_value_untypedI(void *, const DDS_InstanceHandle_t &)
{
    return DDS_RETCODE_PRECONDITION_NOT_MET;
}

DDS_InstanceHandle_t DDSDataReader::lookup_instance_untypedI(const void *) { return DDS_HANDLE_NIL; }
