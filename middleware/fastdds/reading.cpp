// The read path of data readers: Fast DDS lends the received bytes, the
// type's plug-in decodes each payload into a sample of the reader's pool,
// refused payloads are dropped and counted, and the decoded samples are
// lent to the caller or copied into its buffer.
#include <fastdds/dds/core/LoanableSequence.hpp>

#include <algorithm>
#include <cstdio>

#include "carrier_type.h"
#include "cdr_stream.h"
#include "convert.h"
#include "dds_log.h"
#include "impl.h"

namespace vt_fastdds {

// What a read or take asks Fast DDS for, besides the sequences.
struct ReadArgs {
    fdds::DataReader *reader;
    DDS_SampleStateMask sample_states;
    DDS_ViewStateMask view_states;
    DDS_InstanceStateMask instance_states;
    bool take;
    const fdds::InstanceHandle_t *instance; // only this instance, or NULL
    bool conditioned;                       // the masks come from `of`
    DDSReadCondition *of;
    fdds::ReadCondition *condition;         // of's Fast DDS condition, once found
};

} // namespace vt_fastdds

using vt_fastdds::FastRead;
using vt_fastdds::ReadArgs;
using vt_fastdds::Loan;
using vt_fastdds::RawSample;
using vt_fastdds::to_dds;

namespace {

const unsigned int SUBSCRIPTION_LOG = DDS_SUBMODULE_MASK_SUBSCRIPTION;
const char *const READ_CONTEXT = "DDSDataReader::read_or_take";

// Recycled loan records kept per reader.
const std::size_t SPARE_LOANS = 8;

// Refused samples remembered for reads that meet them again.
const std::size_t REMEMBERED_REFUSALS = 4096;

// Asking again after a read delivered samples would repeat them, unless it
// asks for samples not read before only; a take can always ask again.
bool may_ask_again(const ReadArgs &a) { return a.take || (a.sample_states & DDS_NOT_READ_SAMPLE_STATE) != 0; }

// The Fast DDS call of a read or take of `a`. A later call of a read asks
// only for samples not read before, so that it never meets those that an
// earlier call delivered.
vt_fastdds::ReturnCode fast_read(const ReadArgs &a, fdds::LoanableCollection &data, fdds::SampleInfoSeq &infos,
                                 int32_t max, bool again)
{
    if (a.condition && !again && !a.instance)
        return a.take ? a.reader->take_w_condition(data, infos, max, a.condition)
                      : a.reader->read_w_condition(data, infos, max, a.condition);
    const fdds::SampleStateMask samples =
        (fdds::SampleStateMask)(again && !a.take ? a.sample_states & DDS_NOT_READ_SAMPLE_STATE : a.sample_states);
    if (a.instance)
        return a.take ? a.reader->take_instance(data, infos, max, *a.instance, samples, a.view_states,
                                                a.instance_states)
                      : a.reader->read_instance(data, infos, max, *a.instance, samples, a.view_states,
                                                a.instance_states);
    return a.take ? a.reader->take(data, infos, max, samples, a.view_states, a.instance_states)
                  : a.reader->read(data, infos, max, samples, a.view_states, a.instance_states);
}

} // namespace

DDSDataReader_impl::~DDSDataReader_impl()
{
    for (Loan *loan : free_loans_) delete loan;
    for (Loan *loan : outstanding_) delete loan;
}

bool DDSDataReader_impl::has_loans()
{
    std::lock_guard<std::mutex> hold(loans_lock_);
    return !outstanding_.empty();
}

Loan *DDSDataReader_impl::acquire_loan()
{
    {
        std::lock_guard<std::mutex> hold(loans_lock_);
        if (!free_loans_.empty()) {
            Loan *loan = free_loans_.back();
            free_loans_.pop_back();
            return loan;
        }
    }
    return new (std::nothrow) Loan;
}

