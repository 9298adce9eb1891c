// The read path of data readers. One read or take asks Fast DDS for the
// received payloads on loan, decodes each into a sample of the reader's
// pool (the refusal ledger gets the payloads the plug-in refuses), gives
// Fast DDS its loan back, then lends the decoded samples to the caller
// through the loan book or copies them into the caller's buffer.
//
// Locking (impl.h, Locks): the read holds no lock while Fast DDS or the
// plug-in runs. The loan book and the refusal ledger take theirs inside
// their calls, and a read with a condition holds that condition (under the
// reader's conditions lock, for the look-up only) until it ends.
#ifndef VT_FASTDDS_READING_H
#define VT_FASTDDS_READING_H

#include "impl.h"

namespace vt::fastdds {

// What a read or take asks Fast DDS for, besides the sequences.
struct ReadArgs {
    eprosima::fastdds::dds::DataReader *reader;
    DDS_SampleStateMask sample_states;
    DDS_ViewStateMask view_states;
    DDS_InstanceStateMask instance_states;
    bool take;
    const eprosima::fastdds::dds::InstanceHandle_t *instance; // only this instance, or NULL
    bool conditioned;                       // the masks come from `of`
    DDSReadCondition *of;
    eprosima::fastdds::dds::ReadCondition *condition;         // of's Fast DDS condition, once found
};

// The caller's sequences of a read or take (see dds_subscription.h).
struct CallerSequences {
    DDS_Boolean *isLoan;
    void ***dataPtrArray;
    int *dataCount;
    DDS_SampleInfoSeq &info_seq;
    DDS_Long dataSeqLen;
    DDS_Long dataSeqMaxLen;
    DDS_Boolean dataSeqHasOwnership;
    void *dataSeqContiguousBuffer;
    DDS_Long dataSize;
    DDS_Long max_samples;
};

// A read or take of `args` into the caller's sequences: checks them,
// collects and decodes, then lends or copies.
DDS_ReturnCode_t read_or_take(DDSDataReader_impl &reader, const CallerSequences &caller, ReadArgs args);
// The same for the instance after `previous`: one Fast DDS call only, since
// a second could move on to another instance.
DDS_ReturnCode_t read_or_take_next_instance(DDSDataReader_impl &reader, const CallerSequences &caller,
                                            const eprosima::fastdds::dds::InstanceHandle_t &previous, ReadArgs args);
// The next sample not read before, copied into `received_data`.
DDS_ReturnCode_t read_or_take_next_sample(DDSDataReader_impl &reader, void *received_data,
                                          DDS_SampleInfo &sample_info, bool take);
// Ends a loan of this reader; PRECONDITION_NOT_MET when the arguments are
// not one of its outstanding loans.
DDS_ReturnCode_t return_loan(DDSDataReader_impl &reader, void **dataArray, DDS_Long dataCount,
                             DDS_SampleInfoSeq &info_seq);

} // namespace vt::fastdds

#endif