void DDSDataReader_impl::recycle_loan(Loan *loan)
{
    loan->clear();
    std::lock_guard<std::mutex> hold(loans_lock_);
    if (free_loans_.size() < SPARE_LOANS) {
        try {
            free_loans_.push_back(loan);
            return;
        } catch (const std::bad_alloc &) {
        }
    }
    delete loan;
}

void DDSDataReader_impl::give_back(Loan &work)
{
    const PRESTypePlugin &plugin = topic->registration->plugin;
    for (std::size_t i = 0; i < work.samples.size(); ++i)
        plugin.returnSampleFnc(endpoint_data, work.samples[i], work.handles[i]);
    work.clear();
}

void *DDSDataReader_impl::decode(const std::vector<unsigned char> &bytes, void **handle)
{
    const PRESTypePlugin &plugin = topic->registration->plugin;
    void *sample = plugin.getSampleFnc(endpoint_data, handle);
    if (!sample) return nullptr;
    RTICdrStream stream;
    RTICdrStream_init(&stream);
    RTICdrStream_set(&stream, bytes.empty() ? nullptr : (char *)bytes.data(), (unsigned int)bytes.size());
    RTIBool drop = FALSE;
    void *target = sample;
    RTIBool decoded = FALSE;
    try {
        decoded = plugin.deserializeFnc(endpoint_data, &target, &drop, &stream, TRUE, TRUE, nullptr);
    } catch (...) {
        decoded = FALSE;
    }
    if (!decoded || drop) {
        plugin.returnSampleFnc(endpoint_data, sample, *handle);
        return nullptr;
    }
    return sample;
}

void DDSDataReader_impl::refuse(const fdds::SampleInfo &info, std::size_t length)
{
    char text[128];
    std::snprintf(text, sizeof text, "the type plug-in refused a payload of %zu bytes (writer sequence number %llu)",
                  length, (unsigned long long)info.sample_identity.sequence_number().to64long());
    DDSLog_emit(RTI_LOG_BIT_EXCEPTION, SUBSCRIPTION_LOG, READ_CONTEXT, &DDS_LOG_SAMPLE_REJECTED_s, text);
    std::lock_guard<std::mutex> hold(status_lock_);
    ++refused_total_;
    ++refused_change_;
}

void DDSDataReader_impl::remember_refused(const eprosima::fastrtps::rtps::SampleIdentity &identity)
{
    std::lock_guard<std::mutex> hold(status_lock_);
    // Samples that only reads met may leave Fast DDS's cache unseen (a
    // history that keeps the last ones): bound what is remembered. The
    // oldest entry forgotten is at worst counted once more.
    if (refused_in_cache_.size() >= REMEMBERED_REFUSALS) refused_in_cache_.erase(refused_in_cache_.begin());
    try {
        refused_in_cache_.insert(identity);
    } catch (const std::bad_alloc &) {
    }
}

void DDSDataReader_impl::rejected_status(DDS_SampleRejectedStatus &status, bool consume)
{
    fdds::SampleRejectedStatus engine_status;
    if (fast->get_sample_rejected_status(engine_status) != vt_fastdds::ReturnCode::RETCODE_OK) engine_status = {};
    status = vt_fastdds::sample_rejected(engine_status);
    std::lock_guard<std::mutex> hold(status_lock_);
    status.total_count += refused_total_;
    status.total_count_change += refused_change_;
    if (refused_change_ > 0) status.last_reason = DDS_REJECTED_BY_DECODE_FAILURE;
    if (consume) refused_change_ = 0;
}

DDS_ReturnCode_t DDSDataReader_impl::collect(Loan &work, DDS_Long limit, bool take, bool may_loop,
                                             const FastRead &read)
{
    const PRESTypePlugin &plugin = topic->registration->plugin;
    for (bool again = false;; again = true) {
        fdds::LoanableSequence<RawSample> data;
        fdds::SampleInfoSeq infos;
        const int32_t ask = limit < 0 ? fdds::LENGTH_UNLIMITED : limit - (int32_t)work.samples.size();
        const vt_fastdds::ReturnCode rc = read(data, infos, ask, again);
        if (rc == vt_fastdds::ReturnCode::RETCODE_NO_DATA) return DDS_RETCODE_OK;
        if (rc != vt_fastdds::ReturnCode::RETCODE_OK) return to_dds(rc);

        DDS_ReturnCode_t result = DDS_RETCODE_OK;
        try {
            // Room first, so that a decoded sample is always recorded.
            work.samples.reserve(work.samples.size() + data.length());
            work.handles.reserve(work.handles.size() + data.length());
            work.infos.reserve(work.infos.size() + data.length());
            for (fdds::LoanableCollection::size_type i = 0; i < data.length(); ++i) {
                const fdds::SampleInfo &info = infos[i];
                void *handle = nullptr;
                void *sample = nullptr;
                if (info.valid_data) {
                    bool seen = false;
                    {
                        std::lock_guard<std::mutex> hold(status_lock_);
                        auto known = refused_in_cache_.find(info.sample_identity);
                        if (known != refused_in_cache_.end()) {
                            seen = true;
                            if (take) refused_in_cache_.erase(known);   // leaves the cache now
                        }
                    }
                    if (seen) continue;
                    sample = decode(data[i].bytes, &handle);
                    if (!sample) {
                        refuse(info, data[i].bytes.size());
                        if (!take) remember_refused(info.sample_identity);
                        continue;
                    }
                } else {
                    // A change of the instance state without data: a sample
                    // of the pool stands in for the element.
                    sample = plugin.getSampleFnc(endpoint_data, &handle);
                    if (!sample) {
                        result = DDS_RETCODE_OUT_OF_RESOURCES;
                        break;
                    }
                }
                work.samples.push_back(sample);
                work.handles.push_back(handle);
                work.infos.push_back(vt_fastdds::to_dds(info));
            }
        } catch (const std::bad_alloc &) {
            result = DDS_RETCODE_OUT_OF_RESOURCES;
        }
        const int32_t got = (int32_t)data.length();
        fast->return_loan(data, infos);
        if (result != DDS_RETCODE_OK) return result;
        // Fast DDS had more only when it handed out all it could.
        const int32_t could = ask == fdds::LENGTH_UNLIMITED ? per_read : std::min(ask, per_read);
        const bool wanted = limit < 0 || (DDS_Long)work.samples.size() < limit;
        if (!(may_loop && wanted && got >= could)) return DDS_RETCODE_OK;
    }
}

DDS_ReturnCode_t DDSDataReader_impl::read_or_take(DDS_Boolean *isLoan, void ***dataPtrArray, int *dataCount,
                                                  DDS_SampleInfoSeq &info_seq, DDS_Long dataSeqLen,
                                                  DDS_Long dataSeqMaxLen, DDS_Boolean dataSeqHasOwnership,
                                                  void *dataSeqContiguousBuffer, DDS_Long dataSize,
                                                  DDS_Long max_samples, bool take, bool may_loop,
                                                  const FastRead &read)
{
    if (!isLoan || !dataPtrArray || !dataCount) return DDS_RETCODE_BAD_PARAMETER;
    if (max_samples == 0 || max_samples < DDS_LENGTH_UNLIMITED) return DDS_RETCODE_BAD_PARAMETER;
    if (info_seq.length() != dataSeqLen || info_seq.maximum() != dataSeqMaxLen ||
        info_seq.has_ownership() != (dataSeqHasOwnership != 0))
        return DDS_RETCODE_PRECONDITION_NOT_MET;
    const bool lend = dataSeqMaxLen == 0;
    if (!lend) {
        if (!dataSeqHasOwnership) return DDS_RETCODE_PRECONDITION_NOT_MET;
        if (max_samples != DDS_LENGTH_UNLIMITED && max_samples > dataSeqMaxLen)
            return DDS_RETCODE_PRECONDITION_NOT_MET;
        if (!dataSeqContiguousBuffer || dataSize <= 0) return DDS_RETCODE_BAD_PARAMETER;
    }
    const DDS_Long limit = lend ? max_samples : (max_samples == DDS_LENGTH_UNLIMITED ? dataSeqMaxLen : max_samples);

    Loan *work = acquire_loan();
    if (!work) return DDS_RETCODE_OUT_OF_RESOURCES;
    const DDS_ReturnCode_t rc = collect(*work, limit, take, may_loop, read);
    if (rc != DDS_RETCODE_OK) {
        give_back(*work);
        recycle_loan(work);
        return rc;
    }
    const DDS_Long count = (DDS_Long)work->samples.size();
    *isLoan = lend ? DDS_BOOLEAN_TRUE : DDS_BOOLEAN_FALSE;
    *dataPtrArray = nullptr;
    *dataCount = 0;
    if (count == 0) {
        recycle_loan(work);
        info_seq.length(0);
        return DDS_RETCODE_NO_DATA;
    }

    if (lend) {
        bool booked = false;
        if (info_seq.loan_contiguous(work->infos.data(), count, count)) {
            info_seq.set_read_tokenI(work, this);
            std::lock_guard<std::mutex> hold(loans_lock_);
            try {
                outstanding_.push_back(work);
                booked = true;
            } catch (const std::bad_alloc &) {
            }
        }
        if (!booked) {
            if (!info_seq.has_ownership()) {
                info_seq.unloan();
                info_seq.set_read_tokenI(nullptr, nullptr);
            }
            give_back(*work);
            recycle_loan(work);
            return DDS_RETCODE_ERROR;
        }
        *dataPtrArray = work->samples.data();
        *dataCount = (int)count;
        return DDS_RETCODE_OK;
    }

    const PRESTypePlugin &plugin = topic->registration->plugin;
    char *destination = static_cast<char *>(dataSeqContiguousBuffer);
    bool copied = true;
    for (DDS_Long i = 0; i < count; ++i) {
        if (work->infos[i].valid_data &&
            !plugin.copySampleFnc(endpoint_data, destination + (std::size_t)i * (std::size_t)dataSize,
                                  work->samples[i]))
            copied = false;
    }
    if (copied && info_seq.length(count)) {
        for (DDS_Long i = 0; i < count; ++i) info_seq[i] = work->infos[i];
    } else {
        copied = false;
    }
    give_back(*work);
    recycle_loan(work);
    if (!copied) return DDS_RETCODE_ERROR;
    *dataCount = (int)count;
    return DDS_RETCODE_OK;
}

DDS_ReturnCode_t DDSDataReader_impl::read_or_take_next_sample(void *received_data, DDS_SampleInfo &sample_info,
                                                              bool take)
{
    if (!received_data) return DDS_RETCODE_BAD_PARAMETER;
    Loan *work = acquire_loan();
    if (!work) return DDS_RETCODE_OUT_OF_RESOURCES;
    fdds::DataReader *reader = fast;
    // The next sample not read before: those read already stay behind, so
    // asking again after a refused one cannot repeat a sample.
    const FastRead next = [reader, take](fdds::LoanableCollection &data, fdds::SampleInfoSeq &infos, int32_t max,
                                         bool) {
        return take ? reader->take(data, infos, max, fdds::NOT_READ_SAMPLE_STATE)
                    : reader->read(data, infos, max, fdds::NOT_READ_SAMPLE_STATE);
    };
    DDS_ReturnCode_t rc = collect(*work, 1, take, true, next);
    if (rc == DDS_RETCODE_OK && work->samples.empty()) rc = DDS_RETCODE_NO_DATA;
    if (rc == DDS_RETCODE_OK) {
        if (work->infos[0].valid_data &&
            !topic->registration->plugin.copySampleFnc(endpoint_data, received_data, work->samples[0]))
            rc = DDS_RETCODE_ERROR;
        else
            sample_info = work->infos[0];
    }
    give_back(*work);
    recycle_loan(work);
    return rc;
}

DDS_ReturnCode_t DDSDataReader_impl::return_loan(void **dataArray, DDS_Long dataCount, DDS_SampleInfoSeq &info_seq)
{
    void *token1 = nullptr;
    void *token2 = nullptr;
    info_seq.get_read_tokenI(&token1, &token2);
    Loan *loan = static_cast<Loan *>(token1);
    {
        std::lock_guard<std::mutex> hold(loans_lock_);
        const auto lent = std::find(outstanding_.begin(), outstanding_.end(), loan);
        if (token2 != this || lent == outstanding_.end() || (void **)loan->samples.data() != dataArray ||
            (DDS_Long)loan->samples.size() != dataCount || info_seq.get_contiguous_bufferI() != loan->infos.data())
            return DDS_RETCODE_PRECONDITION_NOT_MET;
        *lent = outstanding_.back();
        outstanding_.pop_back();
    }
    info_seq.unloan();
    info_seq.set_read_tokenI(nullptr, nullptr);
    give_back(*loan);
    recycle_loan(loan);
    return DDS_RETCODE_OK;
}

// ------------------------------------------------- untyped reader entries
//
// Each form hands read_or_take the Fast DDS call that it makes. The
// arguments stay in the entry's frame and the function object holds a
// reference to them: small enough to be kept without a heap allocation.

namespace {

const char *const CONDITION_CONTEXT = "DDSDataReader::read_or_take_w_condition";

} // namespace

bool DDSDataReader_impl::resolve(ReadArgs &a)
{
    if (!a.conditioned) return true;
    a.condition = condition_of(a.of, CONDITION_CONTEXT);
    if (!a.condition) return false;
    a.sample_states = a.condition->get_sample_state_mask();
    a.view_states = a.condition->get_view_state_mask();
    a.instance_states = a.condition->get_instance_state_mask();
    return true;
}

DDS_ReturnCode_t DDSDataReader_impl::read_or_take_args(DDS_Boolean *isLoan, void ***dataPtrArray, int *dataCount,
                                                       DDS_SampleInfoSeq &info_seq, DDS_Long dataSeqLen,
                                                       DDS_Long dataSeqMaxLen, DDS_Boolean dataSeqHasOwnership,
                                                       void *dataSeqContiguousBuffer, DDS_Long dataSize,
                                                       DDS_Long max_samples, ReadArgs a)
{
    if (!resolve(a)) return DDS_RETCODE_BAD_PARAMETER;
    const FastRead call = [&a](fdds::LoanableCollection &data, fdds::SampleInfoSeq &infos, int32_t max,
                               bool again) { return fast_read(a, data, infos, max, again); };
    return read_or_take(isLoan, dataPtrArray, dataCount, info_seq, dataSeqLen, dataSeqMaxLen, dataSeqHasOwnership,
                        dataSeqContiguousBuffer, dataSize, max_samples, a.take, may_ask_again(a), call);
}

DDS_ReturnCode_t DDSDataReader::read_or_take_untypedI(
    DDS_Boolean *isLoan, void ***dataPtrArray, int *dataCount, DDS_SampleInfoSeq &info_seq, DDS_Long dataSeqLen,
    DDS_Long dataSeqMaxLen, DDS_Boolean dataSeqHasOwnership, void *dataSeqContiguousBuffer, DDS_Long dataSize,
    DDS_Long max_samples, DDS_SampleStateMask sample_states, DDS_ViewStateMask view_states,
    DDS_InstanceStateMask instance_states, DDS_Boolean take)
{
    const ReadArgs a{_impl->fast, sample_states, view_states, instance_states, take != 0, nullptr, false, nullptr, nullptr};
    return _impl->read_or_take_args(isLoan, dataPtrArray, dataCount, info_seq, dataSeqLen, dataSeqMaxLen,
                                    dataSeqHasOwnership, dataSeqContiguousBuffer, dataSize, max_samples, a);
}

DDS_ReturnCode_t DDSDataReader::read_or_take_w_condition_untypedI(
    DDS_Boolean *isLoan, void ***dataPtrArray, int *dataCount, DDS_SampleInfoSeq &info_seq, DDS_Long dataSeqLen,
    DDS_Long dataSeqMaxLen, DDS_Boolean dataSeqHasOwnership, void *dataSeqContiguousBuffer, DDS_Long dataSize,
    DDS_Long max_samples, DDSReadCondition *condition, DDS_Boolean take)
{
    const ReadArgs a{_impl->fast, 0, 0, 0, take != 0, nullptr, true, condition, nullptr};
    return _impl->read_or_take_args(isLoan, dataPtrArray, dataCount, info_seq, dataSeqLen, dataSeqMaxLen,
                                    dataSeqHasOwnership, dataSeqContiguousBuffer, dataSize, max_samples, a);
}

DDS_ReturnCode_t DDSDataReader::read_or_take_next_sample_untypedI(void *received_data, DDS_SampleInfo &sample_info,
                                                                  DDS_Boolean take)
{
    return _impl->read_or_take_next_sample(received_data, sample_info, take != 0);
}

DDS_ReturnCode_t DDSDataReader::read_or_take_instance_untypedI(
    DDS_Boolean *isLoan, void ***dataPtrArray, int *dataCount, DDS_SampleInfoSeq &info_seq, DDS_Long dataSeqLen,
    DDS_Long dataSeqMaxLen, DDS_Boolean dataSeqHasOwnership, void *dataSeqContiguousBuffer, DDS_Long dataSize,
    DDS_Long max_samples, const DDS_InstanceHandle_t &a_handle, DDS_SampleStateMask sample_states,
    DDS_ViewStateMask view_states, DDS_InstanceStateMask instance_states, DDS_Boolean take)
{
    const fdds::InstanceHandle_t handle = vt_fastdds::to_fast(a_handle);
    const ReadArgs a{_impl->fast, sample_states, view_states, instance_states, take != 0, &handle, false, nullptr, nullptr};
    return _impl->read_or_take_args(isLoan, dataPtrArray, dataCount, info_seq, dataSeqLen, dataSeqMaxLen,
                                    dataSeqHasOwnership, dataSeqContiguousBuffer, dataSize, max_samples, a);
}

// Fast DDS has no instance form with a condition: the instance form with
// the condition's masks.
DDS_ReturnCode_t DDSDataReader::read_or_take_instance_w_condition_untypedI(
    DDS_Boolean *isLoan, void ***dataPtrArray, int *dataCount, DDS_SampleInfoSeq &info_seq, DDS_Long dataSeqLen,
    DDS_Long dataSeqMaxLen, DDS_Boolean dataSeqHasOwnership, void *dataSeqContiguousBuffer, DDS_Long dataSize,
    DDS_Long max_samples, const DDS_InstanceHandle_t &previous_handle, DDSReadCondition *condition,
    DDS_Boolean take)
{
    const fdds::InstanceHandle_t handle = vt_fastdds::to_fast(previous_handle);
    const ReadArgs a{_impl->fast, 0, 0, 0, take != 0, &handle, true, condition, nullptr};
    return _impl->read_or_take_args(isLoan, dataPtrArray, dataCount, info_seq, dataSeqLen, dataSeqMaxLen,
                                    dataSeqHasOwnership, dataSeqContiguousBuffer, dataSize, max_samples, a);
}

DDS_ReturnCode_t DDSDataReader::read_or_take_next_instance_untypedI(
    DDS_Boolean *isLoan, void ***dataPtrArray, int *dataCount, DDS_SampleInfoSeq &info_seq, DDS_Long dataSeqLen,
    DDS_Long dataSeqMaxLen, DDS_Boolean dataSeqHasOwnership, void *dataSeqContiguousBuffer, DDS_Long dataSize,
    DDS_Long max_samples, const DDS_InstanceHandle_t &previous_handle, DDS_SampleStateMask sample_states,
    DDS_ViewStateMask view_states, DDS_InstanceStateMask instance_states, DDS_Boolean take)
{
    const ReadArgs a{_impl->fast, sample_states, view_states, instance_states, take != 0, nullptr, false, nullptr, nullptr};
    return _impl->read_or_take_next_instance(isLoan, dataPtrArray, dataCount, info_seq, dataSeqLen, dataSeqMaxLen,
                                             dataSeqHasOwnership, dataSeqContiguousBuffer, dataSize, max_samples,
                                             vt_fastdds::to_fast(previous_handle), a);
}

DDS_ReturnCode_t DDSDataReader::read_or_take_next_instance_w_condition_untypedI(
    DDS_Boolean *isLoan, void ***dataPtrArray, int *dataCount, DDS_SampleInfoSeq &info_seq, DDS_Long dataSeqLen,
    DDS_Long dataSeqMaxLen, DDS_Boolean dataSeqHasOwnership, void *dataSeqContiguousBuffer, DDS_Long dataSize,
    DDS_Long max_samples, const DDS_InstanceHandle_t &previous_handle, DDSReadCondition *condition,
    DDS_Boolean take)
{
    const ReadArgs a{_impl->fast, 0, 0, 0, take != 0, nullptr, true, condition, nullptr};
    return _impl->read_or_take_next_instance(isLoan, dataPtrArray, dataCount, info_seq, dataSeqLen, dataSeqMaxLen,
                                             dataSeqHasOwnership, dataSeqContiguousBuffer, dataSize, max_samples,
                                             vt_fastdds::to_fast(previous_handle), a);
}

DDS_ReturnCode_t DDSDataReader_impl::read_or_take_next_instance(
    DDS_Boolean *isLoan, void ***dataPtrArray, int *dataCount, DDS_SampleInfoSeq &info_seq, DDS_Long dataSeqLen,
    DDS_Long dataSeqMaxLen, DDS_Boolean dataSeqHasOwnership, void *dataSeqContiguousBuffer, DDS_Long dataSize,
    DDS_Long max_samples, const fdds::InstanceHandle_t &previous, ReadArgs a)
{
    if (!resolve(a)) return DDS_RETCODE_BAD_PARAMETER;
    const FastRead call = [&a, &previous](fdds::LoanableCollection &data, fdds::SampleInfoSeq &infos, int32_t max,
                                          bool) {
        if (a.condition)
            return a.take ? a.reader->take_next_instance_w_condition(data, infos, max, previous, a.condition)
                          : a.reader->read_next_instance_w_condition(data, infos, max, previous, a.condition);
        return a.take ? a.reader->take_next_instance(data, infos, max, previous, a.sample_states, a.view_states,
                                                     a.instance_states)
                      : a.reader->read_next_instance(data, infos, max, previous, a.sample_states, a.view_states,
                                                     a.instance_states);
    };
    // Asking again could move on to the next instance: one call only.
    return read_or_take(isLoan, dataPtrArray, dataCount, info_seq, dataSeqLen, dataSeqMaxLen, dataSeqHasOwnership,
                        dataSeqContiguousBuffer, dataSize, max_samples, a.take, false, call);
}

DDS_ReturnCode_t DDSDataReader::return_loan_untypedI(void **dataArray, DDS_Long dataCount,
                                                     DDS_SampleInfoSeq &info_seq)
{
    return _impl->return_loan(dataArray, dataCount, info_seq);
}

DDS_ReturnCode_t DDSDataReader::get_key_value_untypedI(void *, const DDS_InstanceHandle_t &)
{
    return DDS_RETCODE_PRECONDITION_NOT_MET;
}

DDS_InstanceHandle_t DDSDataReader::lookup_instance_untypedI(const void *) { return DDS_HANDLE_NIL; }
